"""The parts of "UI_InGameMenu" around a run's end and the pause: the pause menu, the exam and
next-semester sequence, the result screen with its tables, the second chance's advert panel and
its singletons, and the states of the in-game menu's own animation controller."""
from scenegen import *  # noqa: F401,F403

UI = "UI_InGameMenu"
M = UI + "/InGameMenu"
MENU = "InGameMenuController"
RED = [0.8, 0.2, 0.16, 1]
TEAL = [0.243, 0.612, 0.588, 1]
DIM = [0, 0, 0, 0.6]


def menu_op(op, arg=None):
    return bind(M, MENU, op, arg)


def play(state):
    """A binding that plays a state of the in-game menu's animation controller."""
    return bind(M, "AnimatorReference", "Play", state)


def fonts(**extra):
    return dict({"romanFont": "Fonts/main", "hangulFont": "Fonts/hangul"}, **extra)


# ---- the pause menu ----
def pause_panel():
    path = M + "/PanelPause/Panel/Content"

    def option(name, x, text, op):
        return node(name, [{"type": "Image", "color": [1, 1, 1, 0]}, {"type": "Button", "onClick": [menu_op(op)]}], [
            node("Check", [{"type": "Image", "sprite": "IMG/UI/CHECK_ON"}], r=rect((0, 0.5), (0, 0.5), (46, 0), (72, 72))),
            node("Text", [label(text, 40, font="Fonts/main-bold", align="left")], r=rect((0, 0), (1, 1), (60, 0), (-100, 0)))],
            r=rect((0.5, 1), (0.5, 1), (x, -400), (330, 100)))
    content = node("Content", [dict({"type": "panelInGameSettingController",
                                     "titleText": path + "/Title", "suaraText": path + "/SoundText",
                                     "btnSoundOn": path + "/SoundOn/Text", "btnSoundOff": path + "/SoundOff/Text",
                                     "btnContinue": path + "/Continue/Text", "btnMenu": path + "/MainMenu/Text",
                                     "btnShare": path + "/Share/Text",
                                     "btnZarvo": ""}, **fonts())], [
        node("Title", [label("PENGATURAN", 56, font="Fonts/main-bold")], r=rect((0, 1), (1, 1), (0, -78), (-80, 110))),
        node("SoundText", [label("Suara", 44, font="Fonts/main-bold")], r=rect((0, 1), (1, 1), (0, -270), (-80, 80))),
        option("SoundOn", -170, "Nyalakan", "soundOn"),
        option("SoundOff", 190, "Matikan", "soundOff"),
        text_button("Continue", 600, 140, rect((0.5, 1), (0.5, 1), (0, -600), (600, 140)), "Lanjutkan",
                    play("Base.UI_InGameMenu_Default"), keys=["Enter"]),
        text_button("Share", 600, 140, rect((0.5, 1), (0.5, 1), (0, -770), (600, 140)), "Bagikan",
                    menu_op("share")),
        text_button("MainMenu", 600, 140, rect((0.5, 1), (0.5, 1), (0, -940), (600, 140)), "Menu Utama",
                    menu_op("MainMenu"))], r=stretch())
    return node("PanelPause", None, [blocker(0.55),
                                     node("Panel", [{"type": "Image", "sprite": "IMG/UI/PANEL_TALL"}], [content],
                                          r=centre(900, 1100))], r=stretch(), active=False)


# ---- the result screen ----
CAUSES = {
    "MIN_MOD": ("Suasana hatimu jatuh terlalu dalam dan kamu tidak sanggup lagi ke sekolah. Sesekali pilih yang membuatmu senang.",
                "Your mood sank so low that you could not face school any more. Now and then, choose what makes you happy.",
                "기분이 너무 가라앉아 더는 학교에 갈 수 없었습니다. 가끔은 즐거운 쪽을 고르세요."),
    "MAX_MOD": ("Kamu terlalu girang sampai lupa daratan. Tetap senang, tapi jangan lupa serius saat perlu.",
                "You got so giddy that you lost your feet. Stay cheerful, but be serious when it counts.",
                "너무 들뜬 나머지 정신을 놓고 말았습니다. 즐거워도 필요할 땐 진지해지세요."),
    "MIN_KES": ("Kamu jatuh sakit dan harus berhenti sekolah. Jaga makan, tidur, dan jangan memaksakan diri.",
                "You fell ill and had to leave school. Eat, sleep and do not push yourself too hard.",
                "병이 나서 학교를 그만둬야 했습니다. 잘 먹고 잘 자고, 무리하지 마세요."),
    "MAX_KES": ("Kamu terlalu sibuk berolahraga sampai lupa yang lain. Seimbangkan latihan dengan istirahat dan belajar.",
                "You trained so hard that nothing else was left. Balance exercise with rest and study.",
                "운동에만 매달리다 다른 것을 모두 잊었습니다. 운동과 휴식, 공부의 균형을 맞추세요."),
    "MIN_MON": ("Uangmu habis sampai tidak bisa membayar sekolah. Belanjalah secukupnya dan terima kerja sampingan.",
                "You ran out of money and could not pay for school. Spend with care and take a side job.",
                "돈이 바닥나 학비를 낼 수 없었습니다. 아껴 쓰고 아르바이트도 해 보세요."),
    "MAX_MON": ("Kamu terlalu sibuk mengejar uang sampai sekolah terlupakan. Uang bukan segalanya: sisihkan waktu untuk hal lain.",
                "You chased money so hard that school was forgotten. Money is not everything: make time for the rest.",
                "돈만 좇다가 학교를 잊었습니다. 돈이 전부는 아니니 다른 일에도 시간을 내세요."),
    "MIN_SOC": ("Kamu menyendiri sampai tidak punya teman sama sekali. Sesekali ikutlah bermain bersama teman.",
                "You kept to yourself until you had no friends at all. Join your friends now and then.",
                "혼자 지내다 친구가 하나도 남지 않았습니다. 가끔은 친구들과 어울리세요."),
    "MAX_SOC": ("Kamu terlalu sering bergaul sampai tidak punya waktu untuk dirimu sendiri. Belajarlah berkata tidak.",
                "You went out with friends so often that no time was left for you. Learn to say no.",
                "친구들과 너무 어울려 자신을 위한 시간이 없었습니다. 거절하는 법도 배우세요."),
    "LOW_AKA": ("Nilai akademismu tidak cukup untuk lulus ujian. Belajarlah: akademis harus di atas 75 di akhir semester.",
                "Your academics were not enough to pass the exam. Study: they must be above 75 at the end of a semester.",
                "학업 점수가 모자라 시험에 떨어졌습니다. 학기 말에는 학업이 75점을 넘어야 합니다."),
    "ENDING": ("Masa SMA-mu sudah selesai. Mulai lagi untuk menjalani kisah yang lain.",
               "Your high-school years are over. Start again to live another story.",
               "고등학교 생활이 끝났습니다. 다시 시작해 다른 이야기를 살아 보세요."),
    "TINGGAL_KELAS": ("Kamu tinggal kelas dan harus mengulang tahun ini. Jaga semua statusmu agar bisa naik kelas.",
                      "You were held back and must repeat the year. Keep every stat in its band to move up.",
                      "유급되어 한 해를 다시 다녀야 합니다. 모든 상태를 지켜야 진급할 수 있습니다."),
}
# LOW_AKA also when academics fell to 0 in the middle of a semester: no exam was sat then.
ACADEMICS_ZERO = ("Nilai akademismu jatuh sampai 0 dan kamu harus berhenti sebelum semester selesai. Belajarlah sedikit setiap hari.",
                  "Your academics fell to 0 and you had to leave before the semester was over. Study a little every day.",
                  "학업 점수가 0까지 떨어져 학기가 끝나기 전에 학교를 그만둬야 했습니다. 매일 조금씩 공부하세요.")
ENDINGS = {
    "Mita": ("Mita menggenggam tanganmu di hari kelulusan. Kalian melangkah bersama ke babak berikutnya.",
             "Mita holds your hand on graduation day. You walk on to the next chapter together.",
             "졸업식 날 미타가 손을 잡아 줍니다. 두 사람은 함께 다음 장으로 걸어갑니다."),
    "Lena": ("Lena tersenyum di bawah guguran bunga. Janji kecil kalian akhirnya terpenuhi.",
             "Lena smiles under the falling blossoms. Your small promise has come true at last.",
             "레나가 흩날리는 꽃잎 아래에서 웃습니다. 두 사람의 작은 약속이 마침내 이루어졌습니다."),
    "Agnes": ("Agnes menunggumu di gerbang sekolah. Mulai hari ini, kalian menulis cerita baru berdua.",
              "Agnes waits for you at the school gate. From today you write a new story together.",
              "아그네스가 교문에서 기다립니다. 오늘부터 두 사람은 새로운 이야기를 씁니다."),
    "Rika": ("Rika menantangmu lomba lari terakhir, lalu tertawa di pelukanmu. Kalian tim terbaik.",
             "Rika challenges you to one last race, then laughs in your arms. You are the best team.",
             "리카가 마지막 달리기 시합을 걸고는 품에 안겨 웃습니다. 두 사람은 최고의 팀입니다."),
    "Jomblo": ("Kamu lulus tanpa pacar, tapi dengan sahabat terbaik. Masa SMA-mu tetap luar biasa.",
               "You graduate without a sweetheart, but with the best of friends. Your school years were still wonderful.",
               "연인은 없지만 최고의 친구들과 함께 졸업합니다. 그래도 멋진 고등학교 시절이었습니다."),
}


def result_panel():
    gp = M + "/GameOverPanel"
    pp = gp + "/Panel"
    rows = [{"Condition": c, "ImageName": "RESULT_" + c, "Text": t[0], "engText": t[1], "korText": t[2]}
            for c, t in CAUSES.items()]
    wins = [{"Condition": w, "ImageName": "WIN_" + w.upper(), "Text": t[0], "engText": t[1], "korText": t[2]}
            for w, t in ENDINGS.items()]
    controller = dict({"type": "GameOverController", "_gameOverDatas": rows, "_gamewinDatas": wins,
                       "academicsZeroText": ACADEMICS_ZERO[0], "academicsZeroEngText": ACADEMICS_ZERO[1],
                       "academicsZeroKorText": ACADEMICS_ZERO[2],
                       "_resultImage": pp + "/Picture", "_gameoverfaderImage": gp + "/Fader",
                       "_gameOverText": pp + "/Headline", "_resultText": pp + "/ResultText", "winText": pp + "/WinText",
                       "_gameOverAtlas": "IMG/UI/",
                       "txtBtnRetry": pp + "/Retry/Text", "txtBtn2ndChance": pp + "/SecondChance/Text",
                       "txtMainMenu": pp + "/MainMenu/Text", "txtShare": pp + "/Share/Text",
                       "btn2ndChance": pp + "/SecondChance", "giveUp": gp + "/GiveUp"}, **fonts())
    text = lambda name, active=True: node(name, [label("", 40, valign="top")],
                                          r=rect((0, 1), (1, 1), (0, -770), (-130, 360), (0.5, 1)), active=active)
    small = lambda name, x, y, caption, binding, active=True: text_button(
        name, 440, 130, rect((0.5, 0), (0.5, 0), (x, y), (440, 130), (0.5, 0)), caption, binding, size=32, active=active,
        sprite="IMG/UI/MENU_BUTTON")
    panel = node("Panel", [{"type": "Image", "sprite": "IMG/UI/RESULT_PANEL"}], [
        node("Headline", [label("GAME OVER", 72, color=INK, font="Fonts/main-bold")],
             r=rect((0, 1), (1, 1), (0, -76), (-80, 120))),
        node("Heart", [{"type": "Image", "sprite": "IMG/UI/HEART_FULL"}], r=rect((0.5, 1), (0.5, 1), (0, -76), (110, 110)),
             active=False),
        node("Picture", [{"type": "Image", "sprite": "IMG/UI/RESULT_GENERIC"}],
             r=rect((0.5, 1), (0.5, 1), (0, -186), (720, 540), (0.5, 1))),
        text("ResultText"), text("WinText", active=False),
        small("Retry", -230, 200, "Ulang dari awal", bind(gp, "GameOverController", "RestartGame")),
        small("SecondChance", 230, 200, "Kesempatan kedua", menu_op("secondChance")),
        small("MainMenu", -230, 50, "Menu Utama", menu_op("disableContinueToMainMenu")),
        small("Share", 230, 50, "Bagikan", menu_op("shareGameOver"))], r=centre(960, 1560))
    return node("GameOverPanel", [controller], [
        node("Fader", [{"type": "Image", "color": DIM}, {"type": "Button"}], r=stretch()), panel, give_up_question(gp)],
        r=stretch(), active=False)


def give_up_question(gp):
    """The question the back key asks on the result screen before the run is given up."""
    q = gp + "/GiveUp"
    return node("GiveUp", [dict({"type": "GiveUpConfirm", "txtQuestion": q + "/Panel/Question",
                                 "txtText": q + "/Panel/Text",
                                 "txtYes": q + "/Panel/Yes/Text", "txtNo": q + "/Panel/No/Text"}, **fonts()),
                           {"type": "BackKeyPanel"}], [
        blocker(0.45),
        node("Panel", [{"type": "Image", "sprite": "IMG/UI/PANEL"}], [
            node("Question", [label("Menyerah dari permainan ini?", 46, font="Fonts/main-bold")],
                 r=rect((0, 1), (1, 1), (0, -60), (-80, 100))),
            node("Text", [label("Permainan yang tersimpan akan hilang.", 40)],
                 r=rect((0, 0), (1, 1), (0, 60), (-120, -300))),
            text_button("Yes", 380, 130, rect((0.5, 0), (0.5, 0), (-210, 70), (380, 130)), "Ya",
                        menu_op("disableContinueToMainMenu")),
            text_button("No", 380, 130, rect((0.5, 0), (0.5, 0), (210, 70), (380, 130)), "Tidak",
                        bind(q, "GiveUpConfirm", "close"), keys=["Enter"])],
            r=centre(900, 560))], r=stretch(), active=False)


def menu_animator():
    """The in-game menu's states: default, pause, the result screen after a game over, one per
    ending, and the closing of the result screen after a second chance."""
    hide_pause = {"node": "PanelPause", "property": "active", "keys": [[0, False]]}
    pop = lambda path: {"node": path, "property": "scale", "keys": [[0, [0.85, 0.85, 1]], [0.25, [1, 1, 1]]]}
    fade_in = lambda path: {"node": path, "property": "alpha", "keys": [[0, 0], [0.3, 0.6]]}
    states = [{"name": "UI_InGameMenu_Default", "length": 0, "tracks": [hide_pause]},
              {"name": "UI_InGameMenu_Pause", "length": 0.25, "tracks": [
                  {"node": "PanelPause", "property": "active", "keys": [[0, True]]}, pop("PanelPause/Panel")]}]
    show = lambda win: [
        hide_pause,
        {"node": "GameOverPanel", "property": "active", "keys": [[0, True]]},
        {"node": "GameOverPanel/Panel/Headline", "property": "active", "keys": [[0, not win]]},
        {"node": "GameOverPanel/Panel/Heart", "property": "active", "keys": [[0, win]]},
        {"node": "GameOverPanel/Panel/ResultText", "property": "active", "keys": [[0, not win]]},
        {"node": "GameOverPanel/Panel/WinText", "property": "active", "keys": [[0, win]]},
        {"node": "GameOverPanel/Panel/SecondChance", "property": "active", "keys": [[0, not win]]},
        # an ending has no second chance: retry moves to the middle of its row
        {"node": "GameOverPanel/Panel/Retry", "property": "position", "keys": [[0, [0 if win else -230, 200, 0]]]},
        fade_in("GameOverPanel/Fader"), pop("GameOverPanel/Panel")]
    states.append({"name": "UI_InGameMenu_GameOver", "length": 0.3, "tracks": show(False)})
    for w in ENDINGS:
        states.append({"name": "UI_InGameMenu_win" + w, "length": 0.3, "tracks": show(True) + [
            {"node": "GameOverPanel/Panel/Picture", "property": "sprite", "keys": [[0, "IMG/UI/WIN_" + w.upper()]]}]})
    states.append({"name": "UI_InGameMenu_GameOverClosed", "length": 0.3, "tracks": [
        {"node": "GameOverPanel/Fader", "property": "alpha", "keys": [[0, 0.6], [0.3, 0]]},
        {"node": "GameOverPanel/Panel", "property": "scale", "keys": [[0, [1, 1, 1]], [0.3, [0.85, 0.85, 1]]]},
        {"node": "GameOverPanel", "property": "active", "keys": [[0, True], [0.3, False]]}]})
    return {"type": "Animator", "controller": {"layer": "Base", "defaultState": "UI_InGameMenu_Default",
                                                "states": states, "transitions": []}}


# ---- the exam and next-semester sequence ----
def exam_sequence():
    sp = M + "/NextSemester"
    ep = sp + "/Exam"
    cp = ep + "/Content"
    seconds_exam = 3.0
    stamp = lambda sprite: [{"node": "Exam/Content/Stamp", "property": "sprite", "keys": [[0, sprite]]},
                            {"node": "Exam/Content/Stamp", "property": "active", "keys": [[0, True]]},
                            {"node": "Exam/Content/Stamp", "property": "scale",
                             "keys": [[0, [1.6, 1.6, 1]], [0.25, [1, 1, 1]]]}]
    card = lambda name, t0: [{"node": name, "property": "active", "keys": [[0, False], [t0, True]]},
                             {"node": name, "property": "scale", "keys": [[0, [0.8, 0.8, 1]], [t0, [0.8, 0.8, 1]],
                                                                          [t0 + 0.3, [1, 1, 1]]]}]
    states = [
        {"name": "ujianStart", "length": seconds_exam, "tracks": [
            {"node": "Exam", "property": "active", "keys": [[0, True]]},
            {"node": "Exam/Content", "property": "active", "keys": [[0, True]]},
            {"node": "Exam/Content/Stamp", "property": "active", "keys": [[0, False]]},
            {"node": "NewSemester", "property": "active", "keys": [[0, False]]},
            {"node": "Graduation", "property": "active", "keys": [[0, False]]},
            {"node": "Exam/Content/Picture", "property": "alpha", "keys": [[0, 0], [0.5, 1]]}],
         "events": [{"time": 0.1, "node": cp, "operation": "vibrateHandheld"}]},
        # passed: the stamp, the new semester's card, then the exam closes and the semester loads
        {"name": "ujianPass", "length": 3.2, "tracks": stamp("IMG/UI/EXAM_PASS") + card("NewSemester", 1.0) + [
            {"node": "", "property": "active", "keys": [[0, True], [3.2, False]]}],
         "events": [{"time": 2.4, "node": cp, "operation": "doneUjian"}]},
        # the last semester passed: graduation, then the ending script
        {"name": "ujianPassEnding", "length": 3.6, "tracks": stamp("IMG/UI/EXAM_PASS") + card("Graduation", 1.0),
         "events": [{"time": 3.6, "node": sp, "operation": "NextSemesterShift"}]},
        {"name": "ujianFailed", "length": 1.6, "tracks": stamp("IMG/UI/EXAM_FAIL"),
         "events": [{"time": 1.6, "node": cp, "operation": "failedUjian"}]},
    ]
    transitions = [
        {"from": "ujianStart", "to": "ujianPass", "exitTime": 1.0,
         "conditions": [{"parameter": "pass", "mode": "if"}, {"parameter": "ending", "mode": "ifNot"}]},
        {"from": "ujianStart", "to": "ujianPassEnding", "exitTime": 1.0,
         "conditions": [{"parameter": "pass", "mode": "if"}, {"parameter": "ending", "mode": "if"}]},
        {"from": "ujianStart", "to": "ujianFailed", "exitTime": 1.0,
         "conditions": [{"parameter": "pass", "mode": "ifNot"}]}]
    animator = {"type": "Animator", "controller": {
        "layer": "Base", "defaultState": "ujianStart", "states": states, "transitions": transitions,
        "parameters": [{"name": "pass", "type": "bool", "default": False},
                       {"name": "ending", "type": "bool", "default": False}]}}
    title = lambda name, text, y: node(name, [label(text, 64, font="Fonts/main-bold")],
                                       r=rect((0, 0.5), (1, 0.5), (0, y), (-80, 160)))
    exam = node("Exam", [dict({"type": "panelExamNNextSemesterController", "txtUjianDilaksanakan": cp + "/Title",
                               "imgWin": cp + "/Picture", "imgWinSprite": ["IMG/UI/EXAM_0", "IMG/UI/EXAM_1"],
                               "txtNextSemester": sp + "/NewSemester/Text", "txtGraduation": sp + "/Graduation/Text"},
                              **fonts())], [
        node("Content", [{"type": "basicAnimationController", "igmc": M}], [
            title("Title", "UJIAN SEDANG DILAKSANAKAN...", 470),
            node("Picture", [{"type": "Image", "sprite": "IMG/UI/EXAM_0"}], r=centre(720, 540, (0, 40))),
            node("Stamp", [{"type": "Image", "sprite": "IMG/UI/EXAM_PASS"}], r=centre(280, 280, (250, -180)),
                 active=False)], r=stretch())], r=stretch())
    cardnode = lambda name, sprite, size, text: node(name, [{"type": "Image", "sprite": "IMG/UI/PANEL_TALL"}], [
        node("Picture", [{"type": "Image", "sprite": sprite}], r=rect((0.5, 1), (0.5, 1), (0, -120), size, (0.5, 1))),
        node("Text", [label(text, 64, font="Fonts/main-bold")], r=rect((0, 0), (1, 0), (0, 150), (-80, 160)))],
        r=centre(900, 1100), active=False)
    return node("NextSemester", [animator, {"type": "NextSemesterMenuListener", "_controller": M}], [
        node("Backdrop", [{"type": "Image", "color": CREAM}, {"type": "Button"}], r=stretch()),
        exam,
        cardnode("NewSemester", "IMG/UI/CALENDAR", (560, 560), "Semester baru!"),
        cardnode("Graduation", "IMG/UI/RESULT_ENDING", (760, 570), "Selamat, kamu lulus!")],
        r=stretch(), active=False)


# ---- the second chance ----
def advert_panels():
    """The advert panel: the connection check, the wait for an advert, the offer."""
    ap = M + "/PanelAds/Panel"
    controller = dict({"type": "panelAdsController", "txtTitle": ap + "/Title", "txtContent": ap + "/Text",
                       "txtButtonCancel": ap + "/Cancel/Text", "btnads": ap + "/Watch", "btnCancel": ap + "/Cancel",
                       "btnRestart": ap + "/Restart"}, **fonts())
    button = lambda name, x, caption, binding, **kw: text_button(
        name, 380, 130, rect((0.5, 0), (0.5, 0), (x, 60), (380, 130), (0.5, 0)), caption, binding, **kw)
    offer = node("PanelAds", [controller], [
        blocker(0.55),
        node("Panel", [{"type": "Image", "sprite": "IMG/UI/PANEL"}], [
            node("Title", [label("Konfirmasi", 52, font="Fonts/main-bold")],
                 r=rect((0, 1), (1, 1), (0, -62), (-80, 100))),
            node("Text", [label("", 40)], r=rect((0, 0), (1, 1), (0, 80), (-110, -300))),
            # the advert's button: a play symbol, the same in every language
            node("Watch", [{"type": "Image", "sprite": "IMG/UI/ICON_PLAY"},
                           {"type": "Button", "onClick": [menu_op("lanjutRewardedAds")]},
                           {"type": "KeyShortcut", "keys": ["Enter"]}],
                 r=rect((0.5, 0), (0.5, 0), (-205, 60), (150, 150), (0.5, 0)), active=False),
            button("Cancel", 205, "Batal", menu_op("closePanelAds")),
            button("Restart", 0, "Restart", bind(M + "/PanelAds", "panelAdsController", "restartGame"),
                   active=False),
            node("debugText3", [label("", 24, color=[0.29, 0.19, 0.17, 0.5])],
                 r=rect((0, 0), (1, 0), (0, 16), (-60, 36), (0.5, 0)), active=False)],
             r=centre(900, 640))], r=stretch(), active=False)
    return [offer]


def advert_services():
    """A root of its own for the advertising and connectivity singletons: the first one built
    survives every scene change after it (a later copy removes itself). The advertising
    service's identifier, the edition and the page the connectivity check asks for are settings."""
    return node("AdvertServices", [{"type": "adsController", "gameID": "1000001", "koreanVersion": False},
                                   {"type": "checkConnectionClass", "page": "example.com/"}])


def tap_effect():
    return node("HeartParticle", [{"type": "ParticleEffect", "color": [1, 0.55, 0.65, 1], "rate": 80, "duration": 0.12,
                                   "lifetime": 0.6, "speed": 1.6, "size": 0.22, "maxParticles": 30,
                                   "sprite": "IMG/UI/HEART_FULL"}],
                r=rect((0, 0), (0, 0), (0, 0), (0, 0)), active=False)
