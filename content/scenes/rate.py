"""The rate prompt of the in-game screen (panel "PanelRate", driven by alertBoxController): a
picture, the title and the three answers, and a close button that answers nothing."""
from scenegen import *  # noqa: F401,F403

STORE_URL = "https://tavik.example/rate"


def rate_panel(menu):
    p = menu + "/PanelRate"
    A = lambda op: bind(p, "alertBoxController", op)  # noqa: E731
    ctrl = {"type": "alertBoxController", "imgPlace": p + "/Panel/Picture",
            "spriteRateUs": ["IMG/UI/RATE_STAR", "IMG/UI/HEART_FULL"],
            "txtTitleRate": p + "/Panel/Title", "txtBtnNo": p + "/Panel/No/Text", "txtBtnRate": p + "/Panel/Rate/Text",
            "txtBtnLater": p + "/Panel/Later/Text", "romanFont": "Fonts/main-bold", "hangulFont": "Fonts/hangul-bold",
            "storeUrl": STORE_URL}
    button = lambda name, y, text, op: text_button(  # noqa: E731
        name, 640, 140, rect((0.5, 0), (0.5, 0), (0, y), (640, 140)), text, A(op), sprite="IMG/UI/MENU_BUTTON", size=46)
    return node("PanelRate", [ctrl], [
        node("Blocker", [{"type": "Image", "color": [0, 0, 0, 0.55]}, {"type": "Button"}], r=stretch()),
        node("Panel", [{"type": "Image", "sprite": "IMG/UI/PANEL_TALL"}], [
            node("Title", [label("Rate", 60, font="Fonts/main-bold")], r=rect((0, 1), (1, 1), (0, -80), (-200, 100))),
            node("Close", [{"type": "Image", "color": [1, 1, 1, 0]}, {"type": "Button", "onClick": [A("closeButton")]}],
                 [node("Text", [label("×", 72, font="Fonts/main-bold")], r=stretch())],
                 r=rect((1, 1), (1, 1), (-75, -80), (110, 110))),
            node("Picture", [{"type": "Image", "sprite": "IMG/UI/RATE_STAR"}], r=rect((0.5, 1), (0.5, 1), (0, -330), (300, 300))),
            button("Rate", 460, "Rate", "goRate"),
            button("Later", 290, "Nanti", "laterRate"),
            button("No", 120, "Tidak", "noRate")],
            r=centre(900, 1100))], r=stretch(), active=False)
