/*
 * Maps language identifiers to the font a screen uses. localize() runs parse(), hands the font
 * name from fontType() to the screen's callback and returns the language for setting the labels;
 * parseFont() turns such a name back into a value.
 */
#include "localization/ScreenLanguage.h"

#include "platform/Services.h"

namespace tavik {

std::optional<ScreenLanguage::Id> ScreenLanguage::parse(std::string_view language) {
    if (language == ENGLISH) return Id::English;
    if (language == INDONESIA) return Id::Indonesia;
    if (language == KOREA) return Id::Korea;
    return std::nullopt;
}

std::string_view ScreenLanguage::fontType(Id language) {
    return language == Id::Korea ? HANGUL : ROMAN;
}

std::optional<ScreenLanguage::Font> ScreenLanguage::parseFont(std::string_view fontType) {
    if (fontType == ROMAN) return Font::Roman;
    if (fontType == HANGUL) return Font::Hangul;
    return std::nullopt;
}

std::optional<ScreenLanguage::Id>
ScreenLanguage::localize(std::string_view language,
                         const std::function<void(const std::string& fontType)>& changeFont) {
    auto id = parse(language);
    if (!id) return std::nullopt;
    // An empty callback is skipped, and the language is still returned.
    if (changeFont) changeFont(std::string(fontType(*id)));
    return id;
}

std::string ScreenLanguage::stored() {
    PreferenceStore* prefs = services().prefs;
    if (!prefs) return {};
    // A missing key gives the same "" as a missing store, which parse() refuses, so localize()
    // then changes nothing.
    return prefs->get(LANGUAGE_KEY).value_or(std::string());
}

} // namespace tavik
