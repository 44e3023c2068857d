#pragma once
// Starting the game on a runtime (headless or the window): registers the game's component types
// and loads the first scene, "Boot" (assets/Scenes/Boot.json), which carries GameController
// with the record holder and the sound manager. Everything after that is GameController's
// frame tick; beside it the note that tells the player when progress cannot be saved. False,
// with the reason logged, when the first scene cannot be built.
#include <string_view>

namespace tavik {

class Runtime;

inline constexpr std::string_view BOOT_SCENE = "Boot";

bool bootGame(Runtime& runtime, std::string_view scene = BOOT_SCENE);

} // namespace tavik
