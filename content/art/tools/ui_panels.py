"""Interface pictures of the result, exam, pause, tutorial, rating and sponsor screens.

The 720 x 540 pictures are small framed scenes: the player (the boy of the male passport
photo, drawn whole) in a place that tells at a glance why a run ended. They reuse the cast
of people.py, the places of scenes.py and the crowd of story.py. The cards, boxes and marks
share the look of ui.py. As everywhere in the art folder, nothing here carries words,
letters or digits; the game writes its own text.

The endings show him with the girl whose ending it is, or happy with his friends.

ui.py imports this module at its end and adds PICTURES to its own table.
"""

import math

from svg import Rng, circle, ellipse, group, line, mix, path, poly, polyline, rect, star
import palette as P
import people
import scenes
import story
import ui

INK = P.INK
PIC_W, PIC_H = 720, 540


# --------------------------------------------------------------------------------------------
# drawing a place into a small picture

class Layer:
    """Collects what a scene function adds to a document, so a whole 1080 x 1920 place can be
    scaled and cropped into a small picture. Gradients and clip paths still go to the real
    document's defs, with its ids."""

    def __init__(self, doc):
        self.doc = doc
        self.body = []

    def add(self, *parts):
        for part in parts:
            if part:
                self.body.append(part)

    def new_id(self, stem):
        return self.doc.new_id(stem)

    def linear(self, *a, **k):
        return self.doc.linear(*a, **k)

    def radial(self, *a, **k):
        return self.doc.radial(*a, **k)

    def clip(self, shape):
        return self.doc.clip(shape)

    def markup(self):
        return "\n".join(self.body)


def place_crop(doc, fn, x, y, w, *args):
    """The place drawn by fn (a scenes.py place) with the window of stage units starting at
    (x, y) and w wide filling the picture."""
    layer = Layer(doc)
    fn(layer, *args)
    k = PIC_W / w
    return group(layer.markup(), transform=f"scale({k:.5f}) translate({-x} {-y})")


class Parts(list):
    """The pieces of one picture, in drawing order."""

    def add(self, *pieces):
        self.extend(p for p in pieces if p)


def framed(doc, parts):
    """A picture's content clipped to its rounded frame, with the ink edge on top."""
    clip = doc.clip(rect(3, 3, PIC_W - 6, PIC_H - 6, "#000", rx=26))
    doc.add(group(parts, clip=clip))
    doc.add(rect(3, 3, PIC_W - 6, PIC_H - 6, None, rx=26, stroke=INK, sw=6))


def sunburst(cx, cy, n, r, col, opacity=0.35):
    """Flat rays round a point, every other wedge filled."""
    out = []
    for k in range(n):
        a0 = math.radians(k * 360 / n)
        a1 = math.radians((k + 0.5) * 360 / n)
        out.append(poly([(cx, cy), (cx + r * math.cos(a0), cy + r * math.sin(a0)),
                         (cx + r * math.cos(a1), cy + r * math.sin(a1))], col, opacity=opacity))
    return "\n".join(out)


def speech(cx, cy, w, h, tail, fill=P.WHITE, sw=3):
    """A small rounded speech bubble at (cx, cy) with its tail pointing to `tail`."""
    x0, y0, x1, y1 = cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2
    r = min(h / 2, 22)
    tx, ty = tail
    bx = max(x0 + r + 6, min(x1 - r - 22, tx))
    d = (f"M {x0 + r},{y0} L {x1 - r},{y0} Q {x1},{y0} {x1},{y0 + r} L {x1},{y1 - r} Q {x1},{y1} {x1 - r},{y1} "
         f"L {bx + 18},{y1} L {tx},{ty} L {bx},{y1} L {x0 + r},{y1} Q {x0},{y1} {x0},{y1 - r} "
         f"L {x0},{y0 + r} Q {x0},{y0} {x0 + r},{y0} Z")
    return path(d, fill, INK, sw)


def tiny_heart(cx, cy, s, col, stroke=INK, sw=2.5):
    return path(f"M {cx:.1f},{cy + 10 * s:.1f} C {cx - 20 * s:.1f},{cy - 2 * s:.1f} {cx - 10 * s:.1f},{cy - 18 * s:.1f} "
                f"{cx:.1f},{cy - 7 * s:.1f} C {cx + 10 * s:.1f},{cy - 18 * s:.1f} {cx + 20 * s:.1f},{cy - 2 * s:.1f} "
                f"{cx:.1f},{cy + 10 * s:.1f} Z", col, stroke, sw if stroke else None)


def twinkle(cx, cy, r, col=P.SUN, stroke=INK, sw=2):
    """A four-pointed sparkle."""
    q = r * 0.2
    return path(f"M {cx},{cy - r} Q {cx + q},{cy - q} {cx + r},{cy} Q {cx + q},{cy + q} {cx},{cy + r} "
                f"Q {cx - q},{cy + q} {cx - r},{cy} Q {cx - q},{cy - q} {cx},{cy - r} Z", col, stroke, sw if stroke else None)


def coin(cx, cy, r, tilt=1.0):
    """A gold coin with the flower mark of the money icon; tilt < 1 squashes it."""
    gold, dark = "#E9B949", "#C08A2C"
    out = [ellipse(cx, cy + r * 0.18, r, r * tilt, dark, INK, 2.5),
           ellipse(cx, cy, r, r * tilt, gold, INK, 2.5),
           ellipse(cx, cy, r * 0.66, r * 0.66 * tilt, None, dark, 2)]
    if tilt > 0.6:
        out.append(circle(cx, cy, r * 0.18, "#FFE7A8"))
    out.append(ellipse(cx - r * 0.35, cy - r * 0.4 * tilt, r * 0.18, r * 0.12 * tilt, P.WHITE, opacity=0.7))
    return "\n".join(out)


def wall_clock(cx, cy, r, hands=(60, 300), rim=P.CORAL):
    """A round school clock without numbers; hands are the angles of the hour and the minute
    hand, clockwise from twelve."""
    out = [circle(cx, cy + 5, r + 7, P.SHADOW, opacity=0.2),
           circle(cx, cy, r + 7, rim, INK, 4), circle(cx, cy, r, P.WHITE, INK, 2.5)]
    for k in range(12):
        a = math.radians(k * 30)
        r0 = r * (0.72 if k % 3 == 0 else 0.8)
        out.append(line(cx + math.sin(a) * r0, cy - math.cos(a) * r0,
                        cx + math.sin(a) * r * 0.9, cy - math.cos(a) * r * 0.9, INK, 4 if k % 3 == 0 else 2.5))
    for ang, ln, w in ((hands[0], 0.5, 6), (hands[1], 0.75, 4)):
        a = math.radians(ang)
        out.append(line(cx, cy, cx + math.sin(a) * r * ln, cy - math.cos(a) * r * ln, INK, w))
    out.append(circle(cx, cy, r * 0.1 + 2, mix(rim, "#000000", 0.15)))
    return "\n".join(out)


# --------------------------------------------------------------------------------------------
# the player, drawn whole

def player_person():
    p = ui._Student()
    p.__dict__.update(ui.STUDENTS["COWOK"])
    p.style, p.outfit, p.arms, p.accent = "short", "uniform", "down", P.CHAR_COLOUR["SELF"]
    p.glasses = False
    return p


def trousers():
    """The grey uniform trousers and black school shoes, under the tucked-in shirt."""
    d = ("M 288,800 L 512,800 C 514,1000 508,1200 500,1404 L 408,1404 L 400,980 L 392,1404 "
         "L 300,1404 C 292,1200 286,1000 288,800 Z")
    return "\n".join([
        path(d, P.SKIRT, INK, people.LINE_W),
        path("M 288,800 L 318,800 C 318,1000 322,1200 326,1404 L 300,1404 C 292,1200 286,1000 288,800 Z",
             P.SKIRT_SHADE),
        path("M 400,980 L 408,1404 L 430,1404 L 412,1000 Z", P.SKIRT_SHADE),
        path(d, None, INK, people.LINE_W),
        path("M 292,1398 L 394,1398 Q 402,1420 396,1440 L 262,1440 Q 256,1414 292,1398 Z", "#3A3540", INK, people.LINE_W),
        path("M 406,1398 L 508,1398 Q 544,1414 538,1440 L 404,1440 Q 398,1420 406,1398 Z", "#3A3540", INK, people.LINE_W),
        line(276, 1418, 330, 1412, "#6A6470", 4), line(470, 1412, 524, 1418, "#6A6470", 4),
    ])


def spiral_eye(cx, cy, r, col=people.FACE_INK):
    pts = []
    for k in range(40):
        t = k / 39
        a = t * math.pi * 4.2
        rr = r * (0.12 + 0.88 * t)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return polyline(pts, col, 4.5)


def coin_eye(cx, cy):
    gold = "#E9B949"
    out = [circle(cx, cy + 2, 24, gold, people.FACE_INK, 4), circle(cx, cy + 2, 15, None, "#C08A2C", 3)]
    for k in range(4):
        a = math.radians(k * 90 + 45)
        out.append(ellipse(cx + math.cos(a) * 6, cy + 2 + math.sin(a) * 6, 5, 3.4, "#FFF4D0", rot=k * 90 + 45))
    out.append(circle(cx - 9, cy - 8, 4, P.WHITE))
    return "\n".join(out)


def player_face(doc, p, expr):
    """The player's face in the base frame, for the expressions the result pictures need."""
    L, R = people.EYE_L, people.EYE_R
    ink = mix(p.hair_line, people.FACE_INK, 0.4)

    def eyes(**kw):
        return [people.eye_open(doc, p, *L, -1, scale=0.9, **kw), people.eye_open(doc, p, *R, 1, scale=0.9, **kw)]

    def brows(inner, outer, arch=5, y=288):
        return [people.brow(L[0], y, -1, inner, outer, arch=arch, col=ink, w=9),
                people.brow(R[0], y, 1, inner, outer, arch=arch, col=ink, w=9)]
    out = []
    if expr == "NORMAL":
        out += [people.cheeks(0.18)] + eyes(lid_in=5, lid_out=3) + [people.nose(p), people.mouth("smile")] + brows(2, 0)
    elif expr == "HAPPY":
        out += [people.cheeks(0.4), people.eye_closed_happy(*L, scale=0.9), people.eye_closed_happy(*R, scale=0.9),
                people.nose(p), people.mouth("grin")] + brows(0, 2, arch=9, y=282)
    elif expr == "SMILE":   # eyes open, a warm smile: for the endings with a girl
        out += [people.cheeks(0.45)] + eyes(lid_in=4, lid_out=2) + [people.nose(p), people.mouth("open_smile")] + brows(0, 2, arch=8, y=284)
    elif expr == "SAD":
        out += [people.cheeks(0.12)] + eyes(lid_in=4, lid_out=14, look=(0, 6)) + [
            people.tear(R[0] + 22, R[1] + 24), people.nose(p), people.mouth("frown")] + brows(-10, 6, arch=2)
    elif expr == "GLOOM":   # staring down, no tears left
        out += eyes(lid_in=12, lid_out=14, look=(0, 7)) + [people.nose(p), people.mouth("frown")] + brows(-8, 6, arch=1)
        for k in range(4):
            x = 320 + k * 52
            out.append(line(x, 214, x, 250 + (k % 2) * 16, "#6A7AA0", 5, opacity=0.7))
    elif expr == "GIDDY":
        out += [people.cheeks(0.7, hatch=True), spiral_eye(*L, 24), spiral_eye(*R, 24),
                people.nose(p), people.mouth("grin")] + brows(0, 2, arch=12, y=278)
    elif expr == "DIZZY":
        out += [people.cheeks(0.3), spiral_eye(*L, 22), spiral_eye(*R, 22), people.nose(p),
                people.mouth("wavy"), people.sweat(520, 262)] + brows(-8, 4, arch=3)
    elif expr == "SICK":
        out += [people.cheeks(0.9), people.eye_closed_calm(L[0], L[1] + 4, scale=0.9),
                people.eye_closed_calm(R[0], R[1] + 4, scale=0.9), people.nose(p)] + brows(-10, 6, arch=2)
        for k in range(3):
            out.append(line(318 + k * 12, 396, 326 + k * 12, 380, "#E06A66", 3))
            out.append(line(466 + k * 12, 396, 474 + k * 12, 380, "#E06A66", 3))
    elif expr == "TIRED":
        out += [people.cheeks(0.6), people.eye_closed_calm(L[0], L[1] + 6, scale=0.9),
                people.eye_closed_calm(R[0], R[1] + 6, scale=0.9), people.nose(p), people.mouth("o"),
                people.sweat(516, 250), people.sweat(282, 280)] + brows(-10, 6, arch=2)
    elif expr == "WORRIED":
        out += [people.cheeks(0.15)] + eyes(lid_in=2, lid_out=6, look=(0, 4), iris_k=0.8) + [
            people.nose(p), people.mouth("wavy"), people.sweat(520, 258)] + brows(-12, 6, arch=2)
    elif expr == "SHOCK":
        out += eyes(lid_in=-4, lid_out=-4, iris_k=0.6) + [people.nose(p), people.mouth("o"),
                                                          people.sweat(522, 252)] + brows(-6, 2, arch=10, y=276)
        for k in range(4):
            x = 322 + k * 50
            out.append(line(x, 212, x, 244 + (k % 2) * 14, "#6A7AA0", 5, opacity=0.7))
    elif expr == "GREEDY":
        out += [people.cheeks(0.5), coin_eye(*L), coin_eye(*R), people.nose(p), people.mouth("grin")] + brows(6, -6, arch=0, y=280)
    else:
        raise ValueError(expr)
    return "\n".join(out)


def player_figure(doc, expr="NORMAL", pose="down", mid="", front="", legs=True, tilt=0, hat=""):
    """The player in base-frame coordinates (head centre at (400, 290), feet at y 1440).
    pose is an arm pose: a name of people.ARM_POSES or story.POSES, or the points; tilt leans
    the head over the neck by that many degrees; hat is drawn over the hair, tilting with it."""
    p = player_person()
    if isinstance(pose, str):
        pose = people.ARM_POSES.get(pose) or story.POSES[pose]
    back, front_hair = ui.boy_hair(p)
    # the short back hair stays above the collar, so the whole head can go over the shirt
    the_head = [back, people.head(doc, p, front_hair), front_hair, player_face(doc, p, expr), hat]
    head_g = group(the_head, transform=f"rotate({tilt} 400 470)") if tilt else "\n".join(x for x in the_head if x)
    parts = [trousers() if legs else "", people.shirt(p), people.neck(p), head_g, mid,
             people.arms(p, pose=pose), front]
    return "\n".join(x for x in parts if x)


def place_player(doc, expr, x, y, s, pose="down", mid="", front="", flip=False, rot=0, legs=True,
                 tilt=0, hat=""):
    """The player with his head centre at (x, y) of the picture, scaled by s, the whole figure
    turned by rot degrees about the head."""
    fig = player_figure(doc, expr, pose, mid, front, legs, tilt, hat)
    t = f"translate({x - 400 * s:.1f} {y - 290 * s:.1f}) scale({s})"
    if flip:
        t = f"translate({x + 400 * s:.1f} {y - 290 * s:.1f}) scale({-s} {s})"
    if rot:
        t = f"rotate({rot} {x} {y}) " + t
    return group(fig, transform=t)


def place_cast(doc, name, expr, x, y, s, pose=None, front="", flip=False, rot=0):
    """One of the cast placed as story.place does; pose may also name one of the base poses."""
    if isinstance(pose, str) and pose not in story.POSES:
        pose = people.ARM_POSES[pose]
    g = story.place(doc, name, expr, x, y, s, pose=pose, front=front, flip=flip)
    return group(g, transform=f"rotate({rot} {x} {y})") if rot else g


def at(x, y, s, px, py):
    """Where the base-frame point (px, py) of a figure placed at (x, y) with scale s lands."""
    return (x + (px - 400) * s, y + (py - 290) * s)


# --------------------------------------------------------------------------------------------
# the result card and the pictures of the causes that end a run

RESULT_PICTURE = (120, 186, PIC_W, PIC_H)   # where the game lays the result picture on the card
RESULT_TEXT_Y = (760, 1170)                 # the band left for the cause and the final stats
RESULT_BUTTONS = (40, 1196, 880, 316)       # the well for the 2 x 2 grid of small buttons


def result_panel(doc):
    x, y, w, h, r, head = 6, 6, 948, 1540, 44, 150
    ui.header_card(doc, x, y, w, h, r, head, (40, 18, 24))
    for sx in (-1, 1):
        cx = 480 + sx * 380
        doc.add(poly(star(cx, y + head / 2 + 4, 22, 9), P.SUN, INK, 3))
        doc.add(circle(cx - sx * 40, y + head / 2 + 4, 6, P.WHITE, opacity=0.8))
    # the mount of the picture
    px, py, pw, ph = RESULT_PICTURE
    doc.add(rect(px - 14, py - 14 + 8, pw + 28, ph + 28, P.SHADOW, rx=36, opacity=0.18))
    doc.add(rect(px - 14, py - 14, pw + 28, ph + 28, P.WHITE, rx=36, stroke=INK, sw=4))
    doc.add(rect(px, py, pw, ph, P.CREAM_DARK, rx=26))
    # a divider of dots under the picture, the text band, then the well for the buttons
    for k in range(5):
        doc.add(circle(480 + (k - 2) * 28, RESULT_TEXT_Y[0] - 8, 7 if k == 2 else 5, P.CREAM, P.PEACH_DARK, 3))
    bx, by, bw, bh = RESULT_BUTTONS
    doc.add(rect(bx, by, bw, bh, mix(P.CREAM_DARK, P.CREAM, 0.3), rx=30))
    doc.add(rect(bx, by, bw, bh, None, rx=30, stroke=P.PEACH, sw=3))
    doc.add(rect(x, y, w, h, None, rx=r, stroke=INK, sw=6))


def rain_cloud(cx, cy, s, rng, drops=9, col="#7D8AA6"):
    dark = mix(col, "#2A3050", 0.3)
    out = [group([circle(cx - 50 * s, cy + 8 * s, 36 * s, dark), circle(cx, cy - 14 * s, 50 * s, dark),
                  circle(cx + 52 * s, cy + 6 * s, 38 * s, dark), rect(cx - 86 * s, cy + 4 * s, 172 * s, 40 * s, dark, rx=20 * s)],
                 extra='transform="translate(0 6)"'),
           circle(cx - 50 * s, cy + 8 * s, 36 * s, col, INK, 3), circle(cx + 52 * s, cy + 6 * s, 38 * s, col, INK, 3),
           circle(cx, cy - 14 * s, 50 * s, col, INK, 3),
           rect(cx - 86 * s, cy + 4 * s, 172 * s, 40 * s, col, rx=20 * s, stroke=INK, sw=3),
           # the outline of the lobes without the seams inside
           circle(cx - 50 * s, cy + 8 * s, 33 * s, col), circle(cx + 52 * s, cy + 6 * s, 35 * s, col),
           circle(cx, cy - 14 * s, 47 * s, col), rect(cx - 83 * s, cy + 4 * s, 166 * s, 37 * s, col, rx=18 * s),
           path(f"M {cx - 30 * s},{cy - 40 * s} Q {cx},{cy - 58 * s} {cx + 26 * s},{cy - 44 * s}", None,
                mix(col, "#FFFFFF", 0.35), 6 * s)]
    for k in range(drops):
        x = cx - 70 * s + k * 140 * s / max(drops - 1, 1) + rng.uniform(-6, 6)
        y = cy + 60 * s + rng.uniform(0, 90) * s
        out.append(line(x, y, x - 6 * s, y + 26 * s, "#8FC3E6", 5 * s))
    return "\n".join(out)


def result_min_mod(doc):
    rng = Rng(811)
    parts = Parts([rect(0, 0, PIC_W, PIC_H, doc.linear([(0, "#8E9BB5"), (1, "#C4CCDA")]))])
    # a grey corridor wall, a rainy window, a dull floor
    parts.add(rect(0, 380, PIC_W, 160, "#A9A7B4"))
    parts.add(rect(0, 372, PIC_W, 14, "#8D8B99"))
    parts.add(rect(470, 70, 200, 200, "#E3E1EA", stroke=INK, sw=4))
    parts.add(rect(484, 84, 172, 172, "#7F8FAE"))
    for _ in range(14):
        x, y = rng.uniform(490, 650), rng.uniform(90, 240)
        parts.add(line(x, y, x - 5, y + 18, "#C9D6EA", 3, opacity=0.8))
    parts.add(rect(566, 84, 8, 172, "#E3E1EA"))
    parts.add(rect(460, 270, 220, 14, "#CFCCD8", stroke=INK, sw=3))
    parts.add(rect(40, 90, 120, 150, "#B7B3C2", rx=6, stroke=INK, sw=3))
    parts.add(rect(56, 106, 88, 54, "#9C98AA", rx=4))
    parts.add(rect(56, 170, 56, 10, "#9C98AA", rx=4))
    parts.add(rect(56, 190, 72, 10, "#9C98AA", rx=4))
    # a wilted plant beside him
    parts.add(path("M 560,440 Q 566,390 600,380 Q 626,376 622,410", None, "#7E9A6E", 6))
    parts.add(ellipse(622, 418, 12, 18, "#8FA27A", INK, 2.5, rot=20))
    parts.add(path("M 580,446 Q 560,420 530,430", None, "#7E9A6E", 5))
    parts.add(ellipse(528, 436, 14, 8, "#8FA27A", INK, 2.5, rot=-30))
    parts.add(path("M 540,440 L 620,440 L 608,500 L 552,500 Z", "#B57966", INK, 3))
    parts.add(rect(534, 432, 92, 16, "#A06A58", rx=4, stroke=INK, sw=3))
    # the player, slumped, under his own little rain cloud, a puddle at his feet
    parts.add(ellipse(300, 508, 150, 20, "#8FA9C9", INK, 3))
    parts.add(ellipse(270, 504, 60, 6, "#B8CDE2"))
    # his rain falls behind him and all round him, down to the puddle
    for _ in range(22):
        x, y = rng.uniform(220, 400), rng.uniform(110, 470)
        parts.add(line(x, y, x - 5, y + 24, "#8FC3E6", 4, opacity=0.85))
    parts.add(place_player(doc, "GLOOM", 296, 172, 0.3, pose=(((266, 552), (252, 764), (266, 944)),
                                                                   ((534, 552), (548, 764), (534, 944))), tilt=9))
    parts.add(rain_cloud(310, 62, 0.8, rng, drops=0))
    for x, y in ((262, 118), (330, 112), (360, 128)):
        parts.add(line(x, y, x - 4, y + 16, "#8FC3E6", 4))
    for x, y in ((190, 470), (420, 486), (360, 500)):
        parts.add(path(f"M {x - 14},{y} Q {x},{y - 16} {x + 14},{y}", None, "#B8CDE2", 3))
    parts.add(rect(0, 0, PIC_W, PIC_H, "#3A4468", opacity=0.08))
    framed(doc, parts)


def note(x, y, s, col, double=False):
    """A music note, the plain kind drawn in margins."""
    out = [ellipse(x, y, 11 * s, 8 * s, col, INK, 2.5, rot=-20), line(x + 9 * s, y - 2 * s, x + 9 * s, y - 40 * s, INK, 3.5)]
    if double:
        out += [ellipse(x + 30 * s, y - 6 * s, 11 * s, 8 * s, col, INK, 2.5, rot=-20),
                line(x + 39 * s, y - 8 * s, x + 39 * s, y - 46 * s, INK, 3.5),
                line(x + 9 * s, y - 40 * s, x + 39 * s, y - 46 * s, INK, 7)]
    else:
        out.append(path(f"M {x + 9 * s},{y - 40 * s} Q {x + 24 * s},{y - 34 * s} {x + 22 * s},{y - 20 * s}", None, INK, 3.5))
    return "\n".join(out)


def result_max_mod(doc):
    rng = Rng(812)
    parts = Parts([rect(0, 0, PIC_W, PIC_H, doc.radial([(0, "#FFF1B8"), (0.6, "#FFD98A"), (1, "#FFB98A")], 0.5, 0.4, 0.7))])
    parts.add(sunburst(360, 200, 24, 700, P.WHITE, opacity=0.35))
    parts.add(rect(0, 440, PIC_W, 100, "#F7C08E"))
    parts.add(rect(0, 436, PIC_W, 10, "#E9A877"))
    parts.add(story.confetti(rng, 40, 10, 10, 700, 420))
    # up in the air with a jump, spinning, a ring of stars round his head
    parts.add(ellipse(360, 500, 80, 12, P.SHADOW, opacity=0.2))
    parts.add(place_player(doc, "GIDDY", 360, 168, 0.27, pose="cheer", rot=-7, tilt=-6))
    parts.add(ellipse(372, 106, 100, 25, None, "#E08B3C", 4, rot=-7, extra='stroke-dasharray="14 12"'))
    for k, ang in enumerate((200, 290, 20, 110)):
        a = math.radians(ang)
        x, y = 372 + 100 * math.cos(a), 106 + 25 * math.sin(a) - 12 * math.cos(a)
        parts.add(poly(star(x, y - 2 * abs(math.cos(a)), 17 if k % 2 else 13, 7 if k % 2 else 5.5), P.SUN, INK, 3))
    # motion marks, notes and hearts flying off him
    for s_ in (-1, 1):
        for k in range(3):
            x = 360 + s_ * (150 + k * 22)
            parts.add(path(f"M {x},{230 + k * 40} Q {x + s_ * 18},{250 + k * 40} {x},{270 + k * 40}", None, "#E08B3C", 5))
    parts.add(note(120, 150, 1.2, P.CORAL, double=True))
    parts.add(note(590, 120, 1.1, P.TEAL))
    parts.add(note(610, 330, 0.9, "#8B6FC6", double=True))
    parts.add(tiny_heart(110, 300, 1.5, P.CORAL))
    parts.add(tiny_heart(640, 220, 1.2, "#E7899A"))
    parts.add(twinkle(200, 70, 18), twinkle(540, 60, 14), twinkle(80, 400, 14, P.WHITE))
    framed(doc, parts)


def result_min_kes(doc):
    parts = Parts([rect(0, 0, PIC_W, PIC_H, "#F3DDD3")])
    for y in range(30, 400, 56):
        for x in range(20 + (28 if (y // 56) % 2 else 0), PIC_W, 56):
            parts.add(circle(x, y, 4, "#E8C7B8"))
    # the night window and the bedside table with his medicine
    parts.add(rect(470, 50, 190, 170, "#3A4470", stroke=INK, sw=4))
    parts.add(circle(610, 100, 22, "#FFF3C6"), circle(622, 94, 20, "#3A4470"))
    for x, y in ((500, 80), (540, 150), (590, 180), (640, 160)):
        parts.add(circle(x, y, 2.5, "#FFF3C6"))
    parts.add(rect(562, 50, 8, 170, "#FFFDF7"), rect(462, 216, 206, 14, "#FFFDF7", stroke=INK, sw=3))
    parts.add(rect(0, 400, PIC_W, 140, "#D8A877"))
    parts.add(rect(540, 300, 150, 18, P.WOOD_LIGHT, rx=4, stroke=INK, sw=3))
    parts.add(rect(552, 318, 126, 150, P.WOOD, stroke=INK, sw=3))
    parts.add(rect(566, 336, 98, 50, P.WOOD_DARK, rx=4), circle(615, 361, 5, P.WOOD_LIGHT))
    parts.add(rect(566, 246, 30, 54, "#EAF4F6", rx=4, stroke=INK, sw=3))          # a glass of water
    parts.add(rect(569, 262, 24, 35, "#A9DCEB", rx=3))
    parts.add(rect(604, 252, 30, 48, "#E9A877", rx=6, stroke=INK, sw=3))          # the syrup bottle
    parts.add(rect(610, 240, 18, 14, P.CREAM, rx=3, stroke=INK, sw=2.5))
    parts.add(rect(608, 268, 22, 16, P.CREAM, rx=3))
    for x, col in ((648, P.CORAL), (670, P.TEAL)):
        parts.add(group([rect(-13, -6, 26, 12, P.WHITE, rx=6, stroke=INK, sw=2), rect(0, -6, 13, 12, col, rx=6)],
                           transform=f"translate({x} 292) rotate(-20)"))
    # the bed: a head board, a pillow, the quilt pulled up to his waist
    parts.add(rect(70, 150, 400, 200, P.WOOD, rx=24, stroke=INK, sw=4))
    parts.add(rect(90, 170, 360, 40, P.WOOD_LIGHT, rx=16))
    parts.add(ellipse(270, 262, 170, 66, P.WHITE, INK, 3))
    p_ice = "\n".join([
        rect(324, 192, 152, 44, "#BFE3EE", rx=18, stroke=INK, sw=3),
        line(350, 202, 450, 202, P.WHITE, 5, opacity=0.8),
    ])
    thermo = group([rect(0, -7, 96, 14, P.WHITE, rx=7, stroke=INK, sw=3), rect(2, -3, 58, 6, "#E0453A", rx=3),
                    circle(4, 0, 9, "#E0453A", INK, 3)], transform="translate(406 406) rotate(24) translate(-6 0)")
    parts.add(place_player(doc, "SICK", 270, 190, 0.36, legs=False, tilt=-8, hat=p_ice + thermo))
    # the quilt pulled up to his chest, folded over at the top
    parts.add(path("M 60,336 Q 270,316 480,336 L 500,470 L 40,470 Z", P.CORAL, INK, 4))
    parts.add(path("M 60,336 Q 270,316 480,336 L 484,366 Q 270,346 56,366 Z", P.CREAM, INK, 4))
    parts.add(path("M 70,410 Q 270,392 490,412", None, P.PEACH, 10))
    parts.add(path("M 150,366 Q 160,420 150,470 M 380,364 Q 372,420 384,470", None, P.CORAL_DARK, 4, opacity=0.6))
    parts.add(rect(40, 462, 470, 24, P.WOOD_DARK, rx=6, stroke=INK, sw=3))
    parts.add(rect(50, 486, 20, 40, P.WOOD_DARK, stroke=INK, sw=3), rect(480, 486, 20, 40, P.WOOD_DARK, stroke=INK, sw=3))
    # the heat rising off him
    for k, x in enumerate((196, 250, 304)):
        parts.add(path(f"M {x},{120 - k % 2 * 6} Q {x - 12},{100} {x},{84} Q {x + 12},{66} {x},{50}", None, "#F08A6E", 5,
                          opacity=0.8))
    parts.add(rect(0, 0, PIC_W, PIC_H, "#3A4468", opacity=0.06))
    framed(doc, parts)


def dumbbell(cx, cy, s, col="#4E5A60"):
    """A dumbbell lying level, centred on (cx, cy)."""
    return "\n".join([
        rect(cx - 52 * s, cy - 5 * s, 104 * s, 10 * s, "#B9BEC6", rx=4 * s, stroke=INK, sw=2.5),
        rect(cx - 60 * s, cy - 24 * s, 20 * s, 48 * s, col, rx=6 * s, stroke=INK, sw=3),
        rect(cx + 40 * s, cy - 24 * s, 20 * s, 48 * s, col, rx=6 * s, stroke=INK, sw=3),
        rect(cx - 72 * s, cy - 16 * s, 14 * s, 32 * s, col, rx=5 * s, stroke=INK, sw=3),
        rect(cx + 58 * s, cy - 16 * s, 14 * s, 32 * s, col, rx=5 * s, stroke=INK, sw=3),
    ])


def result_max_kes(doc):
    parts = Parts([rect(0, 0, PIC_W, PIC_H, "#D9EEE9")])
    parts.add(rect(0, 250, PIC_W, 26, P.TEAL_LIGHT))
    parts.add(rect(0, 276, PIC_W, 8, P.TEAL))
    # high windows, the wall bars at the side and a floor of sports hall boards
    for x in (250, 470):
        parts.add(rect(x, 40, 150, 80, "#BFE7E8", stroke=INK, sw=3))
        parts.add(line(x + 75, 40, x + 75, 120, INK, 3))
        parts.add(rect(x, 40, 150, 16, P.WHITE, opacity=0.4))
    for x in (40, 150):
        parts.add(rect(x, 60, 14, 360, P.WOOD, stroke=INK, sw=3))
    for y in range(90, 420, 40):
        parts.add(rect(54, y, 96, 10, P.WOOD_LIGHT, rx=5, stroke=INK, sw=2.5))
    parts.add(rect(0, 420, PIC_W, 120, "#E2B07C"))
    for y in (446, 480, 520):
        parts.add(line(0, y, PIC_W, y, "#CE9A66", 3))
    parts.add(line(0, 460, PIC_W, 460, P.CORAL, 5, opacity=0.8))
    # a rack of weights on the right, a kettle bell and more dumbbells on the floor
    parts.add(rect(560, 250, 120, 14, "#6A7078", stroke=INK, sw=3))
    parts.add(rect(572, 264, 12, 176, "#6A7078", stroke=INK, sw=2.5), rect(656, 264, 12, 176, "#6A7078", stroke=INK, sw=2.5))
    parts.add(rect(560, 340, 120, 12, "#6A7078", stroke=INK, sw=3))
    for k, y in enumerate((236, 326)):
        parts.add(dumbbell(620, y, 0.62, P.CORAL if k else P.TEAL_DARK))
    parts.add(path("M 590,500 Q 586,452 620,450 Q 654,452 650,500 Z", "#4E5A60", INK, 3))
    parts.add(path("M 604,458 Q 604,428 620,428 Q 636,428 636,458", None, INK, 13))
    parts.add(path("M 604,458 Q 604,428 620,428 Q 636,428 636,458", None, "#4E5A60", 7))
    parts.add(group(dumbbell(0, 0, 0.6, P.CORAL), transform="translate(150 500) rotate(-12)"))
    parts.add(ellipse(360, 506, 110, 14, P.SHADOW, opacity=0.2))
    # the player still lifting, red in the face, legs shaking under him
    s = 0.29
    pose = (((266, 540), (150, 610), (196, 410)), ((534, 540), (650, 610), (604, 410)))
    bells = dumbbell(196, 386, 1.6, P.TEAL_DARK) + dumbbell(604, 386, 1.6, P.TEAL_DARK)
    band = rect(276, 206, 248, 30, P.CORAL, rx=12, stroke=INK, sw=4)
    parts.add(place_player(doc, "TIRED", 360, 170, s, pose=pose, mid=bells, hat=band))
    # the knees shake
    for sx in (-1, 1):
        for k in range(2):
            x = 360 + sx * (44 + k * 12)
            parts.add(path(f"M {x},{390} Q {x + sx * 8},{404} {x},{418}", None, INK, 3))
    for k, (x, y) in enumerate(((262, 96), (458, 86), (292, 66), (430, 58))):
        parts.add(people.sweat(x, y) if k < 2 else circle(x, y, 6, "#9AD6EA", INK, 2))
    for x in (326, 360, 394):
        parts.add(path(f"M {x},{70} Q {x - 10},{56} {x},{44} Q {x + 10},{32} {x},{20}", None, P.WHITE, 6, opacity=0.9))
    framed(doc, parts)


def moth(x, y, s, rot=0):
    """A dusty grey moth, its wings open."""
    wing, dark = "#C9C0B2", "#A69C8C"
    parts = [ellipse(-14, -8, 16, 11, wing, INK, 2.5, rot=-25), ellipse(14, -8, 16, 11, wing, INK, 2.5, rot=25),
             ellipse(-10, 8, 10, 8, dark, INK, 2.5, rot=20), ellipse(10, 8, 10, 8, dark, INK, 2.5, rot=-20),
             ellipse(0, 0, 4.5, 13, "#8C8070", INK, 2),
             path("M -2,-12 Q -8,-22 -14,-24 M 2,-12 Q 8,-22 14,-24", None, INK, 2),
             circle(-14, -8, 4, dark), circle(14, -8, 4, dark)]
    return group(parts, transform=f"translate({x} {y}) rotate({rot}) scale({s})")


def wallet_open(cx, cy, s):
    """An empty wallet opened wide, seen from the front: two brown halves and a bare inside."""
    brown, dark = "#A8683E", "#7E4A2A"
    return "\n".join([
        path(f"M {cx},{cy - 48 * s} L {cx - 96 * s},{cy - 58 * s} L {cx - 100 * s},{cy + 44 * s} L {cx},{cy + 52 * s} Z", brown, INK, 3),
        path(f"M {cx},{cy - 48 * s} L {cx + 96 * s},{cy - 58 * s} L {cx + 100 * s},{cy + 44 * s} L {cx},{cy + 52 * s} Z", brown, INK, 3),
        path(f"M {cx - 10 * s},{cy - 40 * s} L {cx - 84 * s},{cy - 46 * s} L {cx - 86 * s},{cy + 34 * s} L {cx - 10 * s},{cy + 40 * s} Z", dark),
        path(f"M {cx + 10 * s},{cy - 40 * s} L {cx + 84 * s},{cy - 46 * s} L {cx + 86 * s},{cy + 34 * s} L {cx + 10 * s},{cy + 40 * s} Z", dark),
        path(f"M {cx - 84 * s},{cy - 20 * s} L {cx - 12 * s},{cy - 14 * s} M {cx + 84 * s},{cy - 20 * s} L {cx + 12 * s},{cy - 14 * s}",
             None, brown, 4),
        line(cx, cy - 48 * s, cx, cy + 52 * s, INK, 3),
        # a cobweb in one corner of the empty wallet
        path(f"M {cx + 84 * s},{cy - 46 * s} L {cx + 50 * s},{cy - 10 * s} M {cx + 84 * s},{cy - 46 * s} L {cx + 60 * s},{cy + 10 * s} "
             f"M {cx + 84 * s},{cy - 46 * s} L {cx + 40 * s},{cy - 30 * s} "
             f"M {cx + 62 * s},{cy - 34 * s} Q {cx + 64 * s},{cy - 20 * s} {cx + 70 * s},{cy - 14 * s} "
             f"M {cx + 52 * s},{cy - 24 * s} Q {cx + 56 * s},{cy - 8 * s} {cx + 64 * s},{cy} ", None, P.WHITE, 2, opacity=0.8),
    ])


def result_min_mon(doc):
    parts = Parts([rect(0, 0, PIC_W, PIC_H, "#E9DCCB")])
    parts.add(circle(360, 260, 250, "#F4EADB"))
    parts.add(rect(0, 430, PIC_W, 110, "#CDB89E"), rect(0, 426, PIC_W, 8, "#B9A285"))
    # a shop shelf behind him, every price tag out of reach: shapes only
    for x, col in ((40, P.CORAL), (600, P.TEAL)):
        parts.add(rect(x, 110, 90, 300, P.WOOD, stroke=INK, sw=3))
        for k in range(3):
            y = 150 + k * 90
            parts.add(rect(x + 12, y, 66, 46, mix(col, "#FFFFFF", 0.3 * k), rx=6, stroke=INK, sw=2.5))
            parts.add(rect(x + 6, y + 46, 78, 10, P.WOOD_DARK))
            parts.add(group([rect(0, 0, 30, 18, P.SUN, rx=3, stroke=INK, sw=2), circle(6, 9, 3, INK)],
                            transform=f"translate({x + 56} {y + 38}) rotate(-10)"))
    parts.add(ellipse(360, 506, 100, 14, P.SHADOW, opacity=0.2))
    # the player holds his wallet open: nothing in it but a cobweb and moths
    s = 0.3
    pose = (((266, 540), (230, 740), (300, 690)), ((534, 540), (570, 740), (500, 690)))
    pockets = "\n".join([
        path("M 292,850 Q 262,880 276,920 Q 300,916 310,880 Z", P.WHITE, INK, 3),
        path("M 508,850 Q 538,880 524,920 Q 500,916 490,880 Z", P.WHITE, INK, 3),
    ])
    parts.add(place_player(doc, "WORRIED", 360, 170, s, pose=pose, mid=pockets + wallet_open(400, 700, 2.0), tilt=-5))
    # the moths flying off
    for x, y, sc, rot in ((300, 130, 0.9, -20), (430, 90, 1.1, 15), (520, 170, 0.8, 30), (210, 200, 0.7, -35)):
        parts.add(moth(x, y, sc, rot))
    parts.add(path("M 360,230 Q 330,180 300,150", None, INK, 2, opacity=0.5, extra='stroke-dasharray="6 8"'))
    parts.add(path("M 380,230 Q 420,150 426,108", None, INK, 2, opacity=0.5, extra='stroke-dasharray="6 8"'))
    parts.add(path("M 400,240 Q 480,210 506,180", None, INK, 2, opacity=0.5, extra='stroke-dasharray="6 8"'))
    framed(doc, parts)


def money_bag(cx, cy, s):
    gold = "#E9B949"
    return "\n".join([
        path(f"M {cx - 22 * s},{cy - 50 * s} Q {cx - 70 * s},{cy - 10 * s} {cx - 64 * s},{cy + 30 * s} Q {cx - 60 * s},{cy + 60 * s} {cx},{cy + 60 * s} "
             f"Q {cx + 60 * s},{cy + 60 * s} {cx + 64 * s},{cy + 30 * s} Q {cx + 70 * s},{cy - 10 * s} {cx + 22 * s},{cy - 50 * s} Z", "#D9B98A", INK, 3),
        path(f"M {cx - 26 * s},{cy - 52 * s} L {cx - 40 * s},{cy - 78 * s} L {cx},{cy - 66 * s} L {cx + 40 * s},{cy - 78 * s} L {cx + 26 * s},{cy - 52 * s} Z",
             "#D9B98A", INK, 3),
        rect(cx - 30 * s, cy - 58 * s, 60 * s, 12 * s, P.CORAL, rx=5 * s, stroke=INK, sw=2.5),
        circle(cx, cy + 12 * s, 22 * s, gold, INK, 2.5),
        circle(cx, cy + 12 * s, 8 * s, "#FFE7A8"),
    ])


def banknote(x, y, s, rot):
    green = "#8CC7A0"
    return group([rect(-40, -20, 80, 40, green, rx=4, stroke=INK, sw=2.5), rect(-32, -13, 64, 26, None, rx=3, stroke="#5E9A74", sw=2),
                  circle(0, 0, 9, "#D6EEDC", "#5E9A74", 2)], transform=f"translate({x} {y}) rotate({rot}) scale({s})")


def result_max_mon(doc):
    rng = Rng(816)
    parts = Parts([rect(0, 0, PIC_W, PIC_H, doc.radial([(0, "#FFF3C4"), (0.7, "#FFD77E"), (1, "#F2B45E")], 0.5, 0.45, 0.7))])
    parts.add(sunburst(360, 250, 20, 700, P.WHITE, opacity=0.3))
    # coins and notes raining down on him
    for _ in range(14):
        x, y = rng.uniform(30, 690), rng.uniform(20, 250)
        if abs(x - 360) < 110 and y > 60:
            continue
        parts.add(coin(x, y, rng.uniform(12, 18), rng.uniform(0.4, 1.0)))
    for x, y, r in ((110, 120, -20), (600, 90, 25), (560, 250, -10), (170, 270, 15)):
        parts.add(banknote(x, y, 0.9, r))
    # up to his chest in a hill of coins, arms up, coins for eyes
    s = 0.33
    pose = (((266, 540), (170, 420), (200, 280)), ((534, 540), (630, 420), (600, 280)))
    held = coin(200, 250, 34) + coin(600, 250, 34)
    parts.add(place_player(doc, "GREEDY", 360, 186, s, pose=pose, legs=False, mid=held))
    hill = Parts()
    for row in range(9):
        y = 540 - row * 26
        half = 380 - row * 40
        if half <= 0:
            break
        n = int(half * 2 / 34)
        for k in range(n + 1):
            x = 360 - half + k * (2 * half / max(n, 1)) + rng.uniform(-8, 8)
            yy = y + rng.uniform(-8, 8) + (abs(x - 360) / half) ** 2 * 40 * (row > 0)
            hill.add(coin(x, yy, rng.uniform(18, 24), rng.uniform(0.35, 0.55)))
    parts.add(path("M -20,560 Q 20,380 180,350 Q 360,310 540,350 Q 700,380 740,560 Z", "#D9A53C", INK, 4))
    parts.extend(hill)
    parts.add(money_bag(90, 430, 1.1), money_bag(640, 420, 0.9))
    for x, y in ((250, 60), (480, 50), (660, 200), (60, 250)):
        parts.add(twinkle(x, y, 16, P.WHITE))
    framed(doc, parts)


def desk_front(cx, top, w, h=86, wood=P.WOOD_LIGHT, front=P.WOOD):
    """A pupil's desk seen from the front: the top, the modesty board and two legs."""
    return "\n".join([
        rect(cx - w / 2 + 10, top + 10, 10, h + 40, "#8C8A86", stroke=INK, sw=2),
        rect(cx + w / 2 - 20, top + 10, 10, h + 40, "#8C8A86", stroke=INK, sw=2),
        rect(cx - w / 2 + 16, top + 14, w - 32, h - 10, front, rx=4, stroke=INK, sw=3),
        rect(cx - w / 2, top, w, 18, wood, rx=4, stroke=INK, sw=3),
    ])


def cobweb(x, y, s, flip=1):
    """A cobweb spun into a corner at (x, y); flip = -1 for a right-hand corner."""
    out = []
    for ang in (0, 30, 60, 90):
        a = math.radians(ang)
        out.append(line(x, y, x + flip * math.cos(a) * 80 * s, y + math.sin(a) * 80 * s, P.WHITE, 2, opacity=0.8))
    for r in (26, 48, 70):
        pts = [(x + flip * math.cos(math.radians(a)) * r * s, y + math.sin(math.radians(a)) * r * s) for a in (0, 30, 60, 90)]
        d = f"M {pts[0][0]:.1f},{pts[0][1]:.1f}" + "".join(
            f" Q {(x + flip * math.cos(math.radians(a - 15)) * r * 0.86 * s):.1f},{(y + math.sin(math.radians(a - 15)) * r * 0.86 * s):.1f} {px:.1f},{py:.1f}"
            for (px, py), a in zip(pts[1:], (30, 60, 90)))
        out.append(path(d, None, P.WHITE, 2, opacity=0.8))
    return "\n".join(out)


def result_min_soc(doc):
    rng = Rng(817)
    parts = Parts([rect(0, 0, PIC_W, PIC_H, P.WALL)])
    # the back wall and the side wall meeting in the corner where he sits
    parts.add(poly([(0, 0), (190, 50), (190, 370), (0, 450)], P.WALL_SHADE))
    parts.add(rect(190, 0, 530, 50, P.CREAM_DARK), poly([(0, 0), (190, 50), (190, 0)], mix(P.CREAM_DARK, "#000000", 0.05)))
    parts.add(line(190, 50, 190, 370, INK, 3, opacity=0.4))
    parts.add(poly([(0, 450), (190, 370), (720, 370), (720, 540), (0, 540)], "#E6CDAA"))
    for k in range(1, 6):
        parts.add(line(190 + k * 106, 370, 190 + k * 106 + (k - 3) * 60, 540, "#D8BE98", 3))
    parts.add(line(0, 470, 720, 470, "#D8BE98", 3))
    parts.add(rect(250, 80, 280, 150, P.WOOD, rx=6, stroke=INK, sw=3), rect(262, 92, 256, 126, "#3F7A64"))
    parts.add(path("M 290,130 Q 330,110 370,136", None, "#F6F1E4", 4, opacity=0.7), circle(470, 150, 22, None, "#F6F1E4", 4, opacity=0.6))
    parts.add(scenes.window_frame(590, 90, 90, 170, "day", louvre=True, bars=1, doc=doc))
    parts.add(cobweb(0, 0, 1.1))
    # the others laugh together by the window
    for x, y, girl in ((450, 500, True), (530, 516, False), (610, 500, True), (680, 520, False)):
        parts.add(story.mini_student(x, y, 0.5, rng, "front", girl=girl))
    parts.add(speech(450, 210, 64, 44, (452, 262)), tiny_heart(450, 210, 1.0, P.CORAL))
    parts.add(speech(560, 180, 64, 44, (548, 250)), note(552, 196, 0.6, P.TEAL))
    parts.add(speech(666, 214, 60, 40, (676, 268)))
    for k in range(3):
        parts.add(circle(652 + k * 14, 214, 4, INK))
    # little bursts of laughter round their heads
    for x, y in ((404, 282), (574, 272), (718, 286)):
        for k in range(3):
            a = math.radians(-150 + k * 30)
            parts.add(line(x + math.cos(a) * 10, y + math.sin(a) * 10, x + math.cos(a) * 22, y + math.sin(a) * 22, INK, 3))
    # alone at his desk in the shadowy corner
    parts.add(rect(0, 0, PIC_W, PIC_H, doc.radial([(0, "#2E3558", 0.34), (0.5, "#2E3558", 0.14), (1, "#2E3558", 0)], 0.18, 0.62, 0.5)))
    parts.add(place_player(doc, "GLOOM", 140, 262, 0.26, legs=False, tilt=10,
                           pose=(((266, 548), (250, 740), (320, 780)), ((534, 548), (550, 740), (480, 780)))))
    parts.add(desk_front(140, 370, 170))
    parts.add(rect(90, 356, 60, 14, P.WHITE, rx=2, stroke=INK, sw=2), rect(160, 354, 36, 16, P.TEAL, rx=2, stroke=INK, sw=2))
    framed(doc, parts)


def mini_front_arm(x, y, s, side, to, skin):
    """The arm of a story.mini_student seen from the front, reaching from its shoulder to a point."""
    sx, sy = x + side * 44 * s, y - 316 * s
    return polyline([(sx, sy), to], INK, 16 * s + 4) + polyline([(sx, sy), to], skin, 16 * s)


def flying_clock(cx, cy, s):
    wing = "\n".join([path(f"M {cx + d * 30 * s},{cy - 6 * s} Q {cx + d * 80 * s},{cy - 50 * s} {cx + d * 96 * s},{cy - 20 * s} "
                           f"Q {cx + d * 80 * s},{cy - 10 * s} {cx + d * 86 * s},{cy + 4 * s} Q {cx + d * 62 * s},{cy + 6 * s} {cx + d * 30 * s},{cy + 10 * s} Z",
                           P.WHITE, INK, 3) for d in (-1, 1)])
    return wing + "\n" + wall_clock(cx, cy, 34 * s, hands=(330, 90))


def result_max_soc(doc):
    rng = Rng(818)
    parts = Parts([place_crop(doc, scenes.schoolyard, 0, 560, 1080, "day", False)])
    parts.add(rect(0, 0, PIC_W, PIC_H, P.CREAM, opacity=0.25))
    # friends at the back waving and calling him over
    for x, y in ((120, 330), (250, 320), (480, 320), (610, 330)):
        parts.add(story.mini_student(x, y, 0.34, rng, "front"))
    parts.add(speech(100, 140, 64, 44, (114, 184)), story.basketball(100, 140, 14))
    parts.add(speech(236, 110, 64, 44, (246, 174)), note(226, 126, 0.6, P.CORAL, double=True))
    parts.add(speech(486, 110, 64, 44, (480, 174)), tiny_heart(486, 110, 1.0, "#E7899A"))
    parts.add(speech(624, 140, 64, 44, (612, 184)), rect(612, 124, 24, 34, "#3A3F4E", rx=5, stroke=INK, sw=2), rect(616, 129, 16, 22, "#7FE0D2", rx=2))
    # the player in the middle, pulled both ways at once
    s = 0.3
    pose = (((266, 540), (150, 600), (30, 620)), ((534, 540), (650, 600), (770, 620)))
    hx0, hy0 = at(360, 190, s, 8, 626)
    hx1, hy1 = at(360, 190, s, 792, 626)
    parts.add(ellipse(360, 530, 90, 12, P.SHADOW, opacity=0.2))
    parts.add(place_player(doc, "DIZZY", 360, 190, s, pose=pose, tilt=4))
    for x, side, girl, tx, ty in ((176, 1, True, hx0, hy0), (544, -1, False, hx1, hy1)):
        skin = Rng(int(x) * 7 + 3).choice(["#F0C6A0", "#E4AD84", "#F3CDA8", "#EBBB92", "#D9A27A"])
        parts.add(story.mini_student(x, 560, 0.62, Rng(int(x) * 7 + 3), "front", girl=girl))
        parts.add(mini_front_arm(x, 560, 0.62, side, (tx, ty), skin))
        parts.add(circle(tx, ty, 9, skin, INK, 2.5))
    # and more of them pulling on the pullers, from both sides
    for x, girl, side in ((40, False, 1), (680, True, -1)):
        skin = Rng(int(x) * 5 + 1).choice(["#F0C6A0", "#E4AD84", "#F3CDA8", "#EBBB92", "#D9A27A"])
        parts.add(story.mini_student(x, 580, 0.56, Rng(int(x) * 5 + 1), "front", girl=girl))
        to = (x + side * 100, 372)
        parts.add(mini_front_arm(x, 580, 0.56, side, to, skin), circle(*to, 8, skin, INK, 2.5))
    # the pull shows as strain marks over his shoulders
    for sx in (-1, 1):
        for k in range(3):
            x = 360 + sx * (70 + k * 16)
            parts.add(line(x, 248 - k * 6, x + sx * 8, 232 - k * 6, INK, 3))
    parts.add(flying_clock(372, 52, 0.8))
    for k in range(3):
        parts.add(line(440 + k * 16, 40 + k * 10, 470 + k * 16, 34 + k * 10, INK, 3, opacity=0.6))
    framed(doc, parts)


def cross(cx, cy, r, col=P.RED, w=6):
    return path(f"M {cx - r},{cy - r} L {cx + r},{cy + r} M {cx + r},{cy - r} L {cx - r},{cy + r}", None, col, w)


def test_paper(x, y, w, h, rng, failed=True):
    """A test sheet: a header strip, answer lines drawn as bars and the teacher's red marks.
    No writing: the bars stand for the answers, a red ring with a scrawl for the score."""
    out = [rect(x + 6, y + 8, w, h, P.SHADOW, rx=6, opacity=0.2), rect(x, y, w, h, P.WHITE, rx=6, stroke=INK, sw=4)]
    out.append(rect(x + w * 0.1, y + h * 0.08, w * 0.42, h * 0.05, "#C9CCD4", rx=h * 0.025))
    n = 5
    for k in range(n):
        ly = y + h * (0.3 + k * 0.13)
        out.append(circle(x + w * 0.12, ly, h * 0.018, "#C9CCD4"))
        out.append(rect(x + w * 0.2, ly - h * 0.02, w * rng.uniform(0.35, 0.55), h * 0.04, "#9EA3AE", rx=h * 0.02))
        if failed and k != 2:
            out.append(cross(x + w * 0.85, ly, h * 0.035, P.RED, max(3, h * 0.018)))
        else:
            out.append(polyline([(x + w * 0.8, ly), (x + w * 0.84, ly + h * 0.035), (x + w * 0.9, ly - h * 0.04)], P.RED if failed else P.LEAF_DARK, max(3, h * 0.018)))
    # the mark in the corner: a red ring round a sad little face, or a green one round a smile
    cx, cy, r = x + w * 0.78, y + h * 0.13, h * 0.1
    col = P.RED if failed else P.LEAF_DARK
    sw = max(3, h * 0.018)
    out.append(circle(cx, cy, r, None, col, sw))
    out += [circle(cx - r * 0.35, cy - r * 0.2, sw * 0.6, col), circle(cx + r * 0.35, cy - r * 0.2, sw * 0.6, col)]
    if failed:
        out.append(path(f"M {cx - r * 0.45},{cy + r * 0.5} Q {cx},{cy + r * 0.05} {cx + r * 0.45},{cy + r * 0.5}", None, col, sw))
        out.append(path(f"M {x + w * 0.12},{y + h * 0.95} Q {x + w * 0.5},{y + h * 0.9} {x + w * 0.88},{y + h * 0.96}", None, col, sw))
    else:
        out.append(path(f"M {cx - r * 0.45},{cy + r * 0.2} Q {cx},{cy + r * 0.7} {cx + r * 0.45},{cy + r * 0.2}", None, col, sw))
    return "\n".join(out)


def classroom_wall(parts, wall=P.WALL, floor_y=400, board=(200, 60, 320, 180)):
    """A plain class wall with the green board, a floor line and a wooden skirting."""
    parts.add(rect(0, 0, PIC_W, PIC_H, wall))
    bx, by, bw, bh = board
    parts.add(rect(bx, by, bw, bh, P.WOOD, rx=8, stroke=INK, sw=3), rect(bx + 12, by + 12, bw - 24, bh - 24, "#3F7A64"))
    parts.add(rect(bx + 12, by + 12, bw - 24, 24, "#FFFFFF", opacity=0.06))
    parts.add(rect(bx - 6, by + bh - 4, bw + 12, 12, P.WOOD_DARK, stroke=INK, sw=2.5))
    parts.add(rect(0, floor_y, PIC_W, PIC_H - floor_y, "#E6CDAA"), rect(0, floor_y - 10, PIC_W, 12, P.WALL_SHADE))
    for k in range(1, 7):
        parts.add(line(k * 120, floor_y, k * 120 + (k - 3.5) * 40, PIC_H, "#D8BE98", 3))


def result_low_aka(doc):
    rng = Rng(819)
    parts = Parts()
    classroom_wall(parts, board=(150, 40, 420, 210))
    # chalk sums on the board, drawn as shapes only
    parts.add(path("M 190,100 Q 230,80 270,104 T 350,100", None, "#F6F1E4", 4, opacity=0.7))
    parts.add(circle(480, 110, 26, None, "#F6F1E4", 4, opacity=0.6), line(440, 170, 520, 170, "#F6F1E4", 4, opacity=0.6))
    parts.add(path("M 200,200 L 240,160 L 280,190 L 320,150", None, P.PEACH, 4, opacity=0.7))
    parts.add(wall_clock(640, 90, 40, hands=(150, 0)))
    # the player holds up his marked test, white as a sheet
    s = 0.36
    pose = (((266, 540), (186, 720), (220, 790)), ((534, 540), (614, 720), (580, 790)))
    paper = test_paper(190, 560, 420, 520, rng)
    parts.add(ellipse(360, 520, 110, 14, P.SHADOW, opacity=0.2))
    parts.add(place_player(doc, "SHOCK", 360, 128, s, pose=pose, mid=paper))
    # crumpled sheets of earlier tries on the floor
    for cx, cy, r in ((600, 484, 26), (110, 500, 20)):
        pts = [(cx + r * (1 + 0.18 * ((k * 5) % 3 - 1)) * math.cos(math.radians(k * 40)),
                cy + r * (1 + 0.18 * ((k * 7) % 3 - 1)) * math.sin(math.radians(k * 40))) for k in range(9)]
        parts.add(poly(pts, P.WHITE, INK, 3))
        parts.add(polyline([(cx - r * 0.6, cy - r * 0.2), (cx - r * 0.1, cy + r * 0.1), (cx + r * 0.2, cy - r * 0.5)], "#B9BEC6", 3),
                  polyline([(cx - r * 0.1, cy + r * 0.1), (cx + r * 0.1, cy + r * 0.6)], "#B9BEC6", 3),
                  polyline([(cx + r * 0.2, cy - r * 0.5), (cx + r * 0.6, cy + r * 0.1)], "#B9BEC6", 3))
    framed(doc, parts)


def mortar_board(cx, cy, s, rot=0, cap="#2E3558", tassel=P.SUN):
    """A graduation cap: the square board seen at an angle over its skull cap, and a tassel."""
    top = mix(cap, "#FFFFFF", 0.15)
    parts = [path(f"M {-56 * s},{4 * s} L {-56 * s},{40 * s} Q 0,{62 * s} {56 * s},{40 * s} L {56 * s},{4 * s} Z", cap, INK, 3),
             poly([(-110 * s, 0), (0, -40 * s), (110 * s, 0), (0, 40 * s)], top, INK, 3),
             path(f"M {-70 * s},{2 * s} L 0,{-24 * s} L {70 * s},{2 * s}", None, mix(top, "#FFFFFF", 0.2), 3 * s),
             circle(0, 0, 7 * s, tassel, INK, 2),
             path(f"M 0,0 Q {50 * s},{6 * s} {84 * s},{16 * s} L {86 * s},{56 * s}", None, tassel, 5 * s),
             path(f"M {78 * s},{54 * s} L {94 * s},{54 * s} L {98 * s},{84 * s} L {74 * s},{84 * s} Z", tassel, INK, 2)]
    return group(parts, transform=f"translate({cx} {cy}) rotate({rot})")


def diploma(cx, cy, s, rot=0):
    return group([rect(-70 * s, -14 * s, 140 * s, 28 * s, P.CREAM, rx=14 * s, stroke=INK, sw=3),
                  ellipse(-70 * s, 0, 8 * s, 14 * s, P.CREAM_DARK, INK, 2.5),
                  rect(-12 * s, -16 * s, 24 * s, 32 * s, P.CORAL, stroke=INK, sw=2.5),
                  path(f"M {-4 * s},{16 * s} L {-12 * s},{40 * s} L {-2 * s},{34 * s} M {4 * s},{16 * s} L {12 * s},{40 * s} L {2 * s},{34 * s}", None, P.CORAL_DARK, 4 * s)],
                 transform=f"translate({cx} {cy}) rotate({rot})")


def laurel(cx, cy, s, side):
    """A laurel branch curving up from (cx, cy); side -1 bends it left."""
    out = [path(f"M {cx},{cy} Q {cx + side * 70 * s},{cy - 40 * s} {cx + side * 80 * s},{cy - 150 * s}", None, P.LEAF_DARK, 5 * s)]
    for k in range(6):
        t = (k + 1) / 7
        x = cx + side * (2 * (1 - t) * t * 70 + t * t * 80) * s
        y = cy + (2 * (1 - t) * t * -40 + t * t * -150) * s
        out.append(ellipse(x - side * 14 * s, y, 16 * s, 7 * s, P.LEAF, INK, 2, rot=side * -50))
        out.append(ellipse(x + side * 14 * s, y - 6 * s, 16 * s, 7 * s, P.LEAF, INK, 2, rot=side * 50))
    return "\n".join(out)


def result_ending(doc):
    rng = Rng(820)
    parts = Parts([place_crop(doc, scenes.school_gate, 60, 380, 960, "day")])
    parts.add(rect(0, 0, PIC_W, PIC_H, P.CREAM, opacity=0.2))
    parts.add(scenes.bunting(-10, 730, 30, 40, 14, (P.CORAL, P.SUN, P.TEAL, P.WHITE)))
    parts.add(sunburst(360, 200, 24, 600, P.WHITE, opacity=0.22))
    # the caps go up in the air
    for x, y, r in ((110, 130, -20), (600, 110, 25), (520, 40, -8), (190, 60, 14)):
        parts.add(mortar_board(x, y, 0.5, r))
    parts.add(story.confetti(rng, 50, 0, 0, 720, 480))
    s = 0.33
    roll = diploma(370, 700, 1.6, -30)
    hat = mortar_board(400, 150, 1.9, -6)
    parts.add(place_player(doc, "HAPPY", 360, 190, s, pose="diploma", front=roll, hat=hat, tilt=-4))
    parts.add(laurel(40, 540, 1.3, 1), laurel(680, 540, 1.3, -1))
    framed(doc, parts)


def result_tinggal_kelas(doc):
    rng = Rng(821)
    parts = Parts()
    classroom_wall(parts, wall="#F6DCC0", board=(40, 50, 330, 180))
    parts.add(path("M 80,110 Q 120,90 160,112 T 240,108", None, "#F6F1E4", 4, opacity=0.6),
              circle(300, 120, 22, None, "#F6F1E4", 4, opacity=0.5), line(90, 170, 200, 170, "#F6F1E4", 4, opacity=0.5))
    # the open door on the right: the hall outside is bright with the end of the day
    parts.add(rect(450, 70, 180, 340, P.WOOD_DARK, stroke=INK, sw=4))
    parts.add(rect(462, 82, 156, 328, "#FFE3B0"))
    parts.add(poly([(462, 410), (618, 410), (700, 540), (380, 540)], "#FFE9C4", opacity=0.7))
    parts.add(path("M 618,82 L 690,50 L 690,440 L 618,410 Z", P.WOOD, INK, 4))
    parts.add(circle(672, 250, 7, "#E2B25C", INK, 2))
    # the others leave with their bags, one waving back from the door
    for x, y, s_ in ((545, 404, 0.5), (490, 440, 0.58), (600, 486, 0.66)):
        parts.add(story.mini_student(x, y, s_, rng, "back"))
    parts.add(rect(0, 0, PIC_W, PIC_H, "#F07A4E", opacity=0.1))
    parts.add(poly([(720, 80), (720, 200), (260, 540), (60, 540)], "#FFF1D0", opacity=0.18))
    # the player stays at his desk, the same books as last year stacked in front of him
    parts.add(place_player(doc, "SAD", 200, 240, 0.34, legs=False, tilt=8,
                           pose=(((266, 548), (240, 740), (330, 790)), ((534, 548), (560, 740), (470, 790)))))
    parts.add(desk_front(200, 372, 250, 100))
    for k, col in enumerate((P.TEAL, P.CORAL, P.SUN, "#8B6FC6")):
        parts.add(rect(96 - k * 3, 338 - k * 18, 90, 18, col, rx=3, stroke=INK, sw=2.5))
        parts.add(rect(104 - k * 3, 342 - k * 18, 70, 4, P.WHITE, opacity=0.5))
    # the calendar on the wall has started over: its first page again
    parts.add(rect(380, 110, 56, 66, P.WHITE, rx=4, stroke=INK, sw=2.5), rect(380, 110, 56, 16, P.CORAL, rx=4, stroke=INK, sw=2.5))
    for r_ in range(3):
        for c_ in range(4):
            parts.add(circle(390 + c_ * 12, 138 + r_ * 12, 3, "#B9BEC6"))
    parts.add(circle(390, 138, 6, None, P.RED, 2.5))
    framed(doc, parts)


def closed_gate(parts_layer):
    """The sliding gate drawn shut across the school entrance, in stage units."""
    out = [rect(236, 820, 608, 14, "#4E5A60", stroke=INK, sw=3), rect(236, 1060, 608, 14, "#4E5A60", stroke=INK, sw=3)]
    for x in range(246, 840, 34):
        out.append(rect(x, 780, 10, 310, "#5E6670", stroke=INK, sw=2))
        out.append(poly([(x - 4, 782), (x + 5, 764), (x + 14, 782)], "#5E6670", INK, 2))
    out.append(rect(520, 900, 40, 34, "#E2B25C", rx=6, stroke=INK, sw=3))
    out.append(path("M 528,902 L 528,884 Q 540,870 552,884 L 552,902", None, INK, 5))
    out.append(circle(540, 916, 5, INK))
    out.append(path("M 500,892 Q 520,930 540,900 Q 560,930 580,892", None, "#8C8A86", 5))
    parts_layer.add("\n".join(out))


def result_generic(doc):
    layer = Layer(doc)
    scenes.school_gate(layer, "sunset")
    closed_gate(layer)
    layer.add(rect(0, 0, 1080, 1920, "#3A2A55", opacity=0.22))
    # the lamp by the gate is already lit
    layer.add(rect(936, 700, 12, 460, "#4E5A60", stroke=INK, sw=2),
              circle(942, 690, 80, "#FFE7A8", opacity=0.3), circle(942, 690, 22, "#FFF1C2", INK, 3))
    k = PIC_W / 960
    parts = Parts([group(layer.markup(), transform=f"scale({k:.5f}) translate(-60 -380)")])
    framed(doc, parts)


# --------------------------------------------------------------------------------------------
# the endings with a girl, and the single life

def win_mita(doc):
    rng = Rng(831)
    parts = Parts([place_crop(doc, scenes.library, 60, 240, 960, "sunset")])
    parts.add(rect(0, 0, PIC_W, PIC_H, "#FFB07A", opacity=0.14))
    parts.add(circle(360, 150, 220, "#FFE7A8", opacity=0.25))
    s = 0.36
    # hand in hand: his right hand meets her left one between them
    parts.add(place_player(doc, "SMILE", 258, 186, s, tilt=4,
                           pose=(((266, 540), (240, 752), (254, 925)), ((534, 540), (572, 740), (640, 850)))))
    parts.add(place_cast(doc, "MITA", "BLUSH", 458, 186, s,
                         pose=(((266, 540), (228, 740), (160, 850)), ((534, 540), (560, 752), (546, 925)))))
    parts.add(tiny_heart(358, 80, 2.0, P.CORAL), tiny_heart(300, 44, 1.2, "#E7899A"), tiny_heart(420, 40, 1.0, P.CHAR_COLOUR["MITA"]))
    parts.add(story.sparkles(rng, 4, 20, 20, 160, 300), story.sparkles(rng, 4, 560, 20, 700, 300))
    framed(doc, parts)


def win_rika(doc):
    rng = Rng(832)
    parts = Parts([place_crop(doc, scenes.basketball_court, 60, 260, 960, "sunset")])
    s = 0.35
    # a high five after the last game, the ball on her hip
    parts.add(place_player(doc, "HAPPY", 256, 190, s, tilt=-3,
                           pose=(((266, 540), (240, 752), (254, 925)), ((534, 540), (640, 440), (680, 300)))))
    ball = story.basketball(612, 820, 92)
    parts.add(place_cast(doc, "RIKA", "HAPPY", 464, 190, s, front=ball,
                         pose=(((266, 540), (160, 440), (120, 300)), ((534, 540), (620, 690), (546, 800)))))
    cx, cy = 360, 76
    for k in range(8):
        a = math.radians(k * 45 + 22)
        parts.add(line(cx + math.cos(a) * 34, cy + math.sin(a) * 34, cx + math.cos(a) * 56, cy + math.sin(a) * 56, P.SUN, 7))
    parts.add(tiny_heart(150, 70, 1.4, P.CHAR_COLOUR["RIKA"]), tiny_heart(590, 60, 1.2, P.CORAL))
    parts.add(story.sparkles(rng, 8, 20, 20, 700, 320, (P.WHITE, P.SUN)))
    framed(doc, parts)


def win_agnes(doc):
    rng = Rng(833)
    parts = Parts([place_crop(doc, scenes.cafe, 60, 120, 960, "day")])
    parts.add(rect(0, 0, PIC_W, PIC_H, "#FFE3EC", opacity=0.25))
    s = 0.36
    # she brings him a cake with a heart on it; he rubs the back of his head
    parts.add(place_player(doc, "SMILE", 250, 196, s, tilt=-5,
                           pose=(((266, 540), (240, 752), (254, 925)), ((534, 540), (640, 420), (540, 260)))))
    cake = "\n".join([
        ellipse(400, 760, 130, 30, P.WHITE, INK, 4),
        path("M 320,760 L 320,690 Q 400,670 480,690 L 480,760 Q 400,780 320,760 Z", "#FBD0DC", INK, 4),
        ellipse(400, 690, 80, 18, P.CREAM, INK, 3),
        path("M 320,720 Q 400,740 480,720", None, P.WHITE, 8),
        story.heart_shape(400, 680, 0.5, P.CORAL, INK),
    ])
    parts.add(place_cast(doc, "AGNES", "BLUSH", 462, 196, s, pose="offer", front=cake))
    for x, y, sc in ((338, 70, 1.6), (380, 40, 1.0), (300, 40, 0.9)):
        parts.add(tiny_heart(x, y, sc, P.CHAR_COLOUR["AGNES"]))
    parts.add(story.sparkles(rng, 4, 20, 20, 150, 320), story.sparkles(rng, 4, 580, 20, 700, 320))
    framed(doc, parts)


def pixel_heart(x, y, k, col=P.CORAL):
    cells = ((0, 0), (2, 0), (-1, 1), (0, 1), (1, 1), (2, 1), (3, 1), (0, 2), (1, 2), (2, 2), (1, 3))
    return "\n".join(rect(x + cx * k, y + cy * k, k, k, col) for cx, cy in cells)


def lena_night(layer):
    """The park at night strung with lights, as in her last story picture, without the
    fireworks, which would crowd a small picture."""
    rng = Rng(43)
    scenes.park(layer, "night")
    layer.add(scenes.string_lights([(0, 260), (300, 340), (600, 300), (820, 380), (1080, 320)], rng))
    layer.add(scenes.string_lights([(0, 520), (360, 600), (720, 560), (1080, 640)], rng))


def win_lena(doc):
    rng = Rng(834)
    parts = Parts([place_crop(doc, lena_night, 60, 200, 960)])
    s = 0.36
    pad = "\n".join([
        path("M 320,770 Q 330,730 380,736 L 420,736 Q 470,730 480,770 Q 490,830 450,828 L 350,828 Q 310,830 320,770 Z",
             "#3A3346", INK, 4),
        circle(350, 772, 10, P.CORAL), circle(456, 766, 7, P.TEAL_LIGHT), circle(444, 784, 7, P.SUN),
    ])
    parts.add(place_player(doc, "HAPPY", 252, 190, s, tilt=-4,
                           pose=(((266, 540), (240, 752), (254, 925)), ((534, 540), (640, 430), (620, 290)))))
    parts.add(place_cast(doc, "LENA", "HAPPY", 462, 190, s, pose="controller", front=pad))
    for x, y, col in ((110, 80, P.CORAL), (600, 60, "#E7899A"), (350, 40, P.CHAR_COLOUR["LENA"]), (650, 250, P.CORAL)):
        parts.add(pixel_heart(x, y, 8, col))
    parts.add(story.sparkles(rng, 5, 20, 20, 150, 300, (P.WHITE, "#FFF3C6", P.TEAL_LIGHT)),
              story.sparkles(rng, 5, 580, 20, 700, 300, (P.WHITE, "#FFF3C6", P.TEAL_LIGHT)))
    framed(doc, parts)


def firework(cx, cy, r, col, n=14):
    out = [circle(cx, cy, r * 0.9, col, opacity=0.12)]
    for k in range(n):
        a = math.radians(k * 360 / n)
        out.append(line(cx + math.cos(a) * r * 0.3, cy + math.sin(a) * r * 0.3, cx + math.cos(a) * r, cy + math.sin(a) * r, col, 4))
        out.append(circle(cx + math.cos(a) * r * 1.12, cy + math.sin(a) * r * 1.12, 3.5, col))
    out.append(circle(cx, cy, 6, P.WHITE))
    return "\n".join(out)


def win_jomblo(doc):
    rng = Rng(835)
    parts = Parts([place_crop(doc, story.rooftop, 60, 520, 960, "night")])
    for cx, cy, r, col in ((130, 90, 70, P.CORAL), (560, 70, 80, P.SUN), (360, 40, 50, P.TEAL_LIGHT),
                           (660, 200, 50, "#E7899A"), (60, 230, 44, "#8B6FC6")):
        parts.add(firework(cx, cy, r, col))
    # friends on both sides, the best friend at his side: cheering, no one missing anyone
    for x, y in ((70, 560), (650, 560)):
        parts.add(story.mini_student(x, y, 0.6, rng, "front"))
    s = 0.34
    parts.add(place_player(doc, "HAPPY", 262, 200, s, pose="cheer", tilt=-4))
    parts.add(place_cast(doc, "SOHIB", "HAPPY", 458, 200, s, pose="cheer", flip=True))
    parts.add(story.confetti(rng, 30, 0, 0, 720, 420))
    framed(doc, parts)


# --------------------------------------------------------------------------------------------
# the exam: the class at work, the stamps and the new semester's calendar

def exam_desk(cx, top, w, depth, rng, hands=None, skin="#EBBB92"):
    """A desk seen from the front and a little from above, a test sheet on it; hands is None
    or the x of the writing hand, which holds a pencil."""
    d = depth
    out = [rect(cx - w / 2 + 8, top, 8, d * 3.4, "#8C8A86", stroke=INK, sw=2),
           rect(cx + w / 2 - 16, top, 8, d * 3.4, "#8C8A86", stroke=INK, sw=2),
           poly([(cx - w / 2 + 8, top - d), (cx + w / 2 - 8, top - d), (cx + w / 2, top), (cx - w / 2, top)], P.WOOD_LIGHT, INK, 3),
           rect(cx - w / 2, top, w, d * 0.5, P.WOOD, stroke=INK, sw=2.5),
           rect(cx - w / 2 + 14, top + d * 0.5, w - 28, d * 1.8, P.WOOD_DARK, rx=3, stroke=INK, sw=2.5)]
    pw = w * 0.42
    out.append(poly([(cx - pw / 2 + 4, top - d * 0.9), (cx + pw / 2 - 4, top - d * 0.9), (cx + pw / 2, top - d * 0.1),
                     (cx - pw / 2, top - d * 0.1)], P.WHITE, INK, 1.5))
    for k in range(3):
        y = top - d * (0.7 - k * 0.2)
        out.append(line(cx - pw / 2 + 8, y, cx - pw / 2 + 8 + rng.uniform(0.4, 0.8) * (pw - 16), y, "#9EA3AE", 2))
    if hands is not None:
        out.append(ellipse(hands, top - d * 0.45, d * 0.38, d * 0.3, skin, INK, 2))
        out.append(line(hands + d * 0.1, top - d * 0.5, hands + d * 0.5, top - d * 1.3, "#E2B25C", max(2, d * 0.14)))
    return "\n".join(out)


def exam_row(parts, rng, y_top, s, xs, player_at=None, doc=None):
    """One row of pupils at their desks, facing us; the player sits at player_at."""
    for x in xs:
        if x == player_at:
            # drawn to the crowd's head size, his head where theirs would be
            parts.add(place_player(doc, "WORRIED", x, y_top + 10 - 170 * s, s * 0.36, legs=False, tilt=-6))
        else:
            girl = rng.next() < 0.5
            parts.add(story.mini_student(x, y_top + 10 + 210 * s, s, rng, "front", girl=girl))
        parts.add(exam_desk(x, y_top, 300 * s, 40 * s, rng, hands=x + 40 * s))


def exam_0(doc):
    """The exam seen from the teacher's desk on a cool morning: three rows bent over their
    papers, the clock on the back wall."""
    rng = Rng(841)
    parts = Parts([rect(0, 0, PIC_W, PIC_H, "#E4EEF0")])
    parts.add(rect(0, 0, PIC_W, 40, "#D3E2E4"))
    for x in (40, 560):
        parts.add(scenes.window_frame(x, 60, 120, 130, "day", louvre=True, bars=2, doc=doc))
    parts.add(wall_clock(360, 96, 48, hands=(300, 120)))
    parts.add(rect(250, 170, 220, 24, P.WOOD, rx=4, stroke=INK, sw=2.5))
    for k, col in enumerate((P.TEAL, P.CORAL, P.SUN, P.TEAL_LIGHT)):
        parts.add(rect(262 + k * 50, 148, 36, 24, col, stroke=INK, sw=2))
    parts.add(rect(0, 230, PIC_W, PIC_H - 230, "#D9CBB5"))
    for k in range(-6, 7):
        parts.add(line(360 + k * 70, 230, 360 + k * 200, PIC_H, "#C9B89E", 3))
    parts.add(rect(0, 226, PIC_W, 8, "#C9D6D8"))
    exam_row(parts, rng, 262, 0.34, (150, 290, 430, 570))
    exam_row(parts, rng, 352, 0.46, (90, 270, 450, 630))
    exam_row(parts, rng, 486, 0.64, (110, 360, 610), player_at=360, doc=doc)
    parts.add(rect(0, 0, PIC_W, PIC_H, "#BFE7E8", opacity=0.1))
    framed(doc, parts)


def side_student(x, y, s, hair, skin, girl=False, bag=None, tilt=18, extra=""):
    """A pupil at a desk seen from the side, facing right and bent over the paper; (x, y) is
    the front edge of the seat."""
    def X(v):
        return x + v * s

    def Y(v):
        return y + v * s
    lw = 3
    out = []
    # chair
    out.append(rect(X(-84), Y(-150), 12 * s, 150 * s, P.WOOD, rx=3, stroke=INK, sw=lw))
    out.append(rect(X(-84), Y(-8), 96 * s, 14 * s, P.WOOD, rx=3, stroke=INK, sw=lw))
    out.append(rect(X(-78), Y(6), 8 * s, 110 * s, "#8C8A86"))
    out.append(rect(X(0), Y(6), 8 * s, 110 * s, "#8C8A86"))
    if bag:
        out.append(rect(X(-120), Y(-60), 40 * s, 70 * s, bag, rx=10 * s, stroke=INK, sw=lw))
    # legs: the thigh along the seat, the shin down to the shoe
    low = P.SKIRT
    if girl:
        out.append(polyline([(X(40), Y(-20)), (X(48), Y(98))], INK, 28 * s + 6))
        out.append(polyline([(X(40), Y(-20)), (X(48), Y(98))], skin, 28 * s))
        out.append(path(f"M {X(-70)},{Y(-44)} L {X(36)},{Y(-40)} L {X(60)},{Y(16)} L {X(-60)},{Y(6)} Z", low, INK, lw))
    else:
        out.append(polyline([(X(-50), Y(-22)), (X(36), Y(-22)), (X(46), Y(98))], INK, 38 * s + 6))
        out.append(polyline([(X(-50), Y(-22)), (X(36), Y(-22)), (X(46), Y(98))], low, 38 * s))
    out.append(path(f"M {X(30)},{Y(96)} L {X(78)},{Y(100)} Q {X(88)},{Y(116)} {X(76)},{Y(118)} L {X(28)},{Y(118)} Z", "#3A3540", INK, lw))
    # the back, bent forward over the desk
    out.append(path(f"M {X(-74)},{Y(-20)} C {X(-80)},{Y(-100)} {X(-56)},{Y(-168)} {X(-4)},{Y(-180)} "
                    f"C {X(30)},{Y(-182)} {X(40)},{Y(-150)} {X(30)},{Y(-110)} L {X(20)},{Y(-20)} Z", P.SHIRT, INK, lw))
    out.append(path(f"M {X(-74)},{Y(-20)} C {X(-80)},{Y(-70)} {X(-72)},{Y(-120)} {X(-56)},{Y(-150)} L {X(-44)},{Y(-20)} Z", P.SHIRT_SHADE))
    out.append(rect(X(-76), Y(-36), 96 * s, 14 * s, "#3C3A42"))
    # the head, bowed over the paper
    hx, hy = X(40), Y(-226)
    head = [circle(hx, hy, 46 * s, skin, INK, lw)]
    if girl:
        head.append(path(f"M {hx - 50 * s},{hy + 60 * s} C {hx - 60 * s},{hy - 40 * s} {hx - 30 * s},{hy - 54 * s} {hx + 8 * s},{hy - 50 * s} "
                         f"C {hx + 40 * s},{hy - 46 * s} {hx + 52 * s},{hy - 20 * s} {hx + 50 * s},{hy - 6 * s} "
                         f"C {hx + 20 * s},{hy - 22 * s} {hx},{hy - 10 * s} {hx - 8 * s},{hy + 10 * s} L {hx - 20 * s},{hy + 64 * s} Z", hair, INK, lw))
    else:
        head.append(path(f"M {hx - 46 * s},{hy + 12 * s} C {hx - 56 * s},{hy - 40 * s} {hx - 20 * s},{hy - 56 * s} {hx + 10 * s},{hy - 52 * s} "
                         f"C {hx + 42 * s},{hy - 46 * s} {hx + 54 * s},{hy - 20 * s} {hx + 48 * s},{hy - 8 * s} "
                         f"C {hx + 26 * s},{hy - 22 * s} {hx + 4 * s},{hy - 14 * s} {hx - 6 * s},{hy + 4 * s} "
                         f"C {hx - 18 * s},{hy + 4 * s} {hx - 30 * s},{hy + 14 * s} {hx - 34 * s},{hy + 30 * s} Z", hair, INK, lw))
    head.append(ellipse(hx - 10 * s, hy + 4 * s, 8 * s, 11 * s, skin, INK, 2))
    head.append(circle(hx + 28 * s, hy + 4 * s, 4 * s, people.FACE_INK))
    head.append(path(f"M {hx + 44 * s},{hy + 6 * s} Q {hx + 56 * s},{hy + 14 * s} {hx + 44 * s},{hy + 20 * s}", None, INK, 2.5))
    head.append(ellipse(hx + 26 * s, hy + 20 * s, 9 * s, 5 * s, people.BLUSH, opacity=0.5))
    head.append(extra)
    out.append(group(head, transform=f"rotate({tilt} {X(10)} {Y(-178)})"))
    # desk, sheet and the writing arm
    out.append(rect(X(40), Y(-64), 14 * s, 180 * s, "#8C8A86"))
    out.append(rect(X(200), Y(-64), 14 * s, 180 * s, "#8C8A86"))
    out.append(rect(X(24), Y(-78), 210 * s, 16 * s, P.WOOD_LIGHT, rx=3, stroke=INK, sw=lw))
    out.append(rect(X(40), Y(-62), 176 * s, 36 * s, P.WOOD, stroke=INK, sw=lw))
    out.append(rect(X(70), Y(-84), 110 * s, 6 * s, P.WHITE, stroke=INK, sw=1.5))
    out.append(polyline([(X(0), Y(-160)), (X(46), Y(-96)), (X(120), Y(-94))], INK, 26 * s + 6))
    out.append(polyline([(X(0), Y(-160)), (X(46), Y(-96)), (X(120), Y(-94))], skin, 26 * s))
    out.append(path(f"M {X(-28)},{Y(-176)} L {X(20)},{Y(-170)} L {X(26)},{Y(-124)} L {X(-8)},{Y(-118)} Z", P.SHIRT, INK, lw))
    out.append(circle(X(124), Y(-94), 15 * s, skin, INK, 2.5))
    out.append(line(X(118), Y(-90), X(150), Y(-122), "#E2B25C", 6 * s))
    out.append(line(X(118), Y(-90), X(124), Y(-96), INK, 4 * s))
    return "\n".join(out)


def exam_1(doc):
    """The same exam seen from the side in the warm afternoon: a row of pupils bent over
    their sheets under the big clock, the teacher keeping watch."""
    parts = Parts([rect(0, 0, PIC_W, PIC_H, "#F8DFC0")])
    # the tall windows behind, the late sun falling in slanted bands
    for x in (30, 250, 470):
        parts.add(scenes.window_frame(x, 40, 150, 190, "sunset", louvre=False, bars=2,
                                      outside=scenes.outside_trees(x, 40, 150, 190, "sunset"), doc=doc))
    parts.add(rect(0, 290, PIC_W, 16, P.WALL_SHADE))
    for x in (30, 250, 470):
        parts.add(poly([(x, 230), (x + 150, 230), (x + 290, 540), (x + 140, 540)], "#FFF1D0", opacity=0.22))
    parts.add(rect(0, 440, PIC_W, 100, P.WOOD_LIGHT), rect(0, 436, PIC_W, 8, P.WOOD))
    for x in range(0, PIC_W, 90):
        parts.add(line(x, 444, x - 30, 540, P.WOOD, 3))
    parts.add(wall_clock(600, 62, 44, hands=(120, 330), rim=P.TEAL))
    # the row: two classmates and the player in the middle, sweat on his brow
    hair_cols = ("#3B2722", "#2B2431")
    parts.add(side_student(60, 390, 0.62, hair_cols[0], "#F0C6A0", girl=True, bag=P.CORAL))
    player = ui.STUDENTS["COWOK"]
    parts.add(side_student(265, 390, 0.62, player["hair"], player["skin"], bag=P.TEAL, tilt=10,
                           extra=people.sweat(316, 206)))
    parts.add(side_student(470, 390, 0.62, hair_cols[1], "#E4AD84", girl=False, bag=P.SUN))
    parts.add(place_cast(doc, "GURU", "NORMAL", 660, 250, 0.22, pose="book", front=people.book(people.CAST["GURU"])))
    parts.add(rect(0, 0, PIC_W, PIC_H, "#F07A4E", opacity=0.08))
    framed(doc, parts)


def stamp(passed):
    """A round rubber stamp pressed a little askew: a thick ring, a thin inner ring, small
    stars at the sides and a big tick or cross, with specks where the ink did not take."""
    def draw(doc):
        col = P.LEAF_DARK if passed else P.RED
        deep = mix(col, "#1A1010", 0.25)
        pale = mix(col, "#FFFFFF", 0.86)
        cx, cy = 140, 136
        doc.add(circle(cx, cy + 8, 124, P.SHADOW, opacity=0.2))
        g = [circle(cx, cy, 124, pale, INK, 5),
             circle(cx, cy, 110, None, col, 16),
             circle(cx, cy, 88, None, col, 4)]
        for a in (180, 0):
            x = cx + 99 * math.cos(math.radians(a))
            g.append(poly(star(x, cy, 9, 4), pale))
        if passed:
            tick = [(84, 140), (124, 180), (198, 96)]
            g += [polyline(tick, INK, 44), polyline(tick, col, 32), polyline([(90, 138), (124, 172)], mix(col, "#FFFFFF", 0.3), 8)]
        else:
            a, b = [(92, 88), (188, 184)], [(188, 88), (92, 184)]
            g += [polyline(a, INK, 44), polyline(b, INK, 44), polyline(a, col, 32), polyline(b, col, 32),
                  polyline([(98, 92), (128, 122)], mix(col, "#FFFFFF", 0.3), 8)]
        g.append(circle(cx, cy, 124, None, deep, 2, opacity=0.5))
        # where the rubber did not take the ink
        rng = Rng(851 if passed else 852)
        for _ in range(16):
            a = rng.uniform(0, 2 * math.pi)
            r = rng.uniform(104, 116)
            g.append(circle(cx + r * math.cos(a), cy + r * math.sin(a), rng.uniform(1.5, 3.5), pale, opacity=0.9))
        doc.add(group(g, transform=f"rotate({-12 if passed else 10} {cx} {cy})"))
    return draw


def calendar(doc):
    """A wall calendar on a new page: the old page flies up over the rings as it is torn off,
    the first day of the new semester circled. Days are dots, the weekend's in coral."""
    x, y, w, h = 56, 110, 368, 350
    doc.add(rect(x + 6, y + 12, w, h, P.SHADOW, rx=18, opacity=0.2))
    doc.add(rect(x, y, w, h, P.WHITE, rx=18, stroke=INK, sw=5))
    # the header band with a blank label and a small leaf for a fresh start
    clip = doc.clip(rect(x, y, w, h, "#000", rx=18))
    doc.add(group([rect(x, y, w, 96, P.TEAL), rect(x, y + 84, w, 12, P.TEAL_DARK)], clip=clip))
    doc.add(line(x, y + 96, x + w, y + 96, INK, 4))
    doc.add(rect(x + 104, y + 40, 160, 30, P.CREAM, rx=15, stroke=INK, sw=3))
    doc.add(path(f"M {x + 320},{y + 66} Q {x + 318},{y + 30} {x + 346},{y + 26} Q {x + 350},{y + 58} {x + 320},{y + 66} Z", P.LEAF, INK, 3))
    doc.add(path(f"M {x + 320},{y + 66} Q {x + 330},{y + 46} {x + 342},{y + 34}", None, P.LEAF_DARK, 2.5))
    # the grid of days
    gx, gy, cw, ch = x + 26, y + 118, (w - 52) / 7, 44
    for c in range(7):
        doc.add(rect(gx + c * cw + 8, gy, cw - 16, 8, P.CORAL if c == 6 else "#C9CCD4", rx=4))
    for r in range(5):
        for c in range(7):
            if r == 4 and c > 2:
                continue
            cx, cy = gx + c * cw + cw / 2, gy + 40 + r * ch
            doc.add(circle(cx, cy, 7, P.CORAL if c == 6 else "#9EA3AE"))
    fx, fy = gx + cw / 2, gy + 40
    doc.add(circle(fx, fy, 19, None, P.CORAL_DARK, 5))
    doc.add(poly(star(fx + 18, fy - 18, 11, 4.6), P.SUN, INK, 2))
    for r in range(1, 5):
        doc.add(line(gx, gy + 18 + r * ch, gx + w - 52, gy + 18 + r * ch, P.CREAM_DARK, 2))
    # last term's page, flying up over the rings as it comes away
    page = (f"M {x + 10},{y + 4} L {x + w - 10},{y + 4} C {x + w + 6},{y - 36} {x + w + 22},{y - 60} {x + w + 14},{y - 82} "
            f"L {x + 56},{y - 86} C {x + 38},{y - 56} {x + 20},{y - 28} {x + 10},{y + 4} Z")
    doc.add(path(page, P.SHADOW, opacity=0.15, extra='transform="translate(0 10)"'))
    doc.add(path(page, P.CREAM_DARK, INK, 4))
    doc.add(path(f"M {x + 56},{y - 86} L {x + w + 14},{y - 82} C {x + w + 10},{y - 70} {x + 66},{y - 64} {x + 50},{y - 74} Z", P.WHITE, INK, 3))
    for k in range(4):
        doc.add(line(x + 90 + k * 70, y - 46, x + 110 + k * 70, y - 28, P.PEACH_DARK, 3, opacity=0.7))
    # the rings the pages hang from
    for k in range(8):
        rx_ = x + 34 + k * (w - 68) / 7
        doc.add(rect(rx_ - 6, y - 16, 12, 30, "#B9BEC6", rx=6, stroke=INK, sw=3))
    # marks of the quick tear
    for sx, sy, ex, ey in ((x - 14, y - 36, x - 36, y - 52), (x - 4, y - 66, x - 22, y - 88), (x + w + 30, y - 26, x + w + 46, y - 8)):
        doc.add(line(sx, sy, ex, ey, INK, 4))


# --------------------------------------------------------------------------------------------
# the pause menu, the stat help, the tutorial and the rating prompt

def check_box(on):
    def draw(doc):
        x, y, w, r = 9, 7, 54, 12
        doc.add(rect(x, y + 4, w, w, P.SHADOW, rx=r, opacity=0.2))
        doc.add(rect(x, y, w, w, P.WHITE, rx=r, stroke=INK, sw=5))
        doc.add(path(f"M {x + 10},{y + 22} Q {x + 10},{y + 10} {x + 22},{y + 10}", None, P.CREAM_DARK, 4))
        if on:
            tick = [(x + 12, y + 28), (x + 24, y + 40), (x + 46, y + 14)]
            doc.add(polyline(tick, INK, 15), polyline(tick, P.CORAL, 8))
            doc.add(line(x + 15, y + 28, x + 22, y + 35, P.WHITE, 3, opacity=0.7))
    return draw


def panel_tall(doc):
    # the pause and settings panel: PANEL's look, taller
    x, y, w, h, r, head = 5, 5, 890, 1080, 40, 120
    ui.header_card(doc, x, y, w, h, r, head, (36, 16, 22))
    doc.add(rect(x + 20, y + head + 20, w - 40, h - head - 40, None, rx=24, stroke=P.PEACH, sw=3))
    doc.add(rect(x, y, w, h, None, rx=r, stroke=INK, sw=6))


def box_with_tail(x0, y0, x1, y1, r, tail):
    """Path data of a rounded box with a pointed tail; tail is (start x on the edge, tip,
    end x on the edge, edge), edge "top" or "bottom"."""
    ax, (tx, ty), bx, edge = tail
    if edge == "top":
        return (f"M {x0 + r},{y0} L {ax},{y0} L {tx},{ty} L {bx},{y0} L {x1 - r},{y0} Q {x1},{y0} {x1},{y0 + r} "
                f"L {x1},{y1 - r} Q {x1},{y1} {x1 - r},{y1} L {x0 + r},{y1} Q {x0},{y1} {x0},{y1 - r} "
                f"L {x0},{y0 + r} Q {x0},{y0} {x0 + r},{y0} Z")
    return (f"M {x0 + r},{y0} L {x1 - r},{y0} Q {x1},{y0} {x1},{y0 + r} L {x1},{y1 - r} Q {x1},{y1} {x1 - r},{y1} "
            f"L {bx},{y1} L {tx},{ty} L {ax},{y1} L {x0 + r},{y1} Q {x0},{y1} {x0},{y1 - r} "
            f"L {x0},{y0 + r} Q {x0},{y0} {x0 + r},{y0} Z")


def tooltip(doc):
    d = box_with_tail(8, 50, 892, 294, 34, (410, (450, 6), 490, "top"))
    doc.add(path(d, P.SHADOW, opacity=0.2, extra='transform="translate(0 10)"'))
    doc.add(path(d, P.CREAM, INK, 5))
    doc.add(rect(24, 66, 852, 212, None, rx=22, stroke=P.PEACH, sw=3))


def tutorial_bubble(doc):
    d = box_with_tail(10, 10, 950, 470, 60, (150, (52, 604), 290, "bottom"))
    doc.add(path(d, P.SHADOW, opacity=0.2, extra='transform="translate(0 12)"'))
    doc.add(path(d, P.CREAM, INK, 6))
    doc.add(rect(30, 30, 900, 420, None, rx=42, stroke=P.PEACH, sw=4))
    doc.add(path("M 70,70 Q 80,40 120,40 L 300,40", None, P.WHITE, 12, opacity=0.8))
    doc.add(twinkle(900, 56, 18, P.SUN, INK, 2.5), twinkle(868, 86, 10, P.CORAL, INK, 2))


def tutorial_pointer(doc):
    """A hand pointing straight up with its forefinger, the thumb folded over the other
    fingers, in the player's sea blue sleeve."""
    skin, shade = "#F1C6A2", "#DCA683"
    sleeve = P.CHAR_COLOUR["SELF"]
    doc.add(rect(46, 80, 84, 84, P.SHADOW, rx=24, opacity=0.16))
    # the forefinger, standing up from the left edge of the fist
    doc.add(rect(44, 12, 30, 90, skin, rx=15, stroke=INK, sw=4))
    doc.add(path("M 51,26 Q 53,19 60,17", None, P.WHITE, 4, opacity=0.7))
    doc.add(path("M 50,40 L 50,70", None, shade, 3, opacity=0.6))
    # the three curled fingers beside it, knuckles towards us
    for top, right in ((68, 122), (88, 124), (108, 120)):
        doc.add(rect(64, top, right - 64, 24, skin, rx=12, stroke=INK, sw=4))
    # the palm behind the curled fingers and the thumb folded across them
    doc.add(path("M 44,90 L 44,118 Q 46,138 70,140 L 104,140 Q 120,138 120,124 L 74,124 Z", skin, INK, 4))
    doc.add(path("M 42,106 Q 44,92 60,94 L 104,104 Q 114,108 110,118 Q 106,124 96,122 L 56,118 Q 44,118 42,106 Z",
                 skin, INK, 4))
    doc.add(path("M 60,100 L 96,108", None, shade, 3, opacity=0.7))
    # the shirt cuff and the sleeve
    doc.add(rect(50, 134, 76, 14, P.WHITE, rx=5, stroke=INK, sw=4))
    doc.add(rect(46, 144, 84, 16, sleeve, rx=5, stroke=INK, sw=4))
    # little marks round the tip: tap here
    for x1, y1, x2, y2 in ((34, 20, 20, 10), (84, 20, 98, 10), (30, 42, 14, 42), (88, 42, 104, 42)):
        doc.add(line(x1, y1, x2, y2, P.CORAL, 5))


def rate_star(doc):
    d = ui.rounded_poly(star(64, 68, 58, 26), 7)
    doc.add(path(d, P.SHADOW, opacity=0.22, extra='transform="translate(0 5)"'))
    doc.add(path(d, P.SUN))
    clip = doc.clip(path(d, "#000"))
    doc.add(group(rect(0, 84, 128, 50, mix(P.SUN, P.WOOD, 0.3)), clip=clip))
    doc.add(path(d, None, INK, 5))
    doc.add(path("M 46,52 L 58,30", None, P.WHITE, 6, opacity=0.8))


# --------------------------------------------------------------------------------------------
# the sponsor card

AD_TOP, AD_BOTTOM = 200, 250     # plain bands left at the top and bottom for the game's words


def ad_card(doc):
    """The stand-in sponsor card: a poster for the after-school remedial class. The teacher
    at the board, a friendly pupil waving, a big clock for the after-school hour."""
    W_, H_ = 960, 1200
    doc.add(rect(12, 22, W_ - 24, H_ - 30, P.SHADOW, rx=48, opacity=0.2))
    doc.add(rect(8, 8, W_ - 16, H_ - 20, P.CREAM, rx=48))
    clip_card = doc.clip(rect(8, 8, W_ - 16, H_ - 20, "#000", rx=48))
    doc.add(group([rect(8, 8, W_ - 16, AD_TOP - 8, P.PEACH),
                   rect(48, 26, W_ - 96, 22, P.WHITE, rx=11, opacity=0.45)], clip=clip_card))
    doc.add(line(8, AD_TOP, W_ - 8, AD_TOP, P.PEACH_DARK, 6))
    # the picture between the bands
    x0, y0, x1, y1 = 36, AD_TOP + 24, W_ - 36, H_ - AD_BOTTOM - 12
    clip = doc.clip(rect(x0, y0, x1 - x0, y1 - y0, "#000", rx=30))
    g = Parts()
    g.add(rect(x0, y0, x1 - x0, y1 - y0, "#FBE3C4"))
    g.add(sunburst(480, 420, 28, 900, P.WHITE, opacity=0.22))
    g.add(rect(x0, 780, x1 - x0, y1 - 780, "#E2B58A"), rect(x0, 772, x1 - x0, 12, P.WOOD))
    for k in range(1, 8):
        g.add(line(x0 + k * 120, 784, x0 + k * 120 + (k - 4) * 50, y1, "#D0A070", 3))
    # the board with friendly chalk shapes, the big clock above it, the tray of chalk
    g.add(rect(150, 300, 500, 300, P.WOOD, rx=12, stroke=INK, sw=5), rect(168, 318, 464, 264, "#3F7A64"))
    g.add(rect(168, 318, 464, 40, P.WHITE, opacity=0.06))
    g.add(circle(250, 420, 46, None, "#F6F1E4", 6, opacity=0.8), poly([(330, 480), (380, 380), (430, 480)], None, "#F6F1E4", 6, opacity=0.8))
    g.add(poly(star(530, 420, 44, 18), None, P.SUN, 6, opacity=0.9))
    g.add(path("M 210,540 Q 260,500 310,540 T 410,540 T 510,540", None, P.PEACH, 6, opacity=0.8))
    g.add(rect(140, 596, 520, 16, P.WOOD_DARK, stroke=INK, sw=3), rect(200, 588, 40, 10, P.WHITE), rect(250, 588, 30, 10, P.CORAL))
    g.add(wall_clock(760, 340, 82, hands=(90, 0)))
    for k in range(6):
        a = math.radians(k * 60 + 30)
        g.add(line(760 + math.cos(a) * 104, 340 + math.sin(a) * 104, 760 + math.cos(a) * 122, 340 + math.sin(a) * 122, P.CORAL, 6))
    # the teacher, her pointer on the board
    pose = (((266, 548), (150, 470), (70, 390)), ((538, 548), (548, 760), (440, 720)))
    stick = line(40, 370, -150, 250, P.WOOD_DARK, 12)
    g.add(place_cast(doc, "GURU", "HAPPY", 720, 540, 0.4, pose=pose,
                     front=stick + people.book(people.CAST["GURU"])))
    # the pupil at his desk in front, waving
    g.add(place_player(doc, "HAPPY", 330, 660, 0.4, legs=False, tilt=-4,
                       pose=(((266, 540), (246, 740), (330, 800)), story.POSES["wave"][1])))
    g.add(desk_front(330, 800, 380, 110))
    for k, col in enumerate((P.TEAL, P.SUN)):
        g.add(rect(170 + k * 4, 776 - k * 18, 110, 20, col, rx=4, stroke=INK, sw=3))
    g.add(circle(470, 780, 20, P.RED, INK, 3), path("M 470,762 Q 474,750 484,746", None, P.LEAF_DARK, 4),
          ellipse(478, 756, 8, 4, P.LEAF, rot=-30))
    g.add(story.sparkles(Rng(861), 6, 60, 260, 900, 300))
    doc.add(group(g, clip=clip))
    doc.add(rect(x0, y0, x1 - x0, y1 - y0, None, rx=30, stroke=INK, sw=5))
    doc.add(rect(8, 8, W_ - 16, H_ - 20, None, rx=48, stroke=INK, sw=6))
    doc.add(rect(24, 24, W_ - 48, H_ - 52, None, rx=36, stroke=P.CORAL, sw=4, opacity=0.8))


PICTURES = {
    "RESULT_PANEL": (960, 1560, result_panel),
    "RESULT_MIN_MOD": (PIC_W, PIC_H, result_min_mod),
    "RESULT_MAX_MOD": (PIC_W, PIC_H, result_max_mod),
    "RESULT_MIN_KES": (PIC_W, PIC_H, result_min_kes),
    "RESULT_MAX_KES": (PIC_W, PIC_H, result_max_kes),
    "RESULT_MIN_MON": (PIC_W, PIC_H, result_min_mon),
    "RESULT_MAX_MON": (PIC_W, PIC_H, result_max_mon),
    "RESULT_MIN_SOC": (PIC_W, PIC_H, result_min_soc),
    "RESULT_MAX_SOC": (PIC_W, PIC_H, result_max_soc),
    "RESULT_LOW_AKA": (PIC_W, PIC_H, result_low_aka),
    "RESULT_ENDING": (PIC_W, PIC_H, result_ending),
    "RESULT_TINGGAL_KELAS": (PIC_W, PIC_H, result_tinggal_kelas),
    "RESULT_GENERIC": (PIC_W, PIC_H, result_generic),
    "WIN_MITA": (PIC_W, PIC_H, win_mita),
    "WIN_LENA": (PIC_W, PIC_H, win_lena),
    "WIN_AGNES": (PIC_W, PIC_H, win_agnes),
    "WIN_RIKA": (PIC_W, PIC_H, win_rika),
    "WIN_JOMBLO": (PIC_W, PIC_H, win_jomblo),
    "EXAM_0": (PIC_W, PIC_H, exam_0),
    "EXAM_1": (PIC_W, PIC_H, exam_1),
    "EXAM_PASS": (280, 280, stamp(True)),
    "EXAM_FAIL": (280, 280, stamp(False)),
    "CALENDAR": (480, 480, calendar),
    "ICON_PAUSE": (128, 128, ui.icon_button("PAUSE")),
    "ICON_PLAY": (128, 128, ui.icon_button("PLAY")),
    "CHECK_OFF": (72, 72, check_box(False)),
    "CHECK_ON": (72, 72, check_box(True)),
    "PANEL_TALL": (900, 1100, panel_tall),
    "TOOLTIP": (900, 320, tooltip),
    "TUTORIAL_BUBBLE": (960, 620, tutorial_bubble),
    "TUTORIAL_POINTER": (160, 160, tutorial_pointer),
    "RATE_STAR": (128, 128, rate_star),
    "AD_CARD": (960, 1200, ad_card),
}
