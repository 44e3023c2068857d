/*
 * Fades graphics by stepping a list of items once per advance call. Cancelled, completed and
 * orphaned items are only flagged as finished while the list is walked, and one erase at the end
 * of advance removes them, so count still includes a cancelled tween until then.
 */
#include "platform/TweenRunner.h"

#include <algorithm>

#include "platform/Graphic.h"
#include "platform/World.h"

namespace tavik {

TweenHandle TweenRunner::alpha(Graphic& graphic, float target, float seconds,
                               std::function<void()> onComplete) {
    std::uint32_t id = nextId_++;
    items_.push_back(Item{id, graphic.nodeHandle(), &graphic, graphic.alpha(), target, seconds, 0.0f,
                          std::move(onComplete)});
    return TweenHandle{id};
}

void TweenRunner::cancel(TweenHandle tween) {
    for (auto& item : items_)
        if (item.id == tween.id) item.finished = true;
}

bool TweenRunner::running(TweenHandle tween) const {
    for (auto& item : items_)
        if (item.id == tween.id) return !item.finished;
    return false;
}

void TweenRunner::advance(double dt) {
    // careful: completion callbacks may start tweens, which append to items_
    const std::size_t end = items_.size();
    for (std::size_t i = 0; i < end; ++i) {
        if (items_[i].finished) continue;
        if (!world_->get(items_[i].node)) { // the graphic went with its node
            items_[i].finished = true;
            continue;
        }
        Item& item = items_[i];
        item.elapsed += static_cast<float>(dt);
        float t = item.duration > 0 ? std::min(1.0f, item.elapsed / item.duration) : 1.0f;
        // From alpha 1 to 0 over 0.5 s, an elapsed 0.125 s gives t = 0.25 and alpha 0.75.
        item.graphic->setAlpha(item.from + (item.to - item.from) * t);
        if (t >= 1.0f) {
            item.finished = true;
            // Moved out first, since a callback that starts a tween can reallocate items_ and
            // leave item dangling.
            auto done = std::move(item.done);
            if (done) done();
        }
    }
    std::erase_if(items_, [](const Item& item) { return item.finished; });
}

} // namespace tavik
