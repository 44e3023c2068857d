#pragma once
// The small builders the services' own screens (the achievements screen, the sponsor card) are
// made of: nodes with a rectangle, a coloured image, a label in the packaged font, a button with
// a caption. They are the runtime's ordinary nodes and widgets, so any backend draws them and
// tests find them by path.
#include <string>

#include "platform/Font.h"
#include "platform/Geometry.h"
#include "platform/RectTransform.h"

namespace tavik {

class Node;
class Label;
class Image;
class Button;

namespace overlay {

constexpr Color TEXT{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color BUTTON{0.30f, 0.30f, 0.36f, 1.0f};

// A rectangle anchored at one point of the parent.
RectTransform rectAt(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot = {0.5f, 0.5f});
// The parent's whole rectangle, less an inset on each side.
RectTransform stretched(Vec2 inset = {0, 0});
// "Fonts/main" when the packaged fonts are there; null (the backend's default) otherwise.
FontPtr screenFont();

Node& child(Node& parent, const char* name, const RectTransform& rect, bool active = true);
Label& label(Node& parent, const char* name, const RectTransform& rect, std::string text, float size,
             const FontPtr& font, Color color = TEXT);
Image& image(Node& node, Color color);
// A button with a caption child named "Label".
Button& button(Node& parent, const char* name, const RectTransform& rect, const char* caption,
               const FontPtr& font, Color color = BUTTON);

} // namespace overlay
} // namespace tavik
