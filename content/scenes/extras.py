"""The extras screen of the main menu, node "panelExtras" (component extrasController): the start
page with its two choices, the gallery list, one girl's gallery page with four thumbnails, the
biography list, the biography page, and over them the full-screen CG viewer (component
cgextrascontroller) whose pictures play as animator states.

Each CG plays in three steps, a tap moving on to the next: the picture fades in and settles
(then breathes slowly while it waits), a slow zoom into its upper part, where the faces are,
and the fade out that closes the viewer. The last Lena picture, the release, also lets the
confetti fly."""
from scenegen import *  # noqa: F401,F403

GIRLS = ["MITA", "RIKA", "AGNES", "LENA"]
NAMES = ["Paramita", "Rika", "Agnes", "Lena"]
FACE = "Fonts/main"
HANGUL = "Fonts/hangul"
CTRL = "extrasController"
VIEWER = "cgextrascontroller"


def back_button(binding):
    return text_button("Back", 400, 130, rect((0.5, 0), (0.5, 0), (0, 110), (400, 130)), "‹", binding, size=60)


def girl_buttons(page, operation, on):
    """The four list buttons of a page, each opening `operation` with the girl's index."""
    out = []
    for i, girl in enumerate(GIRLS):
        out.append(node(girl, [{"type": "Image", "sprite": "IMG/UI/EXTRAS_" + girl},
                               {"type": "Button", "onClick": [on(operation, i)]}], [
            node("Text", [label(NAMES[i], 52, font=FACE)], r=stretch((55, 0), (-230, -80)))],
            r=centre(640, 180, (0, 330 - i * 220))))
    return out


def cg_states():
    """The viewer's animator: "idle", then three states a CG (and its waiting loop)."""
    states = [{"name": "idle", "length": 0}]
    transitions = []
    click = [{"parameter": "click", "mode": "if"}]
    for girl in GIRLS:
        for k in range(1, 5):
            s = f"{girl.lower()}_{k}"
            intro = {"name": s, "length": 1.2, "tracks": [
                {"node": "Picture", "property": "sprite", "keys": [[0, f"IMG/CG/{girl}_{k}"]]},
                {"node": "Picture", "property": "alpha", "keys": [[0, 0], [0.6, 1]]},
                {"node": "Picture", "property": "position", "keys": [[0, [0, 0]]]},
                {"node": "Picture", "property": "scale", "keys": [[0, [1.1, 1.1]], [1.2, [1, 1]]]}],
                "events": [{"time": 1.2, "operation": "playAnimation", "argument": s + "_wait"}]}
            if s == "lena_4":
                intro["tracks"].append({"node": "Confetti", "property": "active", "keys": [[0, False], [0.6, True]]})
            states += [
                intro,
                {"name": s + "_wait", "loop": True, "length": 4, "tracks": [
                    {"node": "Picture", "property": "scale", "keys": [[0, [1, 1]], [2, [1.025, 1.025]], [4, [1, 1]]]}]},
                {"name": s + "_detail", "length": 1.6, "tracks": [
                    {"node": "Picture", "property": "scale", "keys": [[0, [1, 1]], [1.6, [1.4, 1.4]]]},
                    {"node": "Picture", "property": "position", "keys": [[0, [0, 0]], [1.6, [0, -360]]]}]},
                {"name": s + "_out", "length": 0.8, "tracks": [
                    {"node": "Picture", "property": "alpha", "keys": [[0, 1], [0.8, 0]]}],
                 "events": [{"time": 0.8, "operation": "closeCG"}]}]
            transitions += [
                {"from": s, "to": s + "_detail", "conditions": click},
                {"from": s + "_wait", "to": s + "_detail", "conditions": click},
                # the zoom plays to its end before a tap may close it
                {"from": s + "_detail", "to": s + "_out", "conditions": click, "exitTime": 1.0}]
    return {"layer": "Base", "parameters": [{"name": "click", "type": "bool", "default": False}],
            "defaultState": "idle", "states": states, "transitions": transitions}


def extras_panel(P):
    """The node "panelExtras" at path P (three levels below the MainMenuController)."""
    on = lambda op, arg=None: bind(P, CTRL, op, arg)  # noqa: E731
    V = P + "/CGViewer"
    start = node("hal1", None, [
        text_button("Gallery", 640, 140, centre(640, 140, (0, 100)), "Galeri", on("openGallery"),
                    sprite="IMG/UI/MENU_BUTTON", size=50),
        text_button("Biodata", 640, 140, centre(640, 140, (0, -80)), "Biodata", on("openBiodata"),
                    sprite="IMG/UI/MENU_BUTTON", size=50),
        back_button(on("closeExtras"))], r=stretch())
    gallery = node("halGallery", None, girl_buttons(P + "/halGallery", "openGallery", on) +
                   [back_button(on("openExtras"))], r=stretch(), active=False)
    slots = []
    for j in range(4):
        x, y = (-205 if j % 2 == 0 else 205), (345 if j < 2 else -375)
        slots.append(node(f"Slot{j}", [{"type": "Image", "sprite": "IMG/UI/THUMB_LOCKED"},
                                        {"type": "Button", "onClick": [on("openCG", j)]}], r=centre(380, 676, (x, y))))
    detail = node("halGalleryDetail", None, slots + [back_button(on("openGallery"))], r=stretch(), active=False)
    biodata = node("halBiodata", None, girl_buttons(P + "/halBiodata", "openBio", on) +
                   [back_button(on("openExtras"))], r=stretch(), active=False)
    B = P + "/halBiodataDetail"
    bob = lambda: {"layer": "Base", "defaultState": "bob",  # noqa: E731  (one each: the writer flattens keys in place)
           "states": [{"name": "bob", "loop": True, "length": 1.2,
                       "tracks": [{"node": "", "property": "position", "keys": [[0, [0, 0]], [0.6, [0, 22]], [1.2, [0, 0]]]}]}]}
    chibis = [node(girl, [{"type": "Image", "sprite": "IMG/UI/CHIBI_" + girl}, {"type": "Animator", "controller": bob()}],
                   r=stretch(), active=False) for girl in GIRLS]
    bio = node("halBiodataDetail", None, [
        node("Body", [{"type": "Image", "sprite": "IMG/UI/BIO_MITA"}], r=rect((0, 1), (0, 1), (60, -250), (300, 525), (0, 1))),
        node("Name", [label("", 64, font=FACE, align="left")], r=rect((0, 1), (0, 1), (400, -290), (640, 110), (0, 1))),
        node("Chibi", None, chibis, r=rect((0, 1), (0, 1), (560, -450), (220, 220), (0, 1))),
        node("Card", [{"type": "Image", "sprite": "IMG/UI/BIO_CARD"}], [
            node("Viewport", None, [
                node("Content", None, [
                    node("Text", [label("", 31, font=FACE, align="left", valign="top")], r=stretch())],
                     r=stretch())], r=stretch((0, 0), (-110, -100)))],
             r=rect((0.5, 0), (0.5, 0), (0, 195), (1000, 960), (0.5, 0))),
        back_button(on("openBiodata"))], r=stretch(), active=False)
    viewer = node("CGViewer", [
        {"type": VIEWER, "cg": [V + "/Picture"], "tapToContinue": V + "/TapToContinue", "ec": P,
         "confettiLena": V + "/Confetti"},
        {"type": "Animator", "controller": cg_states()},
        {"type": "TapArea", "size": [10.8, 19.2]}], [
        node("Black", [{"type": "Image", "color": [0.08, 0.05, 0.05, 1]}], r=stretch()),
        node("Picture", [{"type": "Image", "color": [1, 1, 1, 0]}], r=stretch()),
        node("Confetti", [{"type": "ParticleEffect", "color": [1, 0.85, 0.6, 1], "rate": 60, "lifetime": 3, "speed": 2,
                           "size": 0.25, "maxParticles": 180, "playOnActivate": True}],
             r={"position": [0, 5, 0]}, active=False),
        node("TapToContinue", [label("Ketuk untuk melanjutkan", 46, color=[1, 1, 1, 0.9], font=FACE)],
             r=rect((0.5, 0), (0.5, 0), (0, 150), (900, 90)), active=False)],
        r=stretch(), active=False)
    fields = {
        "type": CTRL, "hal1": P + "/hal1", "halGallery": P + "/halGallery", "halGalleryDetail": P + "/halGalleryDetail",
        "halBiodata": P + "/halBiodata", "halBiodataDetail": B,
        "btnGallery": [P + "/halGallery/" + g for g in GIRLS], "btnBiodata": [P + "/halBiodata/" + g for g in GIRLS],
        "txtBtnGallery": [P + "/halGallery/" + g + "/Text" for g in GIRLS],
        "txtBtnBiodata": [P + "/halBiodata/" + g + "/Text" for g in GIRLS],
        "btnGalleryOn": ["IMG/UI/EXTRAS_" + g for g in GIRLS], "btnGalleryOff": ["IMG/UI/EXTRAS_LOCKED"] * 4,
        "btnBiodataOn": ["IMG/UI/EXTRAS_" + g for g in GIRLS], "btnBiodataOff": ["IMG/UI/EXTRAS_LOCKED"] * 4,
        "txtNameEng": NAMES, "txtNameInd": NAMES, "txtNameKor": ["심채빈", "박윤숙", "박순덕", "윤수정"],
        "imgBiodataBody": B + "/Body", "chibiBiodata": [B + "/Chibi/" + g for g in GIRLS],
        "charBiodata": ["IMG/UI/BIO_" + g for g in GIRLS], "contentBiodata": B + "/Card/Viewport/Content",
        "txtName": B + "/Name", "txtDesc": B + "/Card/Viewport/Content/Text",
        "cgThumbnailImg": [f"IMG/UI/THUMB_{g}_{k}" for g in GIRLS for k in range(1, 5)],
        "cgThumbnailImgBlank": "IMG/UI/THUMB_LOCKED",
        "cgThumbnail": [f"{P}/halGalleryDetail/Slot{j}" for j in range(4)],
        "cgThumbnailButton": [f"{P}/halGalleryDetail/Slot{j}" for j in range(4)],
        "cgextras": V, "btnGalleryOpenPage": P + "/hal1/Gallery", "btnBiodataOpenPage": P + "/hal1/Biodata",
        "txtBtnGalleryOpenPage": P + "/hal1/Gallery/Text", "txtbtnBiodataOpenPage": P + "/hal1/Biodata/Text",
        "tapToContinue": V + "/TapToContinue", "romanFont": FACE, "hangulFont": HANGUL}
    backdrop = node("Backdrop", [{"type": "Image", "sprite": "IMG/UI/EXTRAS_BACKDROP"}, {"type": "Button"}], r=stretch())
    return node("panelExtras", [fields], [backdrop, start, gallery, detail, biodata, bio, viewer],
                r=stretch(), active=False)
