#pragma once
// A 2D tap area on the stage: a box (world units) around the node's stage position plus an
// offset. A new press of the pointer inside it (through the main camera) calls its bindings
// and listeners; only the topmost area under the press receives it.
#include <functional>
#include <vector>

#include "platform/Binding.h"
#include "platform/ComponentRegistry.h"

namespace tavik {

class TapArea : public Component {
public:
    static void describe(TypeBuilder<TapArea>& t) {
        t.field("size", &TapArea::size_).field("offset", &TapArea::offset_).field("onTap", &TapArea::onTap_);
    }
    Vec2 size() const { return size_; }
    void setSize(Vec2 size) { size_ = size; }
    bool contains(Vec3 worldPoint) const;
    void tap();
    void addListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }

private:
    Vec2 size_{1, 1};
    Vec2 offset_{};
    Bindings onTap_;
    std::vector<std::function<void()>> listeners_;
};

} // namespace tavik
