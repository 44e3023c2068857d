#pragma once
// The fixture of the tests and hand-run recorders that play the packaged game in a window: they
// skip without a display or the built assets, and do what a player does: step frames, wait for
// a condition, ask whether a node shows, click a node's centre and press a key, through SDL's
// own event queue as the mouse and keyboard give them. The test opens `rt`; TearDown closes it
// before the test's own members (the store it was given) go.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/World.h"
#include "platform/sdl/SdlRuntime.h"
#include "tests/sdl/SdlTestSupport.h"

namespace tavik::test {

class WindowPlayer : public ::testing::Test {
protected:
    void SetUp() override {
        if (!haveDisplay()) GTEST_SKIP() << "no display (scripts/test.sh starts Xvfb)";
        if (!std::filesystem::exists(std::filesystem::path(TAVIK_BINARY_DIR) / "assets" / "Scenes" /
                                     "UI_MainMenu.json"))
            GTEST_SKIP() << "the packaged assets are not built";
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        log::setStderr(std::getenv("TAVIK_TEST_LOG") != nullptr);
    }
    void TearDown() override {
        rt.reset();
        log::setStderr(true);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            rt->step(1.0 / 60.0);
    }
    bool until(const std::function<bool()>& condition, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames; ++i) {
            rt->step(1.0 / 60.0);
            if (condition()) return true;
        }
        return false;
    }
    bool shown(const std::string& path) {
        Node* n = rt->world().find(path);
        return n && n->activeInHierarchy();
    }
    // A left click at the centre of a node, as the player's mouse gives it.
    void click(const std::string& path) {
        Node* node = rt->world().find(path);
        ASSERT_NE(node, nullptr) << path;
        RectF r = node->canvasRect();
        Vec2 w = rt->canvasToWindow({r.x + r.width / 2, r.y + r.height / 2});
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = static_cast<int>(std::lround(w.x));
            e.button.y = static_cast<int>(std::lround(w.y));
            ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        }
        frames(2);
    }
    void key(SDL_Keycode code, Uint16 mod = KMOD_NONE) {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e{};
            e.type = type;
            e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.key.keysym.sym = code;
            e.key.keysym.scancode = SDL_GetScancodeFromKey(code);
            e.key.keysym.mod = mod;
            ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        }
        frames(2);
    }
    void escape() { key(SDLK_ESCAPE); }

    std::unique_ptr<SdlRuntime> rt;
};

} // namespace tavik::test
