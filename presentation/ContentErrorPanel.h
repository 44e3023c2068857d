#pragma once
// A plain panel that tells the player the game cannot go on with a piece of its content (a
// story script that is missing or unreadable, a screen that cannot load), with one button. It
// builds its own nodes as a new root above every screen, so it depends on no scene file; the
// in-game screen may give it its look later. The button, or the back key, calls the given
// operation once and closes the panel.
//
//   ContentErrorPanel         Canvas (above every screen), survives scene changes
//     Shade                   Image: dims and blocks the screen below
//     Box                     Image
//       Message               Label: the message
//       Button                Button with a Label (its caption)
#include <functional>
#include <string>
#include <string_view>

#include "platform/Component.h"

namespace tavik {

class World;

class ContentErrorPanel : public Component {
public:
    static constexpr std::string_view ROOT_NAME = "ContentErrorPanel";
    static constexpr int SORT_ORDER = 9000; // above the screens, below the games service's overlay
    static constexpr std::string_view FONT_PATH = "Fonts/main";

    // Builds the panel as a new root of world and returns it.
    static ContentErrorPanel& show(World& world, std::string message, std::string caption,
                                   std::function<void()> onButton);
    // The panel of world that is up, or null.
    static ContentErrorPanel* find(World& world);

    const std::string& message() const { return message_; }
    // Calls the operation (once) and closes the panel.
    void choose();

protected:
    void tick() override;

private:
    void build(const std::string& caption);

    std::string message_;
    std::function<void()> onButton_;
    bool chosen_ = false;
};

} // namespace tavik
