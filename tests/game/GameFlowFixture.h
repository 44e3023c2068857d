#pragma once
// The game booted on the headless runtime over the small scenes of tests/game/data, with the
// log captured (one message a line) and kept off stderr.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/GameBoot.h"
#include "core/GameController.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessRuntime.h"

namespace tavik::testing {

inline std::vector<std::string> logLines(const log::Capture& capture) {
    std::vector<std::string> lines;
    std::istringstream in(capture.text());
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The index of the first line that starts with text, or -1.
inline int lineIndex(const log::Capture& capture, const std::string& text) {
    auto lines = logLines(capture);
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind(text, 0) == 0) return static_cast<int>(i);
    return -1;
}

inline int lineCount(const log::Capture& capture, const std::string& text) {
    auto lines = logLines(capture);
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& l) { return l.rfind(text, 0) == 0; }));
}

// Whether any state's Enter or Exit ran while the capture listened.
inline bool anyEnterOrExit(const log::Capture& capture) {
    for (const char* state : {"logo", "loading", "main menu", "gameplay", "registration"})
        if (lineIndex(capture, std::string("enter ") + state) >= 0 ||
            lineIndex(capture, std::string("exit ") + state) >= 0)
            return true;
    return false;
}

class GameFlow : public ::testing::Test {
protected:
    GameFlow() { log::setStderr(false); }
    ~GameFlow() override { log::setStderr(true); }

    void SetUp() override {
        ASSERT_TRUE(bootGame(rt));
        game = GameController::Instance();
        ASSERT_NE(game, nullptr);
    }

    bool runUntil(const std::function<bool()>& condition, int maxFrames = 600) {
        return rt.runUntil(condition, maxFrames);
    }
    bool runUntilState(int state, int maxFrames = 600) {
        return runUntil([&] { return game->stateManager_currentState == state; }, maxFrames);
    }
    // The main menu with the loading screen hidden again.
    void toMainMenu() {
        ASSERT_TRUE(runUntilState(GameController::STATE_MAINMENU));
        rt.runFrames(30);
        ASSERT_FALSE(game->loadingRoot()->activeSelf()) << "the hide animation switches the loading root off";
    }
    SaveDataHelper& record() { return *game->SaveData(); }

    log::Capture capture{log::Level::Debug};
    HeadlessRuntime rt{HeadlessOptions{.assetRoot = TAVIK_TEST_DATA, .seed = 11}};
    GameController* game = nullptr;
};

} // namespace tavik::testing
