#pragma once
// The group of stat bars: routes a stat's value to the first bar that shows that stat. On the
// in-game screen (igmp set) it asks the menu to refresh every bar each time it becomes active,
// so changes made while it was hidden show their differences then. The main menu's status page
// uses it without igmp and fills it once from the saved record.
#include <vector>

#include "platform/CompRef.h"
#include "platform/ComponentRegistry.h"
#include "presentation/StatusBar.h"
#include "presentation/StatusBarEvent.h"

namespace tavik {

class InGameMenuController;

class StatusBarController : public Component {
public:
    static void describe(TypeBuilder<StatusBarController>& t);

    void SetAStatusBar(const StatusBarEvent& ev);

    std::vector<CompRef<StatusBar>> _bars;
    CompRef<InGameMenuController> igmp;

protected:
    void activated() override;
};

} // namespace tavik
