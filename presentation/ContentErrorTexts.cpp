/*
 * Puts together the error panel's sentences in three languages. The caller gets an Id from
 * language() and hands it to the other calls, which keep no state between them. The longer
 * messages are joined from fixed parts around the scene or script and the reason, both inserted
 * unchanged.
 */
#include "presentation/ContentErrorTexts.h"

namespace tavik {

namespace {

// Copies the parts in order into a new string, so the views need to stay valid only during the
// call.
std::string joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view p : parts)
        text += p;
    return text;
}

} // namespace

ContentErrorTexts::Id ContentErrorTexts::language(std::string_view recordLanguage) {
    if (auto id = ScreenLanguage::parse(recordLanguage)) return *id;
    if (auto id = ScreenLanguage::parse(ScreenLanguage::stored())) return *id;
    return Id::English;
}

std::string ContentErrorTexts::cannotStart(Id language, std::string_view scene, std::string_view why) {
    // English leaves the switch and is returned below it, so an Id outside the three cases also
    // gets the English text and every path returns a string.
    switch (language) {
    case Id::Indonesia:
        return joined({"Permainan tidak dapat dimulai: menu utamanya (", scene, ") tidak termuat: ", why});
    case Id::Korea:
        return joined({"게임을 시작할 수 없습니다. 메인 메뉴(", scene, ")를 불러오지 못했습니다: ", why});
    case Id::English:
        break;
    }
    return joined({"the game cannot start: its main menu (", scene, ") did not load: ", why});
}

std::string ContentErrorTexts::screenCannotOpen(Id language, std::string_view scene, std::string_view why) {
    switch (language) {
    case Id::Indonesia:
        return joined({"Layar ini (", scene, ") tidak dapat dibuka: ", why,
                       ". Permainanmu tetap tersimpan seperti semula."});
    case Id::Korea:
        return joined(
            {"이 화면(", scene, ")을 열 수 없습니다: ", why, ". 진행 중인 게임은 그대로 남아 있습니다."});
    case Id::English:
        break;
    }
    return joined({"this screen (", scene, ") cannot be opened: ", why, ". Your run is kept as it was."});
}

std::string ContentErrorTexts::storyCannotLoad(Id language, std::string_view script, std::string_view why) {
    switch (language) {
    case Id::Indonesia:
        return joined({"Bagian cerita ini tidak dapat dimuat (", script, ": ", why,
                       "). Permainanmu tetap tersimpan seperti semula."});
    case Id::Korea:
        return joined({"이야기의 이 부분을 불러올 수 없습니다 (", script, ": ", why,
                       "). 진행 중인 게임은 그대로 남아 있습니다."});
    case Id::English:
        break;
    }
    return joined(
        {"This part of the story cannot be loaded (", script, ": ", why, "). Your run is kept as it was."});
}

std::string ContentErrorTexts::quit(Id language) {
    // pick() is given the texts in the order English, Indonesian, Korean, which is not the order
    // of the switches above.
    return ScreenLanguage::pick(language, "Quit", "Keluar", "종료");
}

std::string ContentErrorTexts::mainMenu(Id language) {
    return ScreenLanguage::pick(language, "Main menu", "Menu utama", "메인 메뉴");
}

} // namespace tavik
