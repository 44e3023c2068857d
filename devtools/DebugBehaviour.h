#pragma once
// A try-out of a typewriter that never lets a word jump to the next line half typed: it types
// displayString into its label one character per frame, and at each space measures whether the
// next word would still fit on the line; when it would not, it puts a line break where the
// space was. ShowAll ends the typing and shows the whole string as written. Each lifecycle
// step, each space found and each break (the text before and after, with their heights) is
// logged.
//   {"type": "DebugBehaviour", "displayText": "./Text", "displayString": "..."}
// Measuring goes through the runtime's text measurement with the label's own layout (its
// font, size and width, read when the typing starts).
#include <string>
#include <string_view>

#include "platform/CompRef.h"
#include "platform/ComponentRegistry.h"
#include "platform/Label.h"
#include "platform/Task.h"

namespace tavik {

class DebugBehaviour : public Component {
public:
    static void describe(TypeBuilder<DebugBehaviour>& t) {
        t.field("displayText", &DebugBehaviour::displayText)
            .field("displayString", &DebugBehaviour::displayString);
        t.operation("ShowAll", &DebugBehaviour::ShowAll);
    }

    // The placeholder paragraph typed unless the scene gives another text: 445 characters,
    // 69 words with single spaces between them.
    static constexpr std::string_view PLACEHOLDER =
        "Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt ut "
        "labore et dolore magna aliqua. Ut enim ad minim veniam, quis nostrud exercitation ullamco laboris "
        "nisi ut aliquip ex ea commodo consequat. Duis aute irure dolor in reprehenderit in voluptate velit "
        "esse cillum dolore eu fugiat nulla pariatur. Excepteur sint occaecat cupidatat non proident, sunt "
        "in culpa qui officia deserunt mollit anim id est laborum.";

    CompRef<Label> displayText;
    std::string displayString{PLACEHOLDER};

    void ShowAll();
    bool typing() const { return taskRunning(typing_); }

protected:
    void created() override;
    void activated() override;
    void deactivated() override;
    void destroyed() override;
    void beforeFirstTick() override;

private:
    Task typeText();
    TaskHandle typing_;
};

} // namespace tavik
