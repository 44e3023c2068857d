#pragma once
// The note the store's watchers show at the top of the screen for a few seconds (a save that
// failed, a save at risk, a record set aside): a dark box above every screen that never takes a
// press meant for the game, and one centred message in the face of the player's language.
#include <optional>
#include <string>

#include "localization/ScreenLanguage.h"

namespace tavik {

class Node;

class TopNote {
public:
    // The box (inactive) as a child of root, `height` tall, with its "Message" label.
    static Node& build(Node& root, float height);
    // Puts the message in the box, in the language's face, and shows the box.
    static void show(Node& box, const std::string& message, std::optional<ScreenLanguage::Id> language);
};

} // namespace tavik
