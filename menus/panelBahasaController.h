#pragma once
// The title of the first-run language panel, in the record's language; a fresh install has no
// language yet, so there it asks in all three.
#include <string_view>

#include "platform/CompRef.h"
#include "platform/ComponentRegistry.h"
#include "platform/Label.h"

namespace tavik {

class panelBahasaController : public Component {
public:
    static void describe(TypeBuilder<panelBahasaController>& t) {
        t.field("txtJudul", &panelBahasaController::txtJudul);
    }

    static constexpr std::string_view FIRST_START_TITLE = "Bahasa · Language · 언어";

    CompRef<Label> txtJudul;

protected:
    void activated() override;
};

} // namespace tavik
