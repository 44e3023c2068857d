#pragma once
// The exam warning popup the story raises on day 52: "the exam is held 7 days from today", with
// an OK button that closes it. Its texts follow the record's language each time it opens.
#include <string>

#include "platform/CompRef.h"
#include "platform/ComponentRegistry.h"
#include "platform/Font.h"
#include "platform/Label.h"
#include "platform/Material.h"

namespace tavik {

class prepareUjianControllerScript : public Component {
public:
    static void describe(TypeBuilder<prepareUjianControllerScript>& t);

    void closeButton();
    void changeFont(const std::string& fontType);

    CompRef<Label> descText, OkText;
    FontPtr romanFont, hangulFont;
    MaterialPtr romanFontSDF, hangulFontSDF;

protected:
    void activated() override;
};

} // namespace tavik
