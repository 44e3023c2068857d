#pragma once
// The rule every screen follows when it becomes active, written once:
//   1. read the language: the record's Language, or the "lang" key for the loading screen
//      (stored(); a missing key reads as "");
//   2. null (""): leave every label as the scene has it;
//   3. "English" or "Indonesia": changeFont("roman"); "Korea": changeFont("hangul");
//      any other value: leave everything;
//   4. set the labels to the language's texts.
//
//   if (auto lang = ScreenLanguage::localize(language, [&](const std::string& f) { changeFont(f); }))
//       title->setText(ScreenLanguage::pick(*lang, "Exit", "Keluar", "나가기"));
//
// Identifiers are exact and case-sensitive.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tavik {

class ScreenLanguage {
public:
    static constexpr std::string_view ENGLISH = "English";
    static constexpr std::string_view INDONESIA = "Indonesia";
    static constexpr std::string_view KOREA = "Korea";
    static constexpr std::string_view ROMAN = "roman";
    static constexpr std::string_view HANGUL = "hangul";
    static constexpr std::string_view LANGUAGE_KEY = "lang";

    enum class Id { English, Indonesia, Korea };
    enum class Font { Roman, Hangul };

    // The language an identifier names; none for null ("") and for every other text.
    static std::optional<Id> parse(std::string_view language);
    // "roman" for English and Indonesia, "hangul" for Korea.
    static std::string_view fontType(Id language);
    // What a changeFont(fontType) does: none for null ("") and for texts other than the two.
    static std::optional<Font> parseFont(std::string_view fontType);

    // Steps 2 and 3 of the rule. Returns the language whose texts the screen sets (step 4),
    // or none when the screen leaves its labels as they are.
    static std::optional<Id> localize(std::string_view language,
                                      const std::function<void(const std::string& fontType)>& changeFont);

    // The language the loading screen reads: the "lang" key, "" when it is missing.
    static std::string stored();

    template <typename T>
    static const T& pick(Id language, const T& english, const T& indonesia, const T& korea) {
        switch (language) {
        case Id::English:
            return english;
        case Id::Indonesia:
            return indonesia;
        case Id::Korea:
            return korea;
        }
        return indonesia;
    }
    static std::string pick(Id language, std::string_view english, std::string_view indonesia,
                            std::string_view korea) {
        return std::string(pick<std::string_view>(language, english, indonesia, korea));
    }
    // Step 4 for one label (anything with setText; a missing one is skipped).
    template <typename Label>
    static void setText(Label* label, Id language, std::string_view english, std::string_view indonesia,
                        std::string_view korea) {
        if (label) label->setText(pick(language, english, indonesia, korea));
    }
};

} // namespace tavik
