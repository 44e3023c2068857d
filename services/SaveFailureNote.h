#pragma once
// Tells the player, once for each time it happens, that their progress cannot be saved: a short
// note over the game in the player's language (the stored "lang" key) while the preference
// store's writes fail, and another one when the store has written again. The game goes on
// under it: the note takes no press, and the store keeps every change in memory until the disk
// takes it. Saves already on the disk that the store found at risk (their file or journal
// deleted while the game ran) and wrote again get a note of their own, one for each time. The
// watcher lives for the whole process (it survives scene changes) and asks the store once a
// frame; the note closes itself after SHOW_SECONDS.
//
//   SaveFailureNote            Canvas (over every screen), survives scene changes; the watcher
//     Box                      Image: the dark bar at the top, active while a note is up
//       Message                Label
#include <optional>
#include <string>
#include <string_view>

#include "localization/ScreenLanguage.h"
#include "platform/Component.h"

namespace tavik {

class World;

class SaveFailureNote : public Component {
public:
    static constexpr std::string_view ROOT_NAME = "SaveFailureNote";
    static constexpr int SORT_ORDER = 10002; // above every screen and the share note
    static constexpr double SHOW_SECONDS = 6.0;

    enum class Note { None, CannotSave, SavedAgain, WasAtRisk };

    // Starts watching the store of services() in world; a second call finds the first watcher.
    static SaveFailureNote& watch(World& world);
    static SaveFailureNote* find(World& world);

    // The note up now, and its text.
    Note shown() const { return shown_; }
    const std::string& message() const { return message_; }
    // How often each note was shown since the watcher began.
    int cannotSaveCount() const { return cannotSaveCount_; }
    int savedAgainCount() const { return savedAgainCount_; }
    int wasAtRiskCount() const { return wasAtRiskCount_; }

    // The texts, per language; a null or unknown language reads as Indonesian, the game's own.
    static std::string cannotSaveText(std::optional<ScreenLanguage::Id> language);
    static std::string savedAgainText(std::optional<ScreenLanguage::Id> language);
    static std::string wasAtRiskText(std::optional<ScreenLanguage::Id> language);

protected:
    void tick() override;

private:
    void show(Note note);
    void hide();

    bool told_ = false; // the player knows that saving fails now
    int risksTold_ = 0; // the store's saves at risk the player was told of
    Note shown_ = Note::None;
    double hideAt_ = 0;
    std::string message_;
    int cannotSaveCount_ = 0;
    int savedAgainCount_ = 0;
    int wasAtRiskCount_ = 0;
    NodeHandle box_{};
};

} // namespace tavik
