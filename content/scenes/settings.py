"""The settings panel of the main menu, node "panelSetting" (component settingController): music
on or off, the language (three tick boxes), the games service's sign-in, the achievements and
credits buttons, the partner banner (Indonesian only) and the way back."""
from scenegen import *  # noqa: F401,F403

PARTNER_PAGE = "https://tavik.example/mitra"  # the partner banner's page, a setting of the scene


def settings_panel(PN, MM):
    S = PN + "/panelSetting"
    P = S + "/Panel"
    on = lambda op, arg=None: bind(S, "settingController", op, arg)  # noqa: E731

    def option(name, x, y, text, binding, w=330, font="Fonts/main"):
        return node(name, [{"type": "Image", "color": [1, 1, 1, 0]}, {"type": "Button", "onClick": [binding]}], [
            node("Check", [{"type": "Image", "sprite": "IMG/UI/CHECK_OFF"}], r=rect((0, 0.5), (0, 0.5), (46, 0), (72, 72))),
            node("Text", [label(text, 36, font=font, align="left")], r=rect((0, 0), (1, 1), (60, 0), (-100, 0)))],
            r=rect((0.5, 1), (0.5, 1), (x, y), (w, 100)))
    controller = {"type": "settingController", "title": P + "/Title", "txtSuara": P + "/SoundText",
                  "suaraOn": P + "/SoundOn/Text", "suaraOff": P + "/SoundOff/Text", "txtBahasa": P + "/LanguageText",
                  "bahasaEnglish": P + "/English/Text", "bahasaIndonesia": P + "/Indonesia/Text",
                  "txtButtonGoogle": P + "/Google/Text", "txtBtnCredits": P + "/Credits/Text",
                  "checkSoundOnImg": P + "/SoundOn/Check", "checkSoundOffImg": P + "/SoundOff/Check",
                  "checkIndoImg": P + "/Indonesia/Check", "checkEnglishImg": P + "/English/Check",
                  "checkKoreaImg": P + "/Korea/Check", "checkImg": ["IMG/UI/CHECK_OFF", "IMG/UI/CHECK_ON"],
                  "bannerZarvo": P + "/Partner", "btnAchievement": P + "/Achievements",
                  "margotFont": "Fonts/display", "titiliumFont": "Fonts/main", "hangulFont": "Fonts/hangul",
                  "googleSignInText": "Masuk", "googleSignOutText": "Keluar"}
    panel = node("Panel", [{"type": "Image", "sprite": "IMG/UI/PANEL_TALL"}], [
        node("Title", [label("Pengaturan", 56, font="Fonts/display")], r=rect((0, 1), (1, 1), (0, -78), (-80, 110))),
        node("SoundText", [label("Suara", 42, font="Fonts/main-bold")], r=rect((0, 1), (1, 1), (0, -210), (-80, 70))),
        option("SoundOn", -170, -300, "Nyalakan", on("soundOn")),
        option("SoundOff", 190, -300, "Matikan", on("soundOff")),
        node("LanguageText", [label("Bahasa", 42, font="Fonts/main-bold")], r=rect((0, 1), (1, 1), (0, -420), (-80, 70))),
        option("Indonesia", -285, -510, "Indonesia", on("changeLanguageMainMenu", "Indonesia"), w=290),
        option("English", 10, -510, "Inggris", on("changeLanguageMainMenu", "English"), w=290),
        option("Korea", 295, -510, "한국어", on("changeLanguageMainMenu", "Korea"), w=250, font="Fonts/hangul"),
        text_button("Google", 600, 130, rect((0.5, 1), (0.5, 1), (0, -670), (600, 130)), "Masuk", on("buttonGoogleClick"),
                    sprite="IMG/UI/MENU_BUTTON", size=40),
        text_button("Credits", 440, 130, rect((0.5, 1), (0.5, 1), (-90, -830), (440, 130)), "Pembuat",
                    MM("openPanelCredits"), sprite="IMG/UI/MENU_BUTTON", size=40),
        node("Achievements", [{"type": "Image", "sprite": "IMG/UI/ICON_ACHIEVEMENT"}, {"type": "Button", "onClick": [MM("showAchievement")]}],
             r=rect((0.5, 1), (0.5, 1), (250, -830), (128, 128))),
        text_button("Back", 260, 110, rect((0.5, 0), (0.5, 0), (-280, 60), (260, 110), (0.5, 0)), "‹", MM("closePanelSetting"),
                    size=60),
        text_button("Partner", 460, 110, rect((0.5, 0), (0.5, 0), (130, 60), (460, 110), (0.5, 0)), "Mitra Tavik",
                    MM("openWeb", PARTNER_PAGE), sprite="IMG/UI/MENU_BUTTON", size=36)],
        r=centre(900, 1100))
    return node("panelSetting", [controller], [blocker(0.35), panel], r=stretch(), active=False)
