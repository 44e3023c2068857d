"""Pictures of the extras screen of the main menu: the gallery thumbnails (each story picture
drawn small inside a frame of its girl's colour), the locked thumbnail, the buttons of the two
lists (unlocked in the girl's colour, locked in grey with a padlock), the large biography
pictures, the small bobbing heads of the biography page and the screen's backdrop. No words:
the game writes its own captions."""

from svg import Rng, circle, group, mix, path, rect
import palette as P
import people
import story
import ui

INK = P.INK
THUMB_W, THUMB_H = 270, 480
GIRLS = people.GIRLS
LOCKED = "#A7A3A8"


def padlock(cx, cy, s, body, shackle):
    """A padlock centred on (cx, cy), s the body's width."""
    h = s * 0.78
    arc = (f"M {cx - s * 0.3},{cy - h * 0.5} L {cx - s * 0.3},{cy - h * 0.85} "
           f"A {s * 0.3} {s * 0.3} 0 0 1 {cx + s * 0.3},{cy - h * 0.85} L {cx + s * 0.3},{cy - h * 0.5}")
    return "\n".join([
        path(arc, None, shackle, s * 0.12),
        rect(cx - s / 2, cy - h / 2, s, h, body, rx=s * 0.14, stroke=INK, sw=max(2, s * 0.04)),
        circle(cx, cy - h * 0.06, s * 0.1, INK),
        rect(cx - s * 0.04, cy - h * 0.06, s * 0.08, h * 0.26, INK, rx=s * 0.03),
    ])


def thumbnail(cg, girl):
    col = P.CHAR_COLOUR[girl]

    def draw(doc):
        # the story picture itself, drawn at a quarter of its size
        doc.view_box = (0, 0, 1080, 1920)
        story.CGS[cg](doc)
        # inside the frame's rounded corners only
        doc.body = [group(doc.body, clip=doc.clip('<rect x="0" y="0" width="1080" height="1920" rx="64"/>'))]
        doc.add(rect(14, 14, 1052, 1892, None, rx=56, stroke=col, sw=28))
        doc.add(rect(0, 0, 1080, 1920, None, rx=64, stroke=INK, sw=12))
    return draw


def thumbnail_locked(doc):
    # nothing of the picture: a sealed card with a padlock
    doc.add(rect(0, 0, THUMB_W, THUMB_H, mix(LOCKED, P.CREAM, 0.55), rx=16))
    for k in range(-8, 14):
        x = k * 34
        doc.add(path(f"M {x},{THUMB_H} L {x + THUMB_H * 0.6},0", None, P.WHITE, 10, opacity=0.35))
    doc.add(circle(THUMB_W / 2, THUMB_H / 2, 78, P.CREAM, stroke=LOCKED, sw=6))
    doc.add(padlock(THUMB_W / 2, THUMB_H / 2 + 14, 70, LOCKED, mix(LOCKED, INK, 0.3)))
    doc.add(rect(7, 7, THUMB_W - 14, THUMB_H - 14, None, rx=12, stroke=LOCKED, sw=7))
    doc.add(rect(1.5, 1.5, THUMB_W - 3, THUMB_H - 3, None, rx=16, stroke=INK, sw=3))


def list_button(girl):
    """A list button, 640 x 180: the girl's colour and her emblem, or grey and a padlock."""
    def draw(doc):
        col = P.CHAR_COLOUR[girl] if girl else LOCKED
        x, y, w, h, r = 8, 8, 624, 150, 36
        doc.add(rect(x, y + 12, w, h, P.SHADOW, rx=r, opacity=0.25))
        doc.add(rect(x, y, w, h, col, rx=r))
        doc.add(rect(x + 24, y + 12, w - 48, 22, P.WHITE, rx=11, opacity=0.35))
        doc.add(rect(x + 150, y + 30, w - 190, h - 60, P.CREAM, rx=28, opacity=0.92))
        doc.add(circle(x + 78, y + h / 2, 54, P.CREAM, stroke=INK, sw=4))
        if girl:
            icon = ui.banner_icon(ui.BANNER_ICONS[girl], 0, 0, col)
            doc.add(group([icon], transform=f"translate({x + 78} {y + h / 2}) scale(2.1)"))
        else:
            doc.add(padlock(x + 78, y + h / 2 + 6, 52, P.CREAM_DARK, mix(LOCKED, INK, 0.3)))
        doc.add(rect(x, y, w, h, None, rx=r, stroke=INK, sw=5))
    return draw


def biography_picture(girl):
    def draw(doc):
        doc.view_box = (0, 0, people.FRAME_W, people.FRAME_H)
        doc.add(people.figure_markup(doc, girl, "HAPPY"))
    return draw


def chibi(girl):
    """A round badge with the girl's head, for the small bobbing figure of her biography."""
    def draw(doc):
        doc.view_box = (210, 90, 380, 380)
        col = P.CHAR_COLOUR[girl]
        doc.add(circle(400, 280, 186, mix(col, P.CREAM, 0.55), stroke=INK, sw=8))
        clip = doc.clip('<circle cx="400" cy="280" r="182"/>')
        doc.add(group([people.figure_markup(doc, girl, "HAPPY")], clip=clip))
        doc.add(circle(400, 280, 186, None, stroke=col, sw=10))
    return draw


def backdrop(doc):
    """The extras screen behind its pages: cream, soft dots, a coral ribbon for the title."""
    rng = Rng(54)
    doc.add(rect(0, 0, 1080, 1920, P.CREAM))
    for _ in range(70):
        doc.add(circle(rng.uniform(0, 1080), rng.uniform(260, 1920), rng.uniform(6, 22), P.PEACH,
                       opacity=rng.uniform(0.25, 0.55)))
    doc.add(rect(0, 1720, 1080, 200, P.PEACH, opacity=0.6))
    doc.add(rect(0, 1720, 1080, 10, P.PEACH_DARK, opacity=0.7))
    ribbon = "M 90,70 L 990,70 L 1040,150 L 990,230 L 90,230 L 40,150 Z"
    doc.add(path(ribbon, P.SHADOW, opacity=0.2, extra='transform="translate(0 10)"'))
    doc.add(path(ribbon, P.CORAL))
    doc.add(rect(120, 88, 840, 26, P.WHITE, rx=13, opacity=0.35))
    doc.add(path(ribbon, None, INK, 6))
    # the four girls' emblems along the ribbon
    for k, girl in enumerate(GIRLS):
        cx = 540 + (k - 1.5) * 150
        doc.add(circle(cx, 150, 46, P.CREAM, stroke=INK, sw=4))
        doc.add(group([ui.banner_icon(ui.BANNER_ICONS[girl], 0, 0, P.CHAR_COLOUR[girl])],
                      transform=f"translate({cx} 150) scale(1.7)"))


PICTURES = {}
for _girl in GIRLS:
    for _k in range(1, 5):
        PICTURES[f"THUMB_{_girl}_{_k}"] = (THUMB_W, THUMB_H, thumbnail(f"{_girl}_{_k}", _girl))
    PICTURES[f"EXTRAS_{_girl}"] = (640, 180, list_button(_girl))
    PICTURES[f"BIO_{_girl}"] = (560, 980, biography_picture(_girl))
    PICTURES[f"CHIBI_{_girl}"] = (200, 200, chibi(_girl))
PICTURES["THUMB_LOCKED"] = (THUMB_W, THUMB_H, thumbnail_locked)
PICTURES["EXTRAS_LOCKED"] = (640, 180, list_button(None))
PICTURES["EXTRAS_BACKDROP"] = (1080, 1920, backdrop)


def biography_card(doc):
    """The card behind a biography's text, 1000 x 960."""
    x, y, w, h, r = 6, 6, 988, 940, 36
    doc.add(rect(x, y + 10, w, h - 6, P.SHADOW, rx=r, opacity=0.2))
    doc.add(rect(x, y, w, h - 6, P.WHITE, rx=r))
    doc.add(rect(x + 22, y + 22, w - 44, h - 50, None, rx=24, stroke=P.PEACH, sw=4))
    for k in range(3):
        doc.add(circle(x + w - 60 - k * 30, y + h - 50, 6, P.PEACH_DARK, opacity=0.5 - k * 0.12))
    doc.add(rect(x, y, w, h - 6, None, rx=r, stroke=INK, sw=6))


PICTURES["BIO_CARD"] = (1000, 960, biography_card)
