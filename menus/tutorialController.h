#pragma once
// The first-semester tutorial (node "PanelTutorial" of scene "UI_InGameMenu"): the tutorial opens
// at a new run's first event and the principal explains the rules in four pages, over a dimmed
// screen and with the story's dialogue box hidden. Page 0 offers skip and start, page 1 next,
// page 2 is the second panel with its own next button, page 3 repeat (back to page 0) and done.
// Going past page 3 or skipping closes the panel and lets the gameplay loop show the first event.
#include <array>
#include <string>

#include "platform/CompRef.h"
#include "platform/ComponentRegistry.h"
#include "platform/Font.h"
#include "platform/Image.h"
#include "platform/Material.h"
#include "platform/NodeHandle.h"
#include "platform/RichLabel.h"

namespace tavik {

class tutorialController : public Component {
public:
    static void describe(TypeBuilder<tutorialController>& t);
    static constexpr int PAGES = 4;

    // ---- the buttons ----
    void nextTutorialButton();  // start, next and done
    void startTutorialButton(); // repeat
    void skipTutorialButton();

    void checkState();
    void endTutorial();
    void changeFont(const std::string& fontType);

    // ---- scene fields ----
    int currentState = 0; // the page shown, 0 to 3; 4 ends the tutorial
    CompRef<Image> tutorBG;
    CompRef<RichLabel> txtBig, txtBig2, txtSmall;
    CompRef<RichLabel> txtBtnNext, txtBtnNext2, txtBtnStart, txtBtnRepeat, txtBtnSkip, txtBtnDone,
        txtTutorial;
    NodeHandle bigPanel, bigPanel2, smallPanel, panelDialogBox;
    NodeHandle skipButton, startButton, nextButton, nextButtonBig, repeatButton, doneButton;
    FontPtr romanFont, oswaldFont, hangulFont;
    MaterialPtr romanFontSDF, oswaldFontSDF, hangulFontSDF;

    // The pages in the player's language, with the name placeholder still in them; empty for a
    // record without a language.
    std::array<std::string, PAGES> tutorText;

protected:
    void activated() override;
    void beforeFirstTick() override;

private:
    void prepare();
    void show(NodeHandle handle, bool shown);
    void showPage(const CompRef<RichLabel>& label, int page);

    bool prepared_ = false;
};

} // namespace tavik
