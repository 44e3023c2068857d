#pragma once
// What the window tests and hand-run recorders do as a player: step frames, wait for a
// condition, ask whether a node shows, click a node's centre and press a key, through SDL's own
// event queue as the mouse and keyboard give them. The fixture opens `rt` and resets it in its
// TearDown, before the store it was given goes.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "platform/Node.h"
#include "platform/World.h"
#include "platform/sdl/SdlRuntime.h"

namespace tavik::test {

class WindowPlayer {
protected:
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
