#pragma once
// The exam panel of the end-of-semester sequence: "the exam is under way" and a picture, the
// second one for English, the first for Indonesian and Korean; and the captions of the two cards
// that follow a passed exam (a new semester, the graduation). Set each time it opens.
#include <string>
#include <vector>

#include "platform/CompRef.h"
#include "platform/ComponentRegistry.h"
#include "platform/Font.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Material.h"
#include "platform/Sprite.h"

namespace tavik {

class panelExamNNextSemesterController : public Component {
public:
    static void describe(TypeBuilder<panelExamNNextSemesterController>& t);

    void changeFont(const std::string& fontType);

    CompRef<Label> txtUjianDilaksanakan;
    CompRef<Label> txtNextSemester, txtGraduation;
    CompRef<Image> imgWin;
    std::vector<SpritePtr> imgWinSprite; // [0] Indonesian and Korean, [1] English
    FontPtr romanFont, hangulFont;
    MaterialPtr romanFontSDF, hangulFontSDF;

protected:
    void activated() override;
};

} // namespace tavik
