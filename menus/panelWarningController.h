#pragma once
// The warning before a new game overwrites a run in progress: captions and faces by language;
// its cancel button and the back key close it (the confirm button calls the main menu's
// warningNewYes).
#include <string>

#include "platform/CompRef.h"
#include "platform/ComponentRegistry.h"
#include "platform/Font.h"
#include "platform/Label.h"
#include "platform/Material.h"

namespace tavik {

class panelWarningController : public Component {
public:
    static void describe(TypeBuilder<panelWarningController>& t);
    void close();
    void changeFont(const std::string& fontType);

    CompRef<Label> txtJudul, txtDesc, txtOk, txtCancel;
    FontPtr margotFont, titiliumFont, hangulFont;
    MaterialPtr margotFontSDF, titiliumFontSDF, hangulFontSDF;

protected:
    void activated() override;
    void tick() override;
};

// The level choice: the main story or the additional one.
class panelNewGameController : public Component {
public:
    static void describe(TypeBuilder<panelNewGameController>& t);
    void closePanel();

    CompRef<Label> txtJudul, txtCeritaUtama, txtCeritaTambahan;

protected:
    void activated() override;
    void tick() override;
};

} // namespace tavik
