"""The small panels of the main menu: the exit confirmation ("panelClose"), the other games and
the news line ("panelMoreGames"), and the credits roll ("panelCredits"). Each takes the path of
the panels' parent and the main menu's node."""
from scenegen import *  # noqa: F401,F403

TEAL = [0.243, 0.612, 0.588, 1]
CORAL = [0.949, 0.471, 0.369, 1]

# The other games: (button name, caption, address). Addresses are http or https only; the
# device refuses any other kind.
GAMES = [("Game1", "Tavik Kampus", "https://tavik.example/games/kampus"),
         ("Game2", "Tavik Liburan", "https://tavik.example/games/liburan"),
         ("AllGames", "Semua games", "https://tavik.example/games")]
NEWS_URL = "https://tavik.example/news.txt"

FONTS = {"romanFont": "Fonts/main-bold", "hangulFont": "Fonts/hangul-bold"}


def exit_panel(parent, menu):
    p = parent + "/panelClose"
    MM = lambda op: bind(menu, "MainMenuController", op)  # noqa: E731
    ctrl = dict({"type": "panelExitController", "txtTitle": p + "/Panel/Title", "txtText": p + "/Panel/Text",
                 "txtBtnCancel": p + "/Panel/Cancel/Text", "txtBtnExit": p + "/Panel/Exit/Text",
                 "mainMenuController": menu}, **FONTS)
    return node("panelClose", [ctrl], [
        blocker(0.6),
        node("Panel", [{"type": "Image", "sprite": "IMG/UI/PANEL"}], [
            node("Title", [label("Keluar", 56, font="Fonts/main-bold")], r=rect((0, 1), (1, 1), (0, -60), (-80, 100))),
            node("Text", [label("Apa anda ingin kembali ke kehidupan Tavik lagi ?", 42)],
                 r=rect((0, 0), (1, 1), (0, 50), (-120, -300))),
            text_button("Cancel", 380, 130, rect((0.5, 0), (0.5, 0), (-210, 70), (380, 130)), "Cancel",
                        MM("closePanelCloseGames")),
            text_button("Exit", 380, 130, rect((0.5, 0), (0.5, 0), (210, 70), (380, 130)), "Keluar",
                        bind(p, "panelExitController", "exitNow"))],
            r=centre(900, 640))], r=stretch(), active=False)


def more_games_panel(parent, menu):
    p = parent + "/panelMoreGames"
    MM = lambda op: bind(menu, "MainMenuController", op)  # noqa: E731
    ctrl = dict({"type": "panelMoreGamesController", "txtJudul": p + "/Panel/Title",
                 "txtAllGames": p + "/Panel/AllGames/Text", "txtCredits": p + "/Panel/Credits/Text",
                 "txtNews": p + "/Panel/News", "mainMenuController": menu}, **FONTS)
    games = [text_button(name, 640, 140, rect((0.5, 1), (0.5, 1), (0, -250 - i * 170), (640, 140)), caption,
                         bind(p, "panelMoreGamesController", "clickGames", url), sprite="IMG/UI/MENU_BUTTON", size=44)
             for i, (name, caption, url) in enumerate(GAMES)]
    news = node("News", [label("Selamat bermain di Tavik!", 36, color=TEAL), {"type": "NewsUpdate", "url": NEWS_URL}],
                r=rect((0, 1), (1, 1), (0, -840), (-120, 150)))
    return node("panelMoreGames", [ctrl], [
        blocker(0.6),
        node("Panel", [{"type": "Image", "sprite": "IMG/UI/PANEL_TALL"}], [
            node("Title", [label("GAMES LAINNYA", 56, font="Fonts/main-bold")], r=rect((0, 1), (1, 1), (0, -80), (-80, 100)))]
            + games + [news,
                       text_button("Back", 380, 130, rect((0.5, 0), (0.5, 0), (-210, 80), (380, 130)), "‹",
                                   MM("closePanelMoreGames"), size=60),
                       text_button("Credits", 380, 130, rect((0.5, 0), (0.5, 0), (210, 80), (380, 130)), "Kredit",
                                   MM("openPanelCredits"), size=40)],
            r=centre(900, 1100))], r=stretch(), active=False)


# The people and the tools behind the game: (heading, lines). Licences as their projects name them.
CREDITS = [
    ("Cerita · Story", ["the Tavik team"]),
    ("Program · Code", ["the Tavik team"]),
    ("Gambar · Pictures", ["the Tavik team, in flat vector art"]),
    ("Musik dan suara · Music and sound", ["the Tavik team, on our own synthesiser"]),
    ("Terjemahan · Translation", ["English, 한국어: the Tavik team"]),
    ("Uji coba · Testing", ["the Tavik team"]),
    ("Pustaka · Libraries", ["SDL2 — zlib License", "SDL2_image — zlib License", "SDL2_ttf — zlib License",
                             "SDL2_mixer — zlib License", "libcurl — curl License", "SQLite — public domain",
                             "JSON for Modern C++ (nlohmann/json) — MIT License",
                             "FreeType — FreeType License", "HarfBuzz — MIT License", "libpng — libpng License",
                             "libogg, libvorbis — BSD 3-Clause License", "zlib — zlib License"]),
    ("Huruf · Fonts", ["Open Sans — Apache License 2.0", "Nanum Gothic — SIL Open Font License 1.1",
                       "Comfortaa — SIL Open Font License 1.1", "Lato — SIL Open Font License 1.1",
                       "Roboto Condensed — Apache License 2.0", "Teks lisensi · Licence texts: Fonts/licenses"]),
]
CREDITS_SECONDS = 60


def credits_roll():
    rows, y = [], 0

    def row(name, comp, h):
        nonlocal y
        rows.append(node(name, [comp], r=rect((0, 1), (1, 1), (0, -y), (-100, h), (0.5, 1))))
        y += h

    row("Name", label("Tavik", 150, color=CORAL, font="Fonts/display"), 220)
    row("Tagline", label("Sebuah kisah sekolah · A school-life story", 38), 140)
    for i, (heading, lines) in enumerate(CREDITS):
        y += 60
        row(f"Heading{i}", label(heading, 44, color=TEAL, font="Fonts/main-bold"), 80)
        for k, line in enumerate(lines):
            font = "Fonts/hangul" if any(ord(c) >= 0x1100 for c in line) else "Fonts/main"
            row(f"Line{i}_{k}", label(line, 38, font=font), 64)
    y += 160
    row("Thanks", label("Terima kasih sudah bermain! · Thanks for playing!", 36, font="Fonts/main-bold"), 120)
    height = y
    start = 1100  # the name is on screen from the first moment
    travel = height + 1920
    anim = {"type": "Animator", "controller": {"layer": "Base", "defaultState": "Idle", "states": [
        {"name": "Idle", "length": 0},
        {"name": "scrollingAnimation", "length": CREDITS_SECONDS,
         "tracks": [{"node": "", "property": "position", "keys": [[0, [0, start]], [CREDITS_SECONDS, [0, travel]]]}]}]}}
    return node("Roll", [anim, {"type": "creditsAnimationController"}], rows,
                r=rect((0.5, 0), (0.5, 0), (0, start), (1080, height), (0.5, 1)))


def credits_panel(parent, menu):
    p = parent + "/panelCredits"
    return node("panelCredits", [{"type": "panelCreditsController", "txtJudul": p + "/TitleBand/Title"}], [
        node("Backdrop", [{"type": "Image", "color": [1, 0.957, 0.886, 1]}], r=stretch()),
        credits_roll(),
        node("TitleBand", [{"type": "Image", "color": [1, 0.824, 0.69, 1], "raycastTarget": False}], [
            node("Title", [label("KREDIT", 60, font="Fonts/display", color=[0.29, 0.19, 0.17, 1])], r=stretch())],
            r=rect((0, 1), (1, 1), (0, 0), (0, 180), (0.5, 1))),
        node("TapArea", [{"type": "Image", "color": [1, 1, 1, 0]},
                         {"type": "Button", "onClick": [bind(p, "panelCreditsController", "skip")]}], r=stretch())],
        r=stretch(), active=False)
