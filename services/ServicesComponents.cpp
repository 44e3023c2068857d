#include "services/ServicesComponents.h"

#include "platform/ComponentRegistry.h"
#include "services/AchievementsOverlay.h"
#include "services/SocialManager.h"
#include "services/SponsorCardAdverts.h"
#include "services/adsController.h"
#include "services/checkConnectionClass.h"
#include "services/mobileStoreSocialController.h"

namespace tavik {

void registerServicesComponents(ComponentRegistry& r) {
    r.add<mobileStoreSocialController>("mobileStoreSocialController");
    r.add<mobileStoreSocial::SocialManager>("SocialManager");
    r.add<AchievementsOverlay>("AchievementsOverlay");
    r.add<SponsorCardScreen>("SponsorCardScreen");
    r.add<adsController>("adsController");
    r.add<checkConnectionClass>("checkConnectionClass");
}

} // namespace tavik
