/*
 * Works out the rows of an open dropdown in canvas coordinates with y pointing up. optionRect()
 * and optionAt() both build on listRect().
 */
#include "platform/sdl/DropdownList.h"

#include "platform/Node.h"
#include "platform/World.h"

namespace tavik {

RectF DropdownList::listRect(const Dropdown& d) {
    RectF r = d.node().canvasRect();
    float height = r.height * static_cast<float>(d.options().size());
    // Below also wins when neither side fits. At y 100 with four rows of 50, below would reach
    // -100, so the list sits above, from 150 to 350, if the canvas is that tall.
    bool below = r.y - height >= 0 || r.y + r.height + height > d.world().canvasSize().y;
    return below ? RectF{r.x, r.y - height, r.width, height} : RectF{r.x, r.y + r.height, r.width, height};
}

RectF DropdownList::optionRect(const Dropdown& d, int index) {
    RectF list = listRect(d);
    float row = d.node().canvasRect().height;
    // Option 0 is the top row, hence the count down from the upper edge.
    return RectF{list.x, list.y + list.height - row * static_cast<float>(index + 1), list.width, row};
}

int DropdownList::optionAt(const Dropdown& d, Vec2 p) {
    if (!listRect(d).contains(p)) return -1;
    for (int i = 0; i < static_cast<int>(d.options().size()); ++i)
        if (optionRect(d, i).contains(p)) return i;
    return -1;
}

} // namespace tavik
