/*
 * Builds the nodes and widgets of the overlay screens out of plain rectangles. child() creates a
 * node under a parent, label() puts a text on a child of its own, image() colours a node the
 * caller already has, and button() combines the three. The returned references point at things
 * that live in the parent's world, so they are only good while those nodes exist.
 */
#include "services/OverlayParts.h"

#include "platform/AssetLibrary.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/ResourceLoader.h"
#include "platform/Services.h"
#include "platform/World.h"

namespace tavik::overlay {

namespace {
constexpr const char* FONT_PATH = "Fonts/main";
}

RectTransform rectAt(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot) {
    RectTransform r;
    r.anchorMin = anchor;
    r.anchorMax = anchor;
    r.pivot = pivot;
    r.position = {position.x, position.y, 0};
    r.sizeDelta = size;
    return r;
}

// With the anchors at opposite corners sizeDelta counts against the parent's size, so an inset of
// 16 becomes -32, both sides together.
RectTransform stretched(Vec2 inset) {
    RectTransform r;
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.sizeDelta = {-2 * inset.x, -2 * inset.y};
    return r;
}

FontPtr screenFont() {
    const Services& s = services();
    // A missing service gives the same null as a missing font file.
    if (!s.assets || !s.resources || !s.resources->find(FONT_PATH, {".ttf", ".otf"})) return nullptr;
    return s.assets->font(FONT_PATH);
}

Node& child(Node& parent, const char* name, const RectTransform& rect, bool active) {
    return parent.world().createNode(
        {.name = name, .parent = parent.handle(), .active = active, .rect = rect});
}

Label& label(Node& parent, const char* name, const RectTransform& rect, std::string text, float size,
             const FontPtr& font, Color color) {
    Label& l = child(parent, name, rect).addComponent<Label>();
    l.setText(std::move(text));
    l.setFontSize(size);
    l.setColor(color);
    // A null font leaves the label on its default.
    if (font) l.setFont(font);
    return l;
}

Image& image(Node& node, Color color) {
    Image& i = node.addComponent<Image>();
    i.setColor(color);
    return i;
}

Button& button(Node& parent, const char* name, const RectTransform& rect, const char* caption,
               const FontPtr& font, Color color) {
    Node& node = child(parent, name, rect);
    image(node, color);
    label(node, "Label", stretched({16, 16}), caption, 40, font);
    return node.addComponent<Button>();
}

} // namespace tavik::overlay
