"""The developer tools' scenes: the cheat panel of the in-game screen (cheat_panel, added to
"UI_InGameMenu" by ingame.py; shown only in a developer build, `tavik --developer`) and the
typewriter diagnostics, scene "DevTools" (`tavik --scene DevTools`), written when this script
runs. Their texts are for developers and stay in English, the operations under their own names."""
from scenegen import *  # noqa: F401,F403

DARK = [0.13, 0.12, 0.16, 0.82]
TEAL = [0.243, 0.612, 0.588, 1]


def cheat_panel(menu):
    """The DEV tab (F9) and the panel with the three cheats, below the in-game menu's node."""
    dt = menu + "/DeveloperTools"
    p = dt + "/CheatPanel"
    cheat = lambda op: bind(p, "CheatController", op)  # noqa: E731

    def button(name, y, text, op):
        return text_button(name, 700, 150, rect((0.5, 1), (0.5, 1), (0, y), (700, 150)), text, cheat(op),
                           sprite="IMG/UI/MENU_BUTTON", size=44)
    tab = node("DevTab", [{"type": "Image", "color": DARK}, {"type": "Button", "onClick": [bind(dt, "CheatPanel", "open")]},
                          {"type": "KeyShortcut", "keys": ["F9"]}],
               [node("Text", [label("DEV  F9", 30, color=WHITE, font="Fonts/main-bold")], r=stretch())],
               r=rect((0, 1), (0, 1), (30, -360), (190, 64), (0, 1)), active=False)
    panel = node("CheatPanel", [{"type": "BackKeyPanel"}, {"type": "CheatController"}], [
        blocker(0.3),
        node("Panel", [{"type": "Image", "sprite": "IMG/UI/PANEL"}], [
            node("Title", [label("Cheats", 60, font="Fonts/main-bold")], r=rect((0, 1), (1, 1), (0, -80), (-220, 100))),
            node("Close", [{"type": "Image", "color": [1, 1, 1, 0]}, {"type": "Button", "onClick": [bind(dt, "CheatPanel", "close")]}],
                 [node("Text", [label("×", 72, font="Fonts/main-bold")], r=stretch())],
                 r=rect((1, 1), (1, 1), (-75, -80), (110, 110))),
            button("HiStats", -310, "hiStats: all 95", "hiStats"),
            button("LowStats", -480, "lowStats: all 5", "lowStats"),
            button("ResetStats", -650, "ResetStats: 75 / 50", "ResetStats"),
            node("Hint", [label("F9 opens  ·  Esc closes", 34)], r=rect((0, 0), (1, 0), (0, 70), (-100, 60)))],
            r=centre(900, 900, (0, 60)))], r=stretch(), active=False)
    return node("DeveloperTools", [{"type": "CheatPanel", "opener": dt + "/DevTab", "panel": p}], [tab, panel], r=stretch())


HANGUL = ("오늘은 새 학기의 첫날이다. 교실 창문으로 따뜻한 햇살이 들어오고, 친구들은 방학 동안 있었던 일을 "
          "이야기하느라 시끄럽다. 선생님이 들어오시자 모두 서둘러 자리에 앉았다.")


def dev_tools():
    """Scene "DevTools": two typewriters (the placeholder paragraph, and Hangul), a ShowAll button
    for both, and a box with DebugScript that the Resize button shrinks and grows back."""
    R = "DevTools"

    def typewriter(name, y, h, font, string=None):
        behaviour = {"type": "DebugBehaviour", "displayText": R + "/" + name + "/Text"}
        if string is not None:
            behaviour["displayString"] = string
        return node(name, [{"type": "Image", "sprite": "IMG/UI/DIALOG_BOX"}, behaviour],
                    [node("Text", [label("", 40, font=font, align="left", valign="top")], r=stretch((0, -4), (-150, -110)))],
                    r=rect((0.5, 1), (0.5, 1), (0, y), (980, h), (0.5, 1)))
    pulse = {"layer": "Base", "parameters": [], "defaultState": "Idle",
             "states": [{"name": "Idle", "length": 0},
                        {"name": "Pulse", "length": 0.8,
                         "tracks": [{"node": "", "property": "scale", "keys": [[0, [1, 1, 1]], [0.4, [0.55, 1, 1]], [0.8, [1, 1, 1]]]}]}],
             "transitions": []}
    box = node("ScriptBox", [{"type": "Image", "color": TEAL}, {"type": "DebugScript"},
                             {"type": "Animator", "controller": pulse}, {"type": "AnimatorReference"}],
               [node("Text", [label("DebugScript", 40, color=WHITE, font="Fonts/main-bold")], r=stretch())],
               r=rect((0.5, 0), (0.5, 0), (0, 420), (700, 110)))
    buttons = [
        text_button("ShowAll", 420, 140, rect((0.5, 0), (0.5, 0), (-230, 200), (420, 140)), "ShowAll",
                    None, sprite="IMG/UI/MENU_BUTTON", size=46, keys=["Space", "Enter"]),
        text_button("Resize", 420, 140, rect((0.5, 0), (0.5, 0), (230, 200), (420, 140)), "Resize",
                    bind(R + "/ScriptBox", "AnimatorReference", "Play", "Base.Pulse"), sprite="IMG/UI/MENU_BUTTON", size=46,
                    keys=["R"])]
    # ShowAll finishes both typewriters at once.
    buttons[0]["components"][1]["onClick"] = [bind(R + "/Latin", "DebugBehaviour", "ShowAll"),
                                              bind(R + "/Hangul", "DebugBehaviour", "ShowAll")]
    root = node(R, [{"type": "Canvas"}, {"type": "Image", "color": CREAM}], [
        node("Title", [label("DevTools", 64, font="Fonts/main-bold")], r=rect((0, 1), (1, 1), (0, -90), (-100, 110))),
        node("Note", [label("DebugBehaviour breaks a line before a word that would not fit; "
                            "DebugScript logs \"call\" when its box changes size.", 32)],
             r=rect((0, 1), (1, 1), (0, -190), (-120, 100))),
        typewriter("Latin", -250, 770, "Fonts/main"),
        typewriter("Hangul", -1040, 360, "Fonts/hangul", HANGUL),
        box] + buttons)
    return root


if __name__ == "__main__":
    write("DevTools", [dev_tools()])
