"""The menus: scene "UI_MainMenu" (the scrolling school, the button column, the first-run
language choice, the status page, the new-game warning and level choice, the profile editor and
the panels that come later) and scene "UI_Register" (the registration form)."""
from scenegen import *  # noqa: F401,F403
from extras import extras_panel
from settings import settings_panel
import minor

M = "UI_MainMenu"
C = M + "/Canvas"
PN = C + "/Panels"
TEAL = [0.243, 0.612, 0.588, 1]
RED = [0.8, 0.2, 0.16, 1]
# The scene's months are Indonesian; the form puts the English ones in for an English player.
MONTHS = ["Januari", "Februari", "Maret", "April", "Mei", "Juni", "Juli", "Agustus", "September", "Oktober",
          "November", "Desember"]
MONTHS_KO = [f"{i}월" for i in range(1, 13)]


def stat_bars(base):
    """Five stat bars for a status page, routed by a StatusBarController at `base`."""
    stats = [("Kes", [0.435, 0.71, 0.541, 1]), ("Mod", [0.96, 0.72, 0.3, 1]), ("Aka", TEAL),
             ("Soc", [0.95, 0.47, 0.37, 1]), ("Mon", [0.79, 0.55, 0.37, 1])]
    bars = []
    for i, (s, col) in enumerate(stats):
        p = base + "/Bar_" + s
        bars.append(node("Bar_" + s, [{"type": "StatusBar", "_statusType": s, "_statusValue": p + "/Value",
                                        "_barImage": p + "/Fill", "ShowValueCompare": True}], [
            node("Icon", [{"type": "Image", "sprite": "IMG/UI/STAT_" + s.upper()}], r=rect((0, 0.5), (0, 0.5), (70, 0), (80, 80))),
            node("Frame", [{"type": "Image", "sprite": "IMG/UI/BAR_FRAME"}], r=rect((0, 0.5), (0, 0.5), (350, 0), (420, 52))),
            node("Fill", [{"type": "Image", "sprite": "IMG/UI/BAR_FILL", "color": col, "filled": True}],
                 r=rect((0, 0.5), (0, 0.5), (350, 0), (420, 52))),
            node("Value", [label("0/100", 36, font="Fonts/main-bold", align="right")], r=rect((1, 0.5), (1, 0.5), (-80, 0), (160, 60)))],
            r=rect((0, 1), (1, 1), (0, -45 - i * 100), (0, 90), (0.5, 1))))
    return bars


def registration_form(path, controller_node, profile):
    """The registration form; in the main menu it is the profile editor on the node at `path`."""
    ctrl = "MenuRegisterController"
    F = path + "/Form"
    submit = "updateRegister" if profile else "SaveRegister"
    back = "closeRegister" if profile else "backToMainMenu"
    L = lambda text, size=38, **kw: label(text, size, **kw)  # noqa: E731
    left = lambda y, w=360, h=70: rect((0, 1), (0, 1), (70, y), (w, h), (0, 1))  # noqa: E731
    value = lambda y, w=560, h=90: rect((0, 1), (0, 1), (380, y), (w, h), (0, 1))  # noqa: E731
    fields = {
        "type": ctrl,
        "_playerName": F + "/NameInput", "_ErrorField": F + "/Error",
        "regNoLabel": F + "/RegNoLabel", "regNoText": F + "/RegNo", "nameLabel": F + "/NameLabel",
        "genreLabel": F + "/GenreLabel", "birthMonth": F + "/BirthMonthLabel", "SMALabel": F + "/School/SMA",
        "schoolName": F + "/School/Name", "RegFormLabel": F + "/Title", "maleGUI": F + "/Male/Text",
        "femaleGUI": F + "/Female/Text", "submitBtn": F + "/Submit/Text", "backBtn": F + "/Back/Text",
        "imgFoto": F + "/Photo", "imgCircle": [F + "/Male/Mark", F + "/Female/Mark"],
        "pasPhoto": ["IMG/UI/PORTRAIT_COWOK", "IMG/UI/PORTRAIT_CEWEK"],
        "birthMonthDropDown": F + "/Month", "birthMonthDropDownKorea": F + "/MonthKorea",
        "romanFont": "Fonts/main", "hangulFont": "Fonts/hangul"}
    gender = lambda name, g, x: node(name, [  # noqa: E731
        {"type": "Image", "color": [1, 1, 1, 0]}, {"type": "Button", "onClick": [bind(controller_node, ctrl, "changeGender", g)]}], [
        node("Radio", [{"type": "Image", "sprite": "IMG/UI/RADIO_OFF"}], r=rect((0, 0.5), (0, 0.5), (36, 0), (72, 72))),
        node("Mark", [{"type": "Image", "sprite": "IMG/UI/RADIO_ON"}], r=rect((0, 0.5), (0, 0.5), (36, 0), (72, 72)), active=g == 1),
        node("Text", [L("Laki-laki" if g else "Perempuan", 36, align="left")], r=rect((0, 0), (1, 1), (45, 0), (-90, 0)))],
        r=rect((0, 1), (0, 1), (x, -880), (300, 90), (0, 1)))
    dropdown = lambda name, options, active: node(name, [  # noqa: E731
        {"type": "Image", "sprite": "IMG/UI/DROPDOWN_BOX"},
        {"type": "Dropdown", "options": options, "font": "Fonts/main", "fontSize": 36,
         "onValueChanged": [bind(controller_node, ctrl, "setBirthMonth")]}], r=value(-1000), active=active)
    form = node("Form", [{"type": "Image", "sprite": "IMG/UI/FORM_CARD"}], [
        node("Title", [L("Formulir Pendaftaran", 50, font="Fonts/main-bold")], r=rect((0, 1), (1, 1), (0, -90), (-120, 90))),
        node("Photo", [{"type": "Image", "sprite": "IMG/UI/PORTRAIT_COWOK"}], r=rect((1, 1), (1, 1), (-70, -180), (240, 304), (1, 1))),
        node("RegNoLabel", [L("No. Reg :", align="left")], r=rect((0, 1), (0, 1), (230, -230), (420, 60), (0, 1))),
        node("RegNo", [L("000000", 30, align="left", font="Fonts/main-bold")], r=rect((0, 1), (0, 1), (230, -300), (440, 100), (0, 1))),
        node("NameLabel", [L("Nama :", align="left")], r=left(-520)),
        node("NameInput", [{"type": "Image", "sprite": "IMG/UI/INPUT_BOX"},
                           {"type": "InputField", "characterLimit": 16, "font": "Fonts/main", "fontSize": 40,
                            "textColor": INK}], r=value(-600, 470, 100)),
        text_button("RandomName", 100, 100, rect((0, 1), (0, 1), (870, -600), (100, 100), (0, 1)), "?",
                    bind(controller_node, ctrl, "randomName"), size=48),
        node("Error", [L("", 34, color=RED, align="left")], r=rect((0, 1), (0, 1), (380, -705), (590, 60), (0, 1))),
        node("GenreLabel", [L("Jenis Kelamin :", align="left")], r=left(-800)),
        gender("Male", 1, 380), gender("Female", 0, 660),
        node("BirthMonthLabel", [L("Bulan lahir :", align="left")], r=left(-1010)),
        dropdown("Month", MONTHS, True), dropdown("MonthKorea", MONTHS_KO, False),
        node("School", None, [
            node("SMA", [L("SMA", 38, font="Fonts/main-bold", align="right")], r=rect((0, 0), (0.5, 1), (-10, 0), (-20, 0))),
            node("Name", [L("Munho", 34, align="left")], r=rect((0.5, 0), (1, 1), (10, 0), (-20, 0)))],
            r=rect((0, 1), (1, 1), (0, -1180), (-100, 90), (0.5, 1))),
        text_button("Submit", 420, 130, rect((0.5, 0), (0.5, 0), (-220, 90), (400, 130)), "Kirim Data",
                    bind(controller_node, ctrl, submit), keys=["Enter"]),
        text_button("Back", 420, 130, rect((0.5, 0), (0.5, 0), (220, 90), (400, 130)), "Batal",
                    bind(controller_node, ctrl, back))],
        r=centre(1000, 1600))
    return fields, form


def main_menu():
    menu_ctrl = {"type": "MainMenuController", "_continueButton": PN + "/panelMainMenu/Continue",
                 "bgScroll": M + "/Stage/bgScroll", "canvasMain": C, "panelMainMenu": PN + "/panelMainMenu",
                 "panelNewGame": PN + "/panelNewGame", "panelLanguage": PN + "/panelLanguage",
                 "panelExtras": PN + "/panelExtras", "panelProfile": PN + "/panelProfile",
                 "panelWarningNew": PN + "/panelWarningNew", "panelStatus": PN + "/panelStatus",
                 "panelSetting": PN + "/panelSetting", "panelCredits": PN + "/panelCredits",
                 "panelMoreGames": PN + "/panelMoreGames", "panelClose": PN + "/panelClose",
                 "imgLoading": C + "/Veil", "btnProfile": PN + "/panelMainMenu/Profile",
                 "btnAchievement": PN + "/panelMainMenu/Achievements", "faderImage": C + "/Fader"}
    MM = lambda op, arg=None: bind(M, "MainMenuController", op, arg)  # noqa: E731
    stage = node("Stage", [{"type": "Camera", "orthographicSize": 9.6, "background": [1, 0.957, 0.886]}], [
        node("bgScroll", None, [
            node("Picture", [{"type": "LayerRenderer", "picture": "IMG/UI/MENU_BACKGROUND", "pixelsPerUnit": 100,
                              "color": [1, 1, 1, 1]}], r={"position": [0, -2, 0]})],
             r={"position": [0, -6, 0]})])
    col = PN + "/panelMainMenu"
    column = [("Continue", "Melanjutkan", MM("openPanelContinueGame")), ("NewGame", "Mulai Baru", MM("NewGame")),
              ("Extra", "Extra", MM("openPanelExtras")), ("MoreGames", "Games Lainnya", MM("openPanelMoreGames")),
              ("Exit", "Keluar", MM("openPanelCloseGames"))]
    buttons = [text_button(n, 640, 140, rect((0.5, 0.5), (0.5, 0.5), (0, -60 - i * 160), (640, 140)), t, b,
                           sprite="IMG/UI/MENU_BUTTON", size=46) for i, (n, t, b) in enumerate(column)]
    icon = lambda name, sprite, x, op: node(name, [{"type": "Image", "sprite": sprite},  # noqa: E731
                                                   {"type": "Button", "onClick": [MM(op)]}],
                                             r=rect((0.5, 0), (0.5, 0), (x, 110), (128, 128)))
    panel_main = node("panelMainMenu", [{"type": "panelMainMenuController", "txtContinue": col + "/Continue/Text",
                                         "txtNewGame": col + "/NewGame/Text", "txtGallery": col + "/Extra/Text",
                                         "txtMoreGames": col + "/MoreGames/Text", "txtExit": col + "/Exit/Text",
                                         "romanFont": "Fonts/main-bold", "hangulFont": "Fonts/hangul-bold"}],
                      buttons + [icon("Profile", "IMG/UI/ICON_PROFILE", -200, "openPanelProfile"),
                                 icon("Achievements", "IMG/UI/ICON_ACHIEVEMENT", 0, "showAchievement"),
                                 icon("Settings", "IMG/UI/ICON_SETTINGS", 200, "openPanelSetting")],
                      r=stretch(), active=False)
    flag = lambda name, sprite, text, lang, y: node(name, [  # noqa: E731
        {"type": "Image", "color": [1, 1, 1, 0]}, {"type": "Button", "onClick": [MM("ChangeLanguage", lang)]}], [
        node("Flag", [{"type": "Image", "sprite": sprite}], r=rect((0, 0.5), (0, 0.5), (140, 0), (180, 120))),
        node("Text", [label(text, 46, font="Fonts/main-bold", align="left")], r=rect((0, 0), (1, 1), (130, 0), (-260, 0)))],
        r=rect((0.5, 1), (0.5, 1), (0, y), (700, 140)))
    language = node("panelLanguage", [{"type": "panelBahasaController", "txtJudul": PN + "/panelLanguage/Panel/Title"}], [
        blocker(0.35),
        node("Panel", [{"type": "Image", "sprite": "IMG/UI/PANEL"}], [
            node("Title", [label("Bahasa · Language · 언어", 44, font="Fonts/main-bold")], r=rect((0, 1), (1, 1), (0, -60), (-60, 100))),
            flag("Indonesia", "IMG/UI/FLAG_ID", "Bahasa Indonesia", "Indonesia", -210),
            flag("English", "IMG/UI/FLAG_EN", "English", "English", -360),
            flag("Korea", "IMG/UI/FLAG_KO", "한국어", "Korea", -510)], r=centre(900, 640))],
        r=stretch(), active=False)
    st = PN + "/panelStatus"
    status = node("panelStatus", [{
        "type": "StatusMenuController", "characterImage": st + "/Card/Photo", "statusText": st + "/Card/Title",
        "btnGoText": st + "/Card/Go/Text", "_playerID": st + "/Card/PlayerID", "_playerName": st + "/Card/Name",
        "_daySemester": st + "/Card/Day", "_statusController": st + "/Card/Bars",
        "asmaraStat": st + "/Card/Captions/Mod", "keuanganStat": st + "/Card/Captions/Mon",
        "kesehatanStat": st + "/Card/Captions/Kes", "akademisStat": st + "/Card/Captions/Aka",
        "sosialStat": st + "/Card/Captions/Soc", "romanFont": "Fonts/main", "hangulFont": "Fonts/hangul"}], [
        node("Card", [{"type": "Image", "sprite": "IMG/UI/STATUS_CARD"}], [
            node("Title", [label("STATUS", 60, font="Fonts/main-bold")], r=rect((0, 1), (1, 1), (0, -80), (-80, 100))),
            node("Photo", [{"type": "Image", "sprite": "IMG/UI/PORTRAIT_COWOK"}], r=rect((0, 1), (0, 1), (60, -200), (300, 380), (0, 1))),
            node("PlayerID", [label("ID 000000", 34, align="left")], r=rect((0, 1), (0, 1), (400, -220), (500, 60), (0, 1))),
            node("Name", [label("", 56, font="Fonts/main-bold", align="left")], r=rect((0, 1), (0, 1), (400, -300), (520, 90), (0, 1))),
            node("Day", [label("", 40, align="left")], r=rect((0, 1), (0, 1), (400, -410), (520, 70), (0, 1))),
            node("Bars", [{"type": "StatusBarController", "_bars": [st + "/Card/Bars/Bar_" + s for s in ("Kes", "Mod", "Aka", "Soc", "Mon")]}],
                 stat_bars(st + "/Card/Bars"), r=rect((0, 1), (1, 1), (0, -590), (-100, 520), (0, 1))),
            node("Captions", None, [node(s, [label("", 28, align="left")], r=rect((0, 1), (0, 1), (140, -20 - i * 100), (220, 40), (0, 1)))
                                    for i, s in enumerate(("Kes", "Mod", "Aka", "Soc", "Mon"))],
                 r=rect((0, 1), (1, 1), (0, -590), (-100, 520), (0, 1))),
            text_button("Back", 400, 130, rect((0.5, 0), (0.5, 0), (-220, 70), (400, 130)), "‹", MM("closePanelContinueGame"), size=60),
            text_button("Go", 400, 130, rect((0.5, 0), (0.5, 0), (220, 70), (400, 130)), "Mulai!", MM("ContinueGame"), keys=["Enter"])],
            r=centre(960, 1300))], r=stretch(), active=False)
    wn = PN + "/panelWarningNew"
    warning = node("panelWarningNew", [{"type": "panelWarningController", "txtJudul": wn + "/Panel/Title",
                                        "txtDesc": wn + "/Panel/Text", "txtOk": wn + "/Panel/Ok/Text",
                                        "txtCancel": wn + "/Panel/Cancel/Text", "margotFont": "Fonts/display",
                                        "titiliumFont": "Fonts/main", "hangulFont": "Fonts/hangul"}], [
        blocker(),
        node("Panel", [{"type": "Image", "sprite": "IMG/UI/PANEL"}], [
            node("Title", [label("PERINGATAN!!", 56, font="Fonts/display")], r=rect((0, 1), (1, 1), (0, -60), (-80, 100))),
            node("Text", [label("", 40)], r=rect((0, 0), (1, 1), (0, 50), (-100, -300))),
            text_button("Cancel", 380, 130, rect((0.5, 0), (0.5, 0), (-210, 70), (380, 130)), "Batalkan",
                        bind(wn, "panelWarningController", "close")),
            text_button("Ok", 380, 130, rect((0.5, 0), (0.5, 0), (210, 70), (380, 130)), "Mengerti", MM("warningNewYes"))],
            r=centre(900, 640))], r=stretch(), active=False)
    ng = PN + "/panelNewGame"
    level = node("panelNewGame", [{"type": "panelNewGameController", "txtJudul": ng + "/Panel/Title",
                                   "txtCeritaUtama": ng + "/Panel/Main/Text", "txtCeritaTambahan": ng + "/Panel/Extra/Text"}], [
        blocker(),
        node("Panel", [{"type": "Image", "sprite": "IMG/UI/PANEL"}], [
            node("Title", [label("PILIH LEVEL", 56, font="Fonts/display")], r=rect((0, 1), (1, 1), (0, -60), (-80, 100))),
            text_button("Main", 640, 140, rect((0.5, 0.5), (0.5, 0.5), (0, 20), (640, 140)), "Cerita Utama", MM("NewGame"),
                        sprite="IMG/UI/MENU_BUTTON"),
            text_button("Extra", 640, 140, rect((0.5, 0.5), (0.5, 0.5), (0, -150), (640, 140)), "Cerita Tambahan",
                        MM("NewGameCheat", 7), sprite="IMG/UI/MENU_BUTTON")],
            r=centre(900, 640))], r=stretch(), active=False)
    profile_fields, profile_form = registration_form(PN + "/panelProfile", PN + "/panelProfile", True)
    profile = node("panelProfile", [profile_fields], [blocker(0.35), profile_form], r=stretch(), active=False)
    panels = node("Panels", None, [
        panel_main, status, warning, level, profile,
        extras_panel(PN + "/panelExtras"), settings_panel(PN, MM), minor.more_games_panel(PN, M),
        minor.credits_panel(PN, M), minor.exit_panel(PN, M),
        language], r=stretch())
    canvas = node("Canvas", [{"type": "Canvas", "sortOrder": 1}], [
        node("Veil", [{"type": "Image", "color": [1, 0.957, 0.886, 0.25], "raycastTarget": False}], r=stretch()),
        node("Title", [{"type": "Image", "sprite": "IMG/UI/MENU_TITLE", "raycastTarget": False}], [
            node("Word", [label("Tavik", 150, color=[0.949, 0.471, 0.369, 1], font="Fonts/display")], r=stretch((0, 20), (0, 0)))],
             r=rect((0.5, 1), (0.5, 1), (0, -300), (900, 360))),
        panels,
        node("Fader", [{"type": "Image", "color": [0.29, 0.19, 0.17, 0]}], r=stretch(), active=False),
        node("debugText", [label("", 24, color=[0.29, 0.19, 0.17, 0.6], align="left")], r=rect((0, 0), (0, 0), (20, 10), (400, 40), (0, 0)),
             active=False)],
        r=stretch(), active=False)
    root = node(M, [menu_ctrl, {"type": "TapArea", "size": [10.8, 19.2]},
                    {"type": "Animator", "controller": {"layer": "Base", "defaultState": "UI_MainMenu_Default",
                                                        "states": [{"name": "UI_MainMenu_Default", "length": 0}]}}],
                [stage, canvas], active=False)
    write("UI_MainMenu", [root])


def register():
    fields, form = registration_form("Root", "Root", False)
    root = node("Root", [{"type": "Canvas", "sortOrder": 1}, fields], [
        node("Backdrop", [{"type": "Image", "sprite": "IMG/BG/CLASSROOM"}], r=stretch()),
        node("Veil", [{"type": "Image", "color": [0.29, 0.19, 0.17, 0.35]}], r=stretch()),
        form], active=False)
    write("UI_Register", [root])


if __name__ == "__main__":
    main_menu()
    register()
