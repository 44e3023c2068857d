/*
 * Puts two labels into two remembered places, in either order, so repeated calls never drift.
 */
#include "menus/SchoolLine.h"

#include "platform/Node.h"

namespace tavik {

void SchoolLine::order(Label* name, Label* stored, bool storedFirst) {
    if (!name || !stored) return;
    // Taken once, before anything moves: reading again after a swap would record the swapped
    // layout.
    if (!left_) {
        left_ = Place{name->node().rect(), name->alignment()};
        right_ = Place{stored->node().rect(), stored->alignment()};
    }
    const auto put = [](Label* label, const Place& place) {
        label->node().setRect(place.rect);
        label->setAlignment(place.align, label->verticalAlignment());
    };
    put(storedFirst ? stored : name, *left_);
    put(storedFirst ? name : stored, *right_);
}

} // namespace tavik
