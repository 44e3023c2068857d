#pragma once
// The status page of a saved run, shown before the player continues it: name, passport
// picture, semester and day (or "Ending" from the ending on), and the five stat bars filled
// from the stored record. A stored stat outside its band shows a clamped bar.
#include <string>
#include <vector>

#include "platform/CompRef.h"
#include "platform/ComponentRegistry.h"
#include "platform/Font.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Material.h"
#include "presentation/StatusBarController.h"

namespace tavik {

class StatusMenuController : public Component {
public:
    static void describe(TypeBuilder<StatusMenuController>& t);

    void SetGameMenu(const std::string& name, const std::string& gender, const std::vector<int>& stats);
    void changeFont(const std::string& fontType);

    CompRef<Image> characterImage;
    CompRef<Label> statusText, btnGoText, _playerID, _playerName, _daySemester;
    CompRef<StatusBarController> _statusController;
    CompRef<Label> asmaraStat, keuanganStat, kesehatanStat, akademisStat, sosialStat;
    FontPtr romanFont, hangulFont;
    MaterialPtr romanFontSDF, hangulFontSDF;

protected:
    void created() override;
    void activated() override;
    void tick() override;
};

} // namespace tavik
