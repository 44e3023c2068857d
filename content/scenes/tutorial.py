"""The first-semester tutorial of the in-game screen, node "PanelTutorial" (component
tutorialController): the principal at the lower left over a dimmed screen, and above her the
speech panel of pages 0, 1 and 3, the second panel of page 2 with its own next button, and the
title over both. The small panel and the screen-wide next button belong to a short-tip mode the
tutorial keeps hidden."""
from scenegen import *  # noqa: F401,F403

TEXT_FACE = "Fonts/main"
CAPTION_FACE = "Fonts/condensed-bold"  # the captions' and the title's face for English and Indonesian
HANGUL_FACE = "Fonts/hangul"
SPEECH = rect((0.5, 0), (0.5, 0), (0, 720), (960, 820), (0.5, 0))  # both big panels
TOP = 720 + 820


def rich(text, size, font):
    return {"type": "RichLabel", "text": text, "font": font, "fontSize": size, "color": INK, "lineSpacing": 1.1,
            "alignment": "center", "verticalAlignment": "middle"}


def tutorial_panel(M, BOX):
    T = M + "/PanelTutorial"
    on = lambda op: {"node": T, "component": "tutorialController", "operation": op}

    def button(name, x, text, op, keys=None, active=True):
        comps = [{"type": "Image", "sprite": "IMG/UI/BUTTON_SMALL"}, {"type": "Button", "onClick": [on(op)]}]
        if keys:
            comps.append({"type": "KeyShortcut", "keys": keys})
        return node(name, comps, [node("Text", [rich(text, 44, CAPTION_FACE)], r=stretch((24, 6), (-110, -30)))],
                    r=rect((0.5, 0), (0.5, 0), (x, 226), (400, 124), (0.5, 0)), active=active)

    def speech(name, buttons, active=True):
        # the bubble's body is its upper three quarters; the tail below it points at the principal
        text = node("Text", [rich("", 42, TEXT_FACE)], r=rect((0, 1), (1, 1), (0, -140), (-110, 340), (0.5, 1)))
        return node(name, [{"type": "Image", "sprite": "IMG/UI/TUTORIAL_BUBBLE"}], [text] + buttons, r=SPEECH,
                    active=active)

    bg = node("TutorBG", [{"type": "Image", "color": [0, 0, 0, 0.6]}, {"type": "Button"}], r=stretch())
    principal = node("Principal", [{"type": "Image", "sprite": "IMG/CHARA/KEPSEK"}],
                     [node("Face", [{"type": "Image", "sprite": "IMG/CHARA/KEPSEK_HAPPY"}],
                           r=rect((0, 1), (0, 1), (150, -60), (300, 300), (0, 1)))],
                     r=rect((0, 0), (0, 0), (-60, -250), (600, 1050), (0, 0)))
    big = speech("BigPanel", [
        button("SkipButton", -215, "Lewati", "skipTutorialButton"),
        button("StartButton", 215, "Mulai", "nextTutorialButton", ["Space", "Enter"]),
        button("NextButton", 215, "Lanjut", "nextTutorialButton", ["Space", "Enter"], active=False),
        button("RepeatButton", -215, "Ulangi", "startTutorialButton", active=False),
        button("DoneButton", 215, "Selesai", "nextTutorialButton", ["Space", "Enter"], active=False)])
    # page 2 is about academics: the pointer shows their bar, the middle one of the stat panel
    pointer = node("Pointer", [{"type": "Image", "sprite": "IMG/UI/TUTORIAL_POINTER"}],
                   r=rect((0.5, 1), (0.5, 1), (0, 24), (160, 160), (0.5, 0)))
    big2 = speech("BigPanel2", [button("NextButton", 215, "Lanjut", "nextTutorialButton", ["Space", "Enter"]), pointer],
                  active=False)
    small = node("SmallPanel", [{"type": "Image", "sprite": "IMG/UI/PANEL"}],
                 [node("Text", [rich("", 40, TEXT_FACE)], r=stretch(size=(-100, -100)))],
                 r=rect((0.5, 0), (0.5, 0), (0, 1000), (860, 300), (0.5, 0)), active=False)
    tap_on = node("NextButtonBig", [{"type": "Image", "color": [0, 0, 0, 0]},
                                    {"type": "Button", "onClick": [on("nextTutorialButton")]}], r=stretch(), active=False)
    title = node("Title", [rich("Tutorial", 60, CAPTION_FACE)], r=rect((0.5, 0), (0.5, 0), (0, TOP - 8), (600, 150), (0.5, 1)))
    controller = {"type": "tutorialController", "currentState": 0, "tutorBG": T + "/TutorBG",
                  "txtBig": T + "/BigPanel/Text", "txtBig2": T + "/BigPanel2/Text", "txtSmall": T + "/SmallPanel/Text",
                  "txtBtnNext": T + "/BigPanel/NextButton/Text", "txtBtnNext2": T + "/BigPanel2/NextButton/Text",
                  "txtBtnStart": T + "/BigPanel/StartButton/Text", "txtBtnRepeat": T + "/BigPanel/RepeatButton/Text",
                  "txtBtnSkip": T + "/BigPanel/SkipButton/Text", "txtBtnDone": T + "/BigPanel/DoneButton/Text",
                  "txtTutorial": T + "/Title", "bigPanel": T + "/BigPanel", "bigPanel2": T + "/BigPanel2",
                  "smallPanel": T + "/SmallPanel", "panelDialogBox": BOX,
                  "skipButton": T + "/BigPanel/SkipButton", "startButton": T + "/BigPanel/StartButton",
                  "nextButton": T + "/BigPanel/NextButton", "nextButtonBig": T + "/NextButtonBig",
                  "repeatButton": T + "/BigPanel/RepeatButton", "doneButton": T + "/BigPanel/DoneButton",
                  "romanFont": TEXT_FACE, "oswaldFont": CAPTION_FACE, "hangulFont": HANGUL_FACE}
    return node("PanelTutorial", [controller], [bg, principal, big, big2, small, tap_on, title], r=stretch(),
                active=False)
