// The developer start (`tavik --new-run NAME,...`) stores the name by the same rule as the
// registration form: no control characters, no bad bytes, sixteen code points at most.
#include <gtest/gtest.h>

#include <string>

#include "core/GameBoot.h"
#include "core/GameController.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/headless/HeadlessRuntime.h"
#include "record/SaveData.h"
#include "record/SaveDataHelper.h"

namespace tavik {
namespace {

TEST(DeveloperStart, StoresTheNameMadePlainAndCut) {
    log::setStderr(false);
    MemoryPreferenceStore store;
    GameController::requestNewRun({"Bu\x01"
                                   "di\n\x1b\x80"
                                   "Santoso Wijaya Kusuma",
                                   "COWOK", 1, "English"});
    HeadlessRuntime rt({.assetRoot = TAVIK_BINARY_DIR "/assets", .prefs = &store});
    ASSERT_TRUE(bootGame(rt));
    GameController* game = GameController::Instance();
    ASSERT_TRUE(
        rt.runUntil([&] { return game->stateManager_currentState == GameController::STATE_GAMEPLAY; }, 1200));
    const auto stored = SaveData::fromJson(store.get(SaveDataHelper::SaveDataName).value_or(""));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Name, "BudiSantoso Wija");
    log::setStderr(true);
}

} // namespace
} // namespace tavik
