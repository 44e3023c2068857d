#pragma once
// Keyboard shortcuts a scene gives to a button (or a stage tap area) on the same node:
//   {"type": "KeyShortcut", "keys": ["Space", "Enter"]}
// Key names: "Space", "Enter", "Backspace", "Tab", "0" to "9", "A" to "Z", "F1" to "F12",
// "Left", "Right", "Up", "Down". A key press becomes a tap at the centre of the shortcut's
// node (for a tap area: its stage position through the main camera), so it goes the way a
// finger would: whatever the game shows on top there receives it, and an inactive or
// non-interactable button ignores it. Among several shortcuts for one key, the topmost
// clickable one (highest canvas sort order, then last in hierarchy order) is chosen.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ComponentRegistry.h"
#include "platform/Geometry.h"

namespace tavik {

class KeyShortcut : public Component {
public:
    static void describe(TypeBuilder<KeyShortcut>& t) { t.field("keys", &KeyShortcut::keys_); }
    const std::vector<std::string>& keys() const { return keys_; }
    void setKeys(std::vector<std::string> keys) { keys_ = std::move(keys); }
    bool handles(std::string_view key) const;

    // The canvas point a press of `key` taps, or none when no shortcut can take it now.
    static std::optional<Vec2> tapPoint(World& world, std::string_view key);

private:
    std::vector<std::string> keys_;
};

} // namespace tavik
