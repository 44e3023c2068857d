#pragma once
// A developer's look at the games service's achievements screen without playing to it: on its
// first tick it attaches the record holder of its node to the achievements facade, signs the
// local player in, reports the keys it is given (so the list shows unlocked and locked rows and
// some steps) and opens the screen. Used by the scene "TestAchievements".
#include <string>
#include <vector>

#include "platform/ComponentRegistry.h"

namespace tavik {

class AchievementsPreview : public Component {
public:
    static void describe(TypeBuilder<AchievementsPreview>& t) { t.field("keys", &AchievementsPreview::keys); }

    std::vector<std::string> keys;

protected:
    void beforeFirstTick() override;
    void destroyed() override;
};

} // namespace tavik
