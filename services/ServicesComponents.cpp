/*
 * Ties the names of the service components to their classes in one list, so that the registry can
 * be given all of them with a single call.
 */
#include "services/ServicesComponents.h"

#include "platform/ComponentRegistry.h"
#include "services/AchievementsOverlay.h"
#include "services/SaveFailureNote.h"
#include "services/ShareToast.h"
#include "services/SocialManager.h"
#include "services/SponsorCardAdverts.h"
#include "services/adsController.h"
#include "services/checkConnectionClass.h"
#include "services/mobileStoreSocialController.h"
#include "services/nativeShare.h"
#include "services/shotandshareController.h"

namespace tavik {

void registerServicesComponents(ComponentRegistry& r) {
    r.add<mobileStoreSocialController>("mobileStoreSocialController");
    // The registered name leaves out the namespace the class lives in.
    r.add<mobileStoreSocial::SocialManager>("SocialManager");
    r.add<AchievementsOverlay>("AchievementsOverlay");
    // Only the card's screen is a registered component; SponsorCardAdverts, which opens it, is not
    // in this list.
    r.add<SponsorCardScreen>("SponsorCardScreen");
    r.add<adsController>("adsController");
    r.add<checkConnectionClass>("checkConnectionClass");
    r.add<shotandshareController>("shotandshareController");
    r.add<nativeShare>("nativeShare");
    r.add<ShareToast>("ShareToast");
    r.add<SaveFailureNote>("SaveFailureNote");
}

} // namespace tavik
