#pragma once
// A short note over the game after a screenshot share, in the player's language (the stored
// "lang" key): where the picture was saved and that the share text is on the clipboard, with an
// "open folder" button where the system can show the folder; or that the screenshot failed. It
// is made of the runtime's own nodes and widgets, so any backend draws it and tests read it
// headless. It closes itself after SHOW_SECONDS; a newer note replaces it. Presses outside its
// button go through to the game.
//
//   ShareToast                 Canvas (over every screen), survives scene changes
//     Box                      Image: the dark bar at the top of the screen
//       Message                Label
//       OpenFolder             Button (Image + Label "Text"), only for a saved picture
#include <filesystem>
#include <optional>
#include <string>

#include "localization/ScreenLanguage.h"
#include "platform/Component.h"

namespace tavik {

class World;

class ShareToast : public Component {
public:
    static constexpr std::string_view ROOT_NAME = "ShareToast";
    static constexpr int SORT_ORDER = 10001; // above every screen, the achievements screen too
    static constexpr double SHOW_SECONDS = 6.0;

    // The picture is kept at `picture` and (with `onClipboard`) the share text is on the clipboard.
    static ShareToast& showShared(World& world, const std::filesystem::path& picture,
                                  bool onClipboard = true);
    // The screenshot could not be taken or saved.
    static ShareToast& showFailed(World& world);
    // The note on screen now, if any.
    static ShareToast* current(World& world);

    const std::string& message() const { return message_; }
    // The folder the button shows; none for a failure note, or where the system cannot.
    const std::optional<std::filesystem::path>& folder() const { return folder_; }
    void openFolder();
    void close();

    // The texts, per language; a null or unknown language reads as Indonesian, the game's own.
    static std::string sharedText(std::optional<ScreenLanguage::Id> language,
                                  const std::filesystem::path& picture, bool onClipboard = true);
    static std::string failedText(std::optional<ScreenLanguage::Id> language);
    static std::string openFolderText(std::optional<ScreenLanguage::Id> language);

private:
    static ShareToast& show(World& world, std::string message, std::optional<std::filesystem::path> folder);
    void build(std::optional<ScreenLanguage::Id> language);

    std::string message_;
    std::optional<std::filesystem::path> folder_;
};

} // namespace tavik
