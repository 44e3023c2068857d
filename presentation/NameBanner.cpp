/*
 * Puts a speaker's picture and name on the banner, or hides the banner when the table yields no
 * picture. SetBanner drives everything: it makes sure that the table and the node's parts are
 * loaded, finds the picture under the roman name, then writes the displayed name and fits its
 * size. The language and the player's name come from the current save record; without one, the
 * name passed in is shown as it is.
 */
#include "presentation/NameBanner.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/GameController.h"
#include "platform/AssetLibrary.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/ResourceLoader.h"
#include "platform/Services.h"
#include "platform/TextMeasure.h"
#include "record/Constants.h"

namespace tavik {

namespace {
// Roman and Korean names of the characters the banner shows by name.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kKoreanNames{{
    {"Kanca", "윤상도"},
    {"Rika", "박윤숙"},
    {"Mita", "심채빈"},
    {"Lena", "윤수정"},
    {"Agnes", "박순덕"},
}};

// Null until both the game controller and its save data exist, so callers must test it.
const SaveData* record() {
    GameController* game = GameController::Instance();
    return game && game->SaveData() ? &game->SaveData()->CurrentSaveData : nullptr;
}
} // namespace

void NameBanner::describe(TypeBuilder<NameBanner>& t) {
    t.field("BannerData", &NameBanner::bannerTablePath_);
}

std::string NameBanner::getNameFromKorea(std::string_view sourceName) {
    for (const auto& [roman, korean] : kKoreanNames)
        if (sourceName == korean) return std::string(roman);
    return std::string(sourceName);
}

std::string NameBanner::getNameToKorea(std::string_view sourceName) {
    for (const auto& [roman, korean] : kKoreanNames)
        if (sourceName == roman) return std::string(korean);
    return std::string(sourceName);
}

void NameBanner::created() {
    loadTable();
}

void NameBanner::loadTable() {
    if (tableRead_) return;
    // Set before the read, so a missing table is reported once and not read again for each
    // speaker.
    tableRead_ = true;
    ResourceLoader* resources = services().resources;
    if (bannerTablePath_.empty()) return;
    std::optional<std::string> text = resources ? resources->loadText(bannerTablePath_) : std::nullopt;
    if (!text) {
        log::error("the banner table ", bannerTablePath_, " cannot be read: every banner stays hidden");
        return;
    }
    BannerData = NameBannerTable::read(*text, bannerTablePath_, services().assets);
}

void NameBanner::beforeFirstTick() {
    lookUp();
}

void NameBanner::lookUp() {
    if (lookedUp_) return;
    lookedUp_ = true;
    _bannerBG = node().getComponent<Image>();
    _bannerText = node().getComponentInChildren<Label>();
    // Must be taken before fitName first changes the label, because later fits scale from this
    // size.
    if (_bannerText) baseFontSize_ = _bannerText->fontSize();
}

void NameBanner::fitName(const std::string& shown) {
    if (!_bannerText || baseFontSize_ <= 0) return;
    const TextMeasure& measure = textMeasure();
    // An earlier long name may have left the label shrunk, so measuring starts from the scene's
    // size again.
    _bannerText->setFontSize(baseFontSize_);
    TextStyle oneLine = _bannerText->style();
    oneLine.wrap = false;
    const float nameWidth = measure.measure({TextRun{shown, false}}, oneLine, 0).x;
    const float room = _bannerText->node().canvasRect().width;
    // Width grows with font size, so the ratio gives the fit: at size 40, a 250 wide name in a
    // room of 200 gets 32. At 400 wide the ratio gives 20, which is raised to 28.
    if (nameWidth > room && room > 0)
        _bannerText->setFontSize(std::max(MIN_FONT_SIZE, baseFontSize_ * room / nameWidth));
}

void NameBanner::SetBanner(const std::string& charName) {
    // A banner set before its node was ever active reads its table and parts now.
    loadTable();
    lookUp();
    const SaveData* d = record();
    const bool korean = d && d->Language == "Korea";
    const std::string lookupName = korean ? getNameFromKorea(charName) : charName;
    // Looked up by the speaker's name before the player's own name replaces it below, so the
    // picture doesn't depend on what the player is called.
    SpritePtr picture = BannerData.GetBanner(lookupName);
    if (!picture) {
        node().setActive(false);
        return;
    }
    node().setActive(true);
    if (_bannerBG) _bannerBG->setSprite(picture);
    std::string shown = charName == Constants::SELF_NAME && d ? d->Name : charName;
    if (korean) shown = getNameToKorea(shown);
    if (_bannerText) _bannerText->setText(shown);
    fitName(shown);
}

} // namespace tavik
