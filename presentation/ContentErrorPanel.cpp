/*
 * Builds a message panel in code as a root node of its own and runs one callback when the player
 * leaves it. show() creates the root, fills in the component, builds the children and activates
 * the root last; find() looks it up again by name. The button and the back key, which tick()
 * polls, both end in choose(), which destroys the root and runs the callback at most once.
 */
#include "presentation/ContentErrorPanel.h"

#include "platform/AssetLibrary.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/ResourceLoader.h"
#include "platform/Services.h"
#include "platform/World.h"

namespace tavik {

namespace {

constexpr Color kShade{0.04f, 0.04f, 0.07f, 0.88f};
constexpr Color kBox{0.16f, 0.16f, 0.20f, 1.0f};
constexpr Color kText{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kButton{0.30f, 0.30f, 0.36f, 1.0f};

RectTransform centred(Vec2 position, Vec2 size) {
    RectTransform r;
    r.anchorMin = r.anchorMax = r.pivot = {0.5f, 0.5f};
    r.position = {position.x, position.y, 0};
    r.sizeDelta = size;
    return r;
}

// The anchors sit at the parent's corners, so sizeDelta is a difference from the parent's size: an
// inset of 20 gives -40 on both axes.
RectTransform stretched(float inset = 0) {
    RectTransform r;
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.sizeDelta = {-2 * inset, -2 * inset};
    return r;
}

// The packaged font when it is there; the backend's default otherwise.
FontPtr panelFont() {
    // The loader is asked first, so a missing font file ends in null, and label() then leaves the
    // label's font as it is.
    const Services& s = services();
    if (!s.assets || !s.resources || !s.resources->find(ContentErrorPanel::FONT_PATH, {".ttf", ".otf"}))
        return nullptr;
    return s.assets->font(ContentErrorPanel::FONT_PATH);
}

Node& child(Node& parent, const char* name, const RectTransform& rect) {
    return parent.world().createNode({.name = name, .parent = parent.handle(), .rect = rect});
}

void label(Node& node, std::string text, float size, const FontPtr& font, TextVAlign valign) {
    Label& l = node.addComponent<Label>();
    l.setAlignment(TextAlign::Center, valign);
    l.setText(std::move(text));
    l.setFontSize(size);
    l.setColor(kText);
    if (font) l.setFont(font);
}

} // namespace

ContentErrorPanel& ContentErrorPanel::show(World& world, std::string message, std::string caption,
                                           std::function<void()> onButton) {
    // Inactive until the message, the callback and the children are in place, so the panel never
    // goes live half built.
    Node& root = world.createNode({.name = std::string(ROOT_NAME), .active = false});
    root.addComponent<Canvas>().setSortOrder(SORT_ORDER);
    root.markSurvive();
    ContentErrorPanel& panel = root.addComponent<ContentErrorPanel>();
    panel.message_ = std::move(message);
    panel.onButton_ = std::move(onButton);
    panel.build(caption);
    root.setActive(true);
    return panel;
}

ContentErrorPanel* ContentErrorPanel::find(World& world) {
    // A root that choose() has destroyed can still be listed while its destruction is pending; it
    // no longer counts as a panel that is up.
    for (Node* root : world.roots())
        if (root->name() == ROOT_NAME && !root->destroyPending())
            if (auto* panel = root->getComponent<ContentErrorPanel>()) return panel;
    return nullptr;
}

void ContentErrorPanel::build(const std::string& caption) {
    Node& root = node();
    FontPtr font = panelFont();
    child(root, "Shade", stretched()).addComponent<Image>().setColor(kShade);
    Node& box = child(root, "Box", centred({0, 0}, {900, 760}));
    box.addComponent<Image>().setColor(kBox);
    label(child(box, "Message", centred({0, 100}, {800, 480})), message_, 44, font, TextVAlign::Top);
    Node& button = child(box, "Button", centred({0, -260}, {560, 140}));
    button.addComponent<Image>().setColor(kButton);
    label(child(button, "Label", stretched(20)), caption, 48, font, TextVAlign::Middle);
    button.addComponent<Button>().addListener([this] { choose(); });
}

void ContentErrorPanel::choose() {
    // The button and the back key can both arrive before the node is gone; only the first gets
    // through.
    if (chosen_) return;
    chosen_ = true;
    // Destroyed before the callback runs, so find() skips this panel if the callback looks for
    // one. onButton_ is still read afterwards, which relies on the destruction being deferred.
    node().destroy();
    if (onButton_) onButton_();
}

void ContentErrorPanel::tick() {
    const Input* input = services().input;
    if (input && input->backPressed) choose();
}

} // namespace tavik
