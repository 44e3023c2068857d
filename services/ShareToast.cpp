/*
 * Shows the outcome of a screenshot share as a note that closes itself. showShared() and
 * showFailed() choose the text and the folder, and show() closes the note before it, builds a new
 * root and starts the timer. The optional folder decides the layout: with one, build() makes the
 * taller box with a button; without one, just the message. The component sits on the root that
 * close() destroys, so a returned reference must not be kept beyond that.
 */
#include "services/ShareToast.h"

#include <cstdlib>

#include "platform/AssetLibrary.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Device.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/ResourceLoader.h"
#include "platform/Services.h"
#include "platform/World.h"
#include "services/OverlayParts.h"

namespace tavik {

namespace fs = std::filesystem;
using L = ScreenLanguage;

namespace {

constexpr float kBoxWidth = 1040;
constexpr float kBoxHeightShared = 330;
constexpr float kBoxHeightFailed = 190;
constexpr float kBoxTop = 30;

constexpr Color kBox{0.12f, 0.09f, 0.10f, 0.92f};
constexpr Color kText{1.0f, 0.96f, 0.89f, 1.0f};
constexpr Color kButton{0.243f, 0.612f, 0.588f, 1.0f};

using overlay::rectAt;

// The face the game's screens use for the language (the font rule: Hangul for Korean),
// when the packaged fonts are there; the backend's default otherwise.
FontPtr faceFor(std::optional<L::Id> language, bool bold) {
    const Services& s = services();
    std::string path = language == L::Id::Korea ? "Fonts/hangul" : "Fonts/main";
    // A missing bold face does not fall back to the regular one: the result is null and the label
    // keeps its default font.
    if (bold) path += "-bold";
    if (!s.assets || !s.resources || !s.resources->find(path, {".ttf", ".otf"})) return nullptr;
    return s.assets->font(path);
}

Label& addLabel(Node& node, std::string text, float size, const FontPtr& font) {
    Label& l = node.addComponent<Label>();
    l.setText(std::move(text));
    l.setFontSize(size);
    l.setColor(kText);
    l.setAlignment(TextAlign::Center, TextVAlign::Middle);
    if (font) l.setFont(font);
    return l;
}

// Empty when the stored value is not a known language; the texts then read as Indonesian and
// faceFor() takes the main face.
std::optional<L::Id> playerLanguage() {
    return L::parse(L::stored());
}

// The path as a desktop's player reads it: the home folder as "~", so that it fits one line.
std::string shownPath(const fs::path& path) {
    const std::string text = path.string();
    const char* home = std::getenv("HOME");
    // With HOME unset or empty the full path is shown.
    if (!home || !*home) return text;
    std::string prefix = fs::path(home).lexically_normal().string();
    // A closing slash goes, so that "/home/player/" and "/home/player" give the same prefix. A
    // HOME of "/" becomes empty here and shortens nothing.
    if (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
    // The character after the prefix must be a slash; otherwise "/home/player2/a.png" would pass
    // for a path inside "/home/player".
    if (prefix.empty() || text.size() <= prefix.size() || text.compare(0, prefix.size(), prefix) != 0 ||
        text[prefix.size()] != '/')
        return text;
    // The slash stays with the rest: "/home/player/Pictures/a.png" becomes "~/Pictures/a.png".
    return "~" + text.substr(prefix.size());
}

} // namespace

std::string ShareToast::sharedText(std::optional<L::Id> language, const fs::path& picture, bool onClipboard) {
    const L::Id lang = language.value_or(L::Id::Indonesia);
    std::string text =
        L::pick(lang, "Screenshot saved:\n", "Tangkapan layar disimpan:\n", "스크린샷을 저장했습니다:\n") +
        shownPath(picture);
    if (onClipboard)
        text += L::pick(lang, "\nThe share text is on the clipboard.",
                        "\nTeks untuk dibagikan sudah ada di papan klip.",
                        "\n공유할 글이 클립보드에 복사되었습니다.");
    return text;
}

std::string ShareToast::failedText(std::optional<L::Id> language) {
    return L::pick(language.value_or(L::Id::Indonesia),
                   "The screenshot could not be taken. Please try again.",
                   "Tangkapan layar gagal dibuat. Silakan coba lagi.",
                   "스크린샷을 찍지 못했습니다. 다시 시도해 주세요.");
}

std::string ShareToast::openFolderText(std::optional<L::Id> language) {
    return L::pick(language.value_or(L::Id::Indonesia), "Open folder", "Buka folder", "폴더 열기");
}

ShareToast& ShareToast::showShared(World& world, const fs::path& picture, bool onClipboard) {
    // Stays empty when there is no device service or it cannot open folders, and the note then has
    // no button.
    std::optional<fs::path> folder;
    if (const Device* device = services().device; device && device->canOpenFolder())
        folder = picture.parent_path();
    return show(world, sharedText(playerLanguage(), picture, onClipboard), std::move(folder));
}

ShareToast& ShareToast::showFailed(World& world) {
    return show(world, failedText(playerLanguage()), std::nullopt);
}

ShareToast* ShareToast::current(World& world) {
    for (Node* root : world.roots())
        if (!root->destroyPending() && root->name() == ROOT_NAME)
            if (auto* toast = root->getComponent<ShareToast>()) return toast;
    return nullptr;
}

ShareToast& ShareToast::show(World& world, std::string message, std::optional<fs::path> folder) {
    // The old root is marked for destruction first, and current() skips marked roots, so from here
    // on it finds only the new note.
    if (ShareToast* previous = current(world)) previous->close();
    // The root stays inactive until its content is complete. message_ and folder_ have to be set
    // before build(), which reads both.
    Node& root = world.createNode({.name = std::string(ROOT_NAME), .active = false});
    root.addComponent<Canvas>().setSortOrder(SORT_ORDER);
    root.markSurvive();
    ShareToast& toast = root.addComponent<ShareToast>();
    toast.message_ = std::move(message);
    toast.folder_ = std::move(folder);
    toast.build(playerLanguage());
    root.setActive(true);
    // The timer closes this very note, not whichever one is current by then.
    toast.delayedCall(SHOW_SECONDS, [&toast] { toast.close(); });
    log::info("share note: ", toast.message_);
    return toast;
}

void ShareToast::build(std::optional<L::Id> language) {
    World& w = world();
    const bool button = folder_.has_value();
    const float height = button ? kBoxHeightShared : kBoxHeightFailed;
    Node& box = w.createNode({.name = "Box",
                              .parent = nodeHandle(),
                              .rect = rectAt({0.5f, 1}, {0, -kBoxTop}, {kBoxWidth, height}, {0.5f, 1})});
    Image& back = box.addComponent<Image>();
    back.setColor(kBox);
    back.setRaycastTarget(false); // the note never takes a press meant for the game
    // With the button the message gets 330 - 140 = 190 and ends 20 + 190 = 210 below the box's
    // top, exactly where the button begins (330 - 24 - 96). Without it the message gets 190 - 40 =
    // 150, which leaves 20 above and below.
    const float messageHeight = button ? height - 140 : height - 40;
    Node& message =
        w.createNode({.name = "Message",
                      .parent = box.handle(),
                      .rect = rectAt({0.5f, 1}, {0, -20}, {kBoxWidth - 80, messageHeight}, {0.5f, 1})});
    addLabel(message, message_, 34, faceFor(language, false));
    if (!button) return;
    Node& open = w.createNode({.name = "OpenFolder",
                               .parent = box.handle(),
                               .rect = rectAt({0.5f, 0}, {0, 24}, {440, 96}, {0.5f, 0})});
    open.addComponent<Image>().setColor(kButton);
    Node& caption = w.createNode({.name = "Text", .parent = open.handle()});
    RectTransform fill;
    // Anchors at opposite corners make the caption follow the size of the button.
    fill.anchorMin = {0, 0};
    fill.anchorMax = {1, 1};
    caption.setRect(fill);
    addLabel(caption, openFolderText(language), 38, faceFor(language, true));
    open.addComponent<Button>().addListener([this] { openFolder(); });
}

// The folder is checked here too, because this method is public and can be called on a note that
// has no button.
void ShareToast::openFolder() {
    if (Device* device = services().device; device && folder_) device->openOwnFolder(*folder_);
}

// Both the timer and a newer note can close a toast; a call on a root already marked for
// destruction does nothing.
void ShareToast::close() {
    if (!node().destroyPending()) node().destroy();
}

} // namespace tavik
