#pragma once
// What the content error panel says, in the player's language. The scene or file and the
// reader's reason stay as the reader wrote them: they are what a bug report needs.
#include <string>
#include <string_view>

#include "localization/ScreenLanguage.h"

namespace tavik {

class ContentErrorTexts {
public:
    using Id = ScreenLanguage::Id;
    // The record's language when it speaks one, else the "lang" key's, else English.
    static Id language(std::string_view recordLanguage);

    // The main menu did not load: the game has nowhere to go.
    static std::string cannotStart(Id language, std::string_view scene, std::string_view why);
    // Registration or play did not load: back to the main menu, the run kept.
    static std::string screenCannotOpen(Id language, std::string_view scene, std::string_view why);
    // A story script that cannot be read: the step stops, the run kept.
    static std::string storyCannotLoad(Id language, std::string_view script, std::string_view why);

    static std::string quit(Id language);
    static std::string mainMenu(Id language);
};

} // namespace tavik
