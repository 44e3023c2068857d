#pragma once
// The title of the first-run language panel: English once the record's language is English,
// otherwise Indonesian (a fresh install has no language yet).
#include "platform/CompRef.h"
#include "platform/ComponentRegistry.h"
#include "platform/Label.h"

namespace tavik {

class panelBahasaController : public Component {
public:
    static void describe(TypeBuilder<panelBahasaController>& t) {
        t.field("txtJudul", &panelBahasaController::txtJudul);
    }

    CompRef<Label> txtJudul;

protected:
    void activated() override;
};

} // namespace tavik
