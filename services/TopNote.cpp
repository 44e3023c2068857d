/*
 * Builds a hidden box with one label under a node the caller supplies, and later fills and shows
 * it. The two halves share only the label's name, "Message": show looks it up again on every call,
 * so both places must use the same name. Hiding the box again is left to the caller.
 */
#include "services/TopNote.h"

#include "platform/AssetLibrary.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/ResourceLoader.h"
#include "platform/Services.h"
#include "services/OverlayParts.h"

namespace tavik {

namespace {

constexpr float kBoxWidth = 1040;
constexpr float kBoxTop = 30;
constexpr Color kBox{0.12f, 0.09f, 0.10f, 0.92f};
constexpr Color kText{1.0f, 0.96f, 0.89f, 1.0f};

// The face of the game's screens for the language (Hangul for Korean), when it is packaged.
FontPtr faceFor(std::optional<ScreenLanguage::Id> language) {
    const Services& s = services();
    // A missing language compares unequal to Korea and so takes the main face.
    const char* path = language == ScreenLanguage::Id::Korea ? "Fonts/hangul" : "Fonts/main";
    if (!s.assets || !s.resources || !s.resources->find(path, {".ttf", ".otf"})) return nullptr;
    return s.assets->font(path);
}

} // namespace

Node& TopNote::build(Node& root, float height) {
    Node& box = overlay::child(
        root, "Box", overlay::rectAt({0.5f, 1}, {0, -kBoxTop}, {kBoxWidth, height}, {0.5f, 1}), false);
    overlay::image(box, kBox).setRaycastTarget(false);
    Label& message = overlay::label(box, "Message", overlay::stretched({40, 20}), "", 36, nullptr, kText);
    message.setAlignment(TextAlign::Center, TextVAlign::Middle);
    return box;
}

void TopNote::show(Node& box, const std::string& message, std::optional<ScreenLanguage::Id> language) {
    if (Node* text = box.find("Message"))
        if (Label* label = text->getComponent<Label>()) {
            label->setText(message);
            // Without a packaged face the label keeps the font it already has, so the message
            // still shows.
            if (FontPtr face = faceFor(language)) label->setFont(face);
        }
    box.setActive(true);
}

} // namespace tavik
