/*
 * Hands a stat's value to the first bar in its list with that type, and on activation asks the
 * menu, if one is set, to refresh the bars.
 */
#include "presentation/StatusBarController.h"

#include "presentation/InGameMenuController.h"

namespace tavik {

void StatusBarController::describe(TypeBuilder<StatusBarController>& t) {
    t.field("_bars", &StatusBarController::_bars).field("igmp", &StatusBarController::igmp);
}

void StatusBarController::SetAStatusBar(const StatusBarEvent& ev) {
    for (const CompRef<StatusBar>& ref : _bars) {
        StatusBar* bar = ref.get();
        // A stat that no bar shows is dropped silently.
        if (bar && bar->StatusType() == ev.Type()) {
            bar->SetStatusBar(ev.Value());
            return;
        }
    }
}

void StatusBarController::activated() {
    if (InGameMenuController* menu = igmp.get()) menu->SetAllStatusBar();
}

} // namespace tavik
