#pragma once
// The question over the result screen before a run is given up by the back key: "Give up this
// run?", what that costs (the saved run), and Yes and No, in the player's language. Yes is bound in the scene
// to the in-game menu's disableContinueToMainMenu (the run is given up, as the result's Main Menu button
// does); No, or the back key again, closes the question and leaves the result screen as it was. The panel's
// BackKeyPanel keeps the key from the screen under it while the question is up.
#include <cstdint>
#include <string>

#include "platform/CompRef.h"
#include "platform/ComponentRegistry.h"
#include "platform/Font.h"
#include "platform/Label.h"

namespace tavik {

class GiveUpConfirm : public Component {
public:
    static void describe(TypeBuilder<GiveUpConfirm>& t);

    void open();
    void close();
    bool shown() const;

    CompRef<Label> txtQuestion, txtText, txtYes, txtNo;
    FontPtr romanFont, hangulFont;

protected:
    void activated() override;
    void tick() override;

private:
    std::uint64_t openedInFrame_ = 0; // the key that opened the question does not close it
};

} // namespace tavik
