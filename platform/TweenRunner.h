#pragma once
// Tweens: a graphic's alpha to a target over a duration (linear), then a completion callback,
// run on the main thread in the frame the tween ends. A tween whose node is destroyed ends
// without its callback; a tween of duration 0 or less ends in the next frame.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/NodeHandle.h"

namespace tavik {

class World;
class Graphic;

struct TweenHandle {
    std::uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
};

class TweenRunner {
public:
    explicit TweenRunner(World& world) : world_(&world) {}

    TweenHandle alpha(Graphic& graphic, float target, float seconds, std::function<void()> onComplete = {});
    void cancel(TweenHandle tween);
    bool running(TweenHandle tween) const;
    std::size_t count() const { return items_.size(); }
    void advance(double dt);

private:
    struct Item {
        std::uint32_t id;
        NodeHandle node;
        Graphic* graphic;
        float from, to, duration, elapsed;
        std::function<void()> done;
        bool finished = false;
    };
    World* world_;
    std::vector<Item> items_;
    std::uint32_t nextId_ = 1;
};

} // namespace tavik
