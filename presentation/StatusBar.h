#pragma once
// One stat's bar: the number, the filled bar and, when the value changes, the difference
// ("+5", "-3") played by the bar's own animator through the triggers "Positive" and
// "Negative". The first value a bar shows never plays a difference; afterwards each value is
// compared with the one this bar showed last. The fill follows the live record's stat,
// clamped into the stat's band (0 to 100 when the band table has no row for it); the optional
// bar animator receives that value as its float "value" (the scene tints the warning zones).
//   {"type": "StatusBar", "_statusType": "Kes", "_statusValue": "./Value",
//    "_differencesText": "./Diff", "_barImage": "./Fill", "_barImageAnimator": "./Fill"}
#include <utility>

#include "platform/Animator.h"
#include "platform/CompRef.h"
#include "platform/ComponentRegistry.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "record/EStatusType.h"

namespace tavik {

class StatusBar : public Component {
public:
    static void describe(TypeBuilder<StatusBar>& t);

    EStatusType StatusType() const { return _statusType; }
    void SetStatusBar(int barValue);
    void SetStatusBar() {} // the scene's parameterless entry: nothing to show

    int currentValue() const { return _currentValue; }
    std::pair<int, int> minMaxStat() const { return _minMaxStat; }

    EStatusType _statusType = EStatusType::Kes;
    CompRef<Label> _statusValue;
    CompRef<Label> _differencesText;
    CompRef<Image> _barImage;
    CompRef<Animator> _barImageAnimator;
    bool ShowValueCompare = false;

protected:
    void created() override;

private:
    Animator* _anim = nullptr;
    int _currentValue = -1;
    std::pair<int, int> _minMaxStat{-1, -1};
};

} // namespace tavik
