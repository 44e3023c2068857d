#pragma once
// Marks the root of a UI tree: its rect is the whole canvas (the logical screen, 1080 x 1920
// unless the backend says otherwise) and everything below it draws over the stage. Canvases
// draw in sortOrder (then hierarchy order): the loading screen sits above the other screens.
#include "platform/ComponentRegistry.h"

namespace tavik {

class Canvas : public Component {
public:
    static void describe(TypeBuilder<Canvas>& t) { t.field("sortOrder", &Canvas::sortOrder_); }
    int sortOrder() const { return sortOrder_; }
    void setSortOrder(int order) {
        sortOrder_ = order;
        markDirty();
    }

private:
    int sortOrder_ = 0;
};

} // namespace tavik
