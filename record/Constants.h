/*
 * Names, flag thresholds and scene names fixed at compile time and read without an instance. The
 * string views refer to literals, so they stay valid for the whole run.
 */
#pragma once
// The game's named constants.
#include <string_view>

namespace tavik {

struct Constants {
    // The brackets are part of the placeholder, so a replacement has to match and remove them too.
    static constexpr std::string_view REPLACED_NAME_WORD = "[namaplayer]";
    static constexpr std::string_view REPLACED_SCHOOL_NAME_WORD = "[namasekolah]";
    static constexpr int IN_RELATIONSHIP_VALUE = 2; // flag value that marks a relationship
    static constexpr int IN_LOVE_VALUE = 7;         // "Interest" value that makes it love
    static constexpr std::string_view IN_LOVE_FLAG = "Interest";
    static constexpr std::string_view PERSON_INTEREST_PARSE_NAME = "Gebetan";
    static constexpr std::string_view PERSON_INTEREST_DEFAULT_EXPRESSION = "Normal";
    // Both best friends share one avatar key and differ only in name, so the avatar alone does not
    // tell them apart.
    static constexpr std::string_view BEST_FEMALE_FRIEND_AVATAR = "Sohib";
    static constexpr std::string_view BEST_FEMALE_FRIEND_NAME = "Sohib";
    static constexpr std::string_view BEST_MALE_FRIEND_AVATAR = "Sohib";
    static constexpr std::string_view BEST_MALE_FRIEND_NAME = "Kanca";
    static constexpr std::string_view stateMainMenu_sceneName = "UI_MainMenu";
    static constexpr std::string_view STATE_REGISGTER_NAME = "UI_Register";
    static constexpr std::string_view ERROR_INPUTNAME_MESSAGE = "Nama Tidak Boleh Kosong!";
    static constexpr std::string_view CG_IDLE_TRIGGER_NAME = "Reset";
    static constexpr std::string_view SELF_NAME = "Self";
    // Text, not a number, although it holds a digit.
    static constexpr std::string_view DEFAULT_BGM = "6";
};

} // namespace tavik
