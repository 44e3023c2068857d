/*
 * Shows a stat as a number, a fill and a signed difference. SetStatusBar compares the value given
 * with the one it showed last, then takes the fill from the live record. The stat's band is
 * fetched at the first value and kept, so the save should be available by then.
 */
#include "presentation/StatusBar.h"

#include <algorithm>
#include <string>

#include "core/GameController.h"
#include "platform/Node.h"

namespace tavik {

namespace {
bool readStatName(StatusBar& bar, const json::Value& v, SceneContext& ctx) {
    if (v.is_string())
        for (EStatusType type : ALL_STATUS_TYPES)
            if (statusTypeName(type) == v.get_ref<const std::string&>()) {
                bar._statusType = type;
                return true;
            }
    // Both a value that is not text and an unknown name end here.
    return ctx.fail("a stat is one of Kes, Mod, Aka, Soc, Mon");
}
} // namespace

void StatusBar::describe(TypeBuilder<StatusBar>& t) {
    t.custom("_statusType", readStatName);
    t.field("_statusValue", &StatusBar::_statusValue).field("_differencesText", &StatusBar::_differencesText);
    t.field("_barImage", &StatusBar::_barImage).field("_barImageAnimator", &StatusBar::_barImageAnimator);
    t.field("ShowValueCompare", &StatusBar::ShowValueCompare);
    // SetStatusBar is overloaded, so the cast is needed to pick the version that takes a value.
    t.operation("SetStatusBar", static_cast<void (StatusBar::*)(int)>(&StatusBar::SetStatusBar));
}

void StatusBar::created() {
    _anim = node().getComponent<Animator>();
}

void StatusBar::SetStatusBar(int barValue) {
    GameController* game = GameController::Instance();
    SaveDataHelper* holder = game ? game->SaveData() : nullptr;
    // The pair -1, -1 means not fetched yet; without a save or a band, 0 to 100 is kept from then
    // on.
    if (_minMaxStat == std::pair{-1, -1}) {
        auto band = holder ? holder->GetStatusRequirement(_statusType) : std::nullopt;
        _minMaxStat = band ? std::pair{band->MinMaxValue.x, band->MinMaxValue.y} : std::pair{0, 100};
    }
    Label* diff = _differencesText.get();
    // The -1 marks a bar that has shown nothing yet. After 40, a value of 35 gives "-5" and
    // "Negative".
    if (_anim && _currentValue != -1 && barValue != _currentValue) {
        const bool fell = barValue < _currentValue;
        const int amount = fell ? _currentValue - barValue : barValue - _currentValue;
        if (diff) diff->setText((fell ? "-" : "+") + std::to_string(amount));
        _anim->setTrigger(fell ? "Negative" : "Positive");
    }
    _currentValue = barValue;
    std::string number = std::to_string(barValue);
    if (ShowValueCompare) number += "/" + std::to_string(_minMaxStat.second);
    if (Label* value = _statusValue.get()) value->setText(number);

    // The fill shows the record, not the value given: the two differ only for a caller that
    // passes something else than the record's stat.
    const int stat = holder ? holder->CurrentSaveData.stat(_statusType) : barValue;
    // std::clamp needs a low bound not above the high one; the min ensures this even for a
    // reversed band.
    const int v = std::clamp(stat, std::min(_minMaxStat.first, _minMaxStat.second), _minMaxStat.second);
    if (Image* bar = _barImage.get())
        bar->setFillAmount(
            _minMaxStat.second != 0 ? static_cast<float>(v) / static_cast<float>(_minMaxStat.second) : 0.0f);
    if (Animator* barAnimator = _barImageAnimator.get())
        barAnimator->setFloat("value", static_cast<float>(v));
}

} // namespace tavik
