#pragma once
// What the menus share: the player's language from the live record, a face switch over a list
// of labels, and how a panel finds the main menu (three node levels above it).
#include <initializer_list>
#include <string>

#include "platform/CompRef.h"
#include "platform/Font.h"
#include "platform/Label.h"
#include "platform/Node.h"

namespace tavik {

// The live record's language ("" when there is no game).
std::string recordLanguage();

// "roman" or "hangul": the matching face on every label given; any other value: nothing.
void setFace(const std::string& fontType, const FontPtr& roman, const FontPtr& hangul,
             std::initializer_list<Label*> labels);

// The component of type T on the node three levels above n; null when there is none.
template <typename T> T* threeLevelsUp(const Node& n) {
    const Node* up = n.parent() && n.parent()->parent() ? n.parent()->parent()->parent() : nullptr;
    return up ? up->getComponent<T>() : nullptr;
}

} // namespace tavik
