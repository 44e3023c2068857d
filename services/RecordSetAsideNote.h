#pragma once
// Tells the player, once for each stored record the holder sets aside as unreadable, that their
// saved run could not be read, that the game starts afresh and that the old save is kept: a
// short note over the game in the player's language (the stored "lang" key) that takes no press
// and closes itself after SHOW_SECONDS. Without it the run would just be gone from the menu, with
// Continue greyed out and no word why. The watcher survives scene changes and asks the holder
// once a frame.
//
//   RecordSetAsideNote         Canvas (over every screen), survives scene changes; the watcher
//     Box                      Image: the dark bar at the top, active while the note is up
//       Message                Label
#include <optional>
#include <string>
#include <string_view>

#include "localization/ScreenLanguage.h"
#include "platform/CompRef.h"
#include "platform/Component.h"
#include "record/SaveDataHelper.h"

namespace tavik {

class World;

class RecordSetAsideNote : public Component {
public:
    static constexpr std::string_view ROOT_NAME = "RecordSetAsideNote";
    static constexpr int SORT_ORDER = 10003; // above every screen and the save note
    static constexpr double SHOW_SECONDS = 8.0;

    // Starts watching holder in world; a second call finds the first watcher.
    static RecordSetAsideNote& watch(World& world, SaveDataHelper& holder);
    static RecordSetAsideNote* find(World& world);

    bool shown() const { return shown_; }
    const std::string& message() const { return message_; }
    int shownCount() const { return shownCount_; }

    // The text, per language; a null or unknown language reads as Indonesian, the game's own.
    static std::string setAsideText(std::optional<ScreenLanguage::Id> language);

protected:
    void tick() override;

private:
    CompRef<SaveDataHelper> holder_;
    int told_ = 0; // set-aside records the player has been told of
    bool shown_ = false;
    double hideAt_ = 0;
    std::string message_;
    int shownCount_ = 0;
    NodeHandle box_{};
};

} // namespace tavik
