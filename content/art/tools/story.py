"""Story pictures (CGs) of Tavik: 1080 x 1920 full-screen moments.

Each love interest has four: a first meeting, a moment together (study, practice, work,
gaming), a festival and a confession. Lena's ending, the graduation ending, the opening day at
the school gate and the orientation in the yard complete the set. The pictures reuse the
places of scenes.py and the cast of people.py; the extras gallery shows them as thumbnails,
so every picture keeps one big, clear silhouette.
"""

import math

from svg import Rng, circle, ellipse, group, line, mix, path, poly, polyline, rect, star
import palette as P
import people
import scenes


# --------------------------------------------------------------------------------------------
# placing the cast

POSES = {
    "wave": (((266, 540), (240, 752), (254, 925)), ((534, 540), (640, 450), (616, 320))),
    "ball_chest": (((266, 540), (236, 720), (318, 720)), ((534, 540), (564, 720), (482, 720))),
    "shoot": (((266, 540), (230, 700), (300, 600)), ((534, 540), (610, 420), (560, 270))),
    "tray": (((266, 540), (262, 748), (372, 836)), ((534, 540), (600, 720), (610, 610))),
    "chest": (((266, 540), (262, 740), (372, 650)), ((534, 540), (538, 740), (428, 650))),
    "behind": (((266, 540), (250, 740), (320, 860)), ((534, 540), (550, 740), (480, 860)), (0, 1)),
    "offer": (((266, 540), (268, 760), (350, 780)), ((534, 540), (532, 760), (450, 780))),
    "controller": (((266, 540), (258, 760), (356, 790)), ((534, 540), (542, 760), (444, 790))),
    "point": (((266, 540), (262, 740), (372, 836)), ((534, 540), (600, 700), (520, 620))),
    "cheer": (((266, 540), (160, 430), (180, 290)), ((534, 540), (640, 430), (620, 290))),
    "diploma": (((266, 540), (262, 740), (372, 700)), ((534, 540), (640, 450), (616, 320))),
}


def place(doc, name, expr, x, y, s, pose=None, mid="", front="", flip=False):
    """The figure with its head centre at (x, y) of the picture, scaled by s."""
    pose_v = POSES[pose] if isinstance(pose, str) else pose
    fig = people.figure_markup(doc, name, expr, pose=pose_v, mid=mid, front=front)
    t = f"translate({x - 400 * s:.1f} {y - 290 * s:.1f}) scale({s})"
    if flip:
        t = f"translate({x + 400 * s:.1f} {y - 290 * s:.1f}) scale({-s} {s})"
    return group(fig, transform=t)


def basketball(cx, cy, r):
    return "\n".join([
        circle(cx, cy, r, "#E8823E", P.INK, 4),
        path(f"M {cx - r},{cy} L {cx + r},{cy} M {cx},{cy - r} L {cx},{cy + r}", None, P.INK, 3),
        path(f"M {cx - r * 0.7},{cy - r * 0.7} Q {cx - r * 0.2},{cy} {cx - r * 0.7},{cy + r * 0.7} "
             f"M {cx + r * 0.7},{cy - r * 0.7} Q {cx + r * 0.2},{cy} {cx + r * 0.7},{cy + r * 0.7}", None, P.INK, 3),
        circle(cx - r * 0.4, cy - r * 0.45, r * 0.18, "#FFFFFF", opacity=0.35),
    ])


def sparkles(rng, n, x0, y0, x1, y1, cols=(P.WHITE, P.SUN)):
    out = []
    for _ in range(n):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        r = rng.uniform(8, 20)
        out.append(poly(star(x, y, r, r * 0.3, 4, 0), rng.choice(cols), opacity=round(rng.uniform(0.6, 1), 2)))
    return "\n".join(out)


def petals(rng, n, x0, y0, x1, y1, cols=("#FFFFFF", "#FFE3EC", P.PEACH)):
    """Frangipani-like petals drifting in the wind."""
    out = []
    for _ in range(n):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        r = rng.uniform(10, 18)
        out.append(ellipse(x, y, r, r * 0.55, rng.choice(cols), P.INK, 1.5, rot=round(rng.uniform(0, 180))))
    return "\n".join(out)


def confetti(rng, n, x0, y0, x1, y1):
    cols = (P.CORAL, P.TEAL, P.SUN, "#E7899A", "#8B6FC6", P.WHITE)
    out = []
    for _ in range(n):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        out.append(rect(x, y, rng.uniform(10, 18), rng.uniform(6, 10), rng.choice(cols),
                        extra=f'transform="rotate({round(rng.uniform(0, 180))} {x:.0f} {y:.0f})"'))
    return "\n".join(out)


def soften(strength=0.2):
    """A light cream veil over the place, so the figure in front stands out (a shallow focus)."""
    return rect(0, 0, 1080, 1920, P.CREAM, opacity=strength)


def vignette(doc, col="#3A2420", strength=0.35):
    return rect(0, 0, 1080, 1920, doc.radial([(0.55, col, 0), (1, col, strength)], 0.5, 0.4, 0.75))


def heart_shape(cx, cy, s, col, stroke=None):
    return path(f"M {cx},{cy + 30 * s} C {cx - 60 * s},{cy - 6 * s} {cx - 30 * s},{cy - 54 * s} {cx},{cy - 22 * s} "
                f"C {cx + 30 * s},{cy - 54 * s} {cx + 60 * s},{cy - 6 * s} {cx},{cy + 30 * s} Z", col, stroke, 3 if stroke else None)


def lanterns(rng, y, n=6, x0=40, x1=1040):
    out = [path(f"M {x0},{y} Q 540,{y + 120} {x1},{y}", None, "#4A3A36", 3)]
    for k in range(n):
        t = (k + 0.5) / n
        x = x0 + (x1 - x0) * t
        yy = y + 4 * 60 * t * (1 - t) + 20
        c = rng.choice([P.CORAL, P.SUN, "#E7899A", P.TEAL_LIGHT])
        out.append(circle(x, yy + 30, 60, c, opacity=0.25))
        out.append(line(x, yy - 10, x, yy, "#4A3A36", 3))
        out.append(ellipse(x, yy + 30, 30, 38, c, P.INK, 3))
        out.append(rect(x - 16, yy - 4, 32, 10, "#4A3A36"))
        out.append(rect(x - 16, yy + 62, 32, 10, "#4A3A36"))
    return "\n".join(out)


def stall(x, y, w, col, rng):
    """A festival food stall with a striped roof and a glowing counter."""
    out = [rect(x, y, w, 240, "#F7DDB8", stroke=P.INK, sw=3)]
    n = int(w // 44)
    for k in range(n):
        out.append(path(f"M {x + k * 44},{y - 60} L {x + k * 44 + 44},{y - 60} L {x + k * 44 + 44},{y} "
                        f"Q {x + k * 44 + 22},{y + 24} {x + k * 44},{y} Z", col if k % 2 == 0 else P.WHITE, P.INK, 2))
    out.append(rect(x - 10, y - 80, w + 20, 24, mix(col, "#000000", 0.15), stroke=P.INK, sw=2))
    out.append(rect(x + 10, y + 150, w - 20, 30, P.WOOD, stroke=P.INK, sw=2))
    for k in range(3):
        out.append(circle(x + 40 + k * (w - 80) / 2, y + 140, 20, rng.choice([P.SUN, P.CORAL, P.LEAF]), P.INK, 2))
    out.append(rect(x + 20, y + 30, w - 40, 80, "#FFE7A8", opacity=0.8))
    return "\n".join(out)


def mini_student(x, y, s, rng, view="back", girl=None, bag=None):
    """A small student of the crowd, (x, y) the feet. Back views carry backpacks."""
    girl = rng.next() < 0.5 if girl is None else girl
    skin = rng.choice(["#F0C6A0", "#E4AD84", "#F3CDA8", "#EBBB92", "#D9A27A"])
    hair = rng.choice(["#2B2431", "#4C2F22", "#3B2F4E", "#2F2420", "#5A3A28"])
    hijab = girl and rng.next() < 0.3
    bag = bag or rng.choice([P.CORAL, P.TEAL, P.SUN, "#8B6FC6", "#E7899A", "#4E93B5"])
    out = []
    leg = "#6F7280" if not girl else skin
    out.append(rect(x - 22 * s, y - 90 * s, 18 * s, 90 * s, leg, stroke=P.INK, sw=2))
    out.append(rect(x + 4 * s, y - 90 * s, 18 * s, 90 * s, leg, stroke=P.INK, sw=2))
    if girl:
        out.append(path(f"M {x - 34 * s},{y - 210 * s} L {x + 34 * s},{y - 210 * s} L {x + 46 * s},{y - 80 * s} "
                        f"L {x - 46 * s},{y - 80 * s} Z", P.SKIRT, P.INK, 2))
    else:
        out.append(rect(x - 34 * s, y - 210 * s, 68 * s, 130 * s, P.SKIRT, stroke=P.INK, sw=2))
    out.append(path(f"M {x - 44 * s},{y - 330 * s} Q {x},{y - 346 * s} {x + 44 * s},{y - 330 * s} L {x + 40 * s},{y - 200 * s} "
                    f"L {x - 40 * s},{y - 200 * s} Z", P.SHIRT, P.INK, 2))
    out.append(polyline([(x - 44 * s, y - 320 * s), (x - 54 * s, y - 230 * s)], skin, 16 * s))
    out.append(polyline([(x + 44 * s, y - 320 * s), (x + 54 * s, y - 230 * s)], skin, 16 * s))
    hy = y - 380 * s
    if view == "back":
        if hijab:
            out.append(path(f"M {x - 50 * s},{y - 300 * s} Q {x - 56 * s},{hy - 50 * s} {x},{hy - 50 * s} "
                            f"Q {x + 56 * s},{hy - 50 * s} {x + 50 * s},{y - 300 * s} Z", rng.choice([P.WHITE, P.TEAL_LIGHT, "#F4B48E"]), P.INK, 2))
        else:
            out.append(circle(x, hy, 44 * s, hair, P.INK, 2))
            if girl:
                out.append(path(f"M {x - 44 * s},{hy} L {x - 40 * s},{hy + 80 * s} L {x + 40 * s},{hy + 80 * s} L {x + 44 * s},{hy} Z", hair))
        out.append(rect(x - 36 * s, y - 320 * s, 72 * s, 100 * s, bag, rx=14 * s, stroke=P.INK, sw=2))
        out.append(rect(x - 26 * s, y - 270 * s, 52 * s, 36 * s, mix(bag, "#000000", 0.15), rx=8 * s))
    else:
        out.append(circle(x, hy, 44 * s, skin, P.INK, 2))
        if hijab:
            out.append(path(f"M {x - 50 * s},{y - 300 * s} Q {x - 56 * s},{hy - 52 * s} {x},{hy - 52 * s} "
                            f"Q {x + 56 * s},{hy - 52 * s} {x + 50 * s},{y - 300 * s} L {x + 34 * s},{hy + 20 * s} "
                            f"Q {x + 34 * s},{hy - 34 * s} {x},{hy - 34 * s} Q {x - 34 * s},{hy - 34 * s} {x - 34 * s},{hy + 20 * s} Z",
                            rng.choice([P.WHITE, P.TEAL_LIGHT]), P.INK, 2))
        else:
            out.append(path(f"M {x - 46 * s},{hy + 6 * s} Q {x - 48 * s},{hy - 48 * s} {x},{hy - 48 * s} "
                            f"Q {x + 48 * s},{hy - 48 * s} {x + 46 * s},{hy + 6 * s} Q {x},{hy - 22 * s} {x - 46 * s},{hy + 6 * s} Z", hair, P.INK, 2))
        out.append(circle(x - 15 * s, hy + 6 * s, 5 * s, "#3A2220"))
        out.append(circle(x + 15 * s, hy + 6 * s, 5 * s, "#3A2220"))
        out.append(path(f"M {x - 10 * s},{hy + 22 * s} Q {x},{hy + 30 * s} {x + 10 * s},{hy + 22 * s}", None, "#9A3B3E", 3 * s))
    return "\n".join(out)


# --------------------------------------------------------------------------------------------
# extra places for story moments

def rooftop(doc, time="sunset"):
    rng = Rng(41)
    doc.add(scenes.sky(doc, time))
    if time == "night":
        doc.add(scenes.stars(rng, 140, 1100), circle(820, 300, 60, "#FFF3C6"), circle(840, 290, 56, "#2A3160"))
    else:
        doc.add(circle(540, 980, 150, "#FFE7A8", opacity=0.9), circle(540, 980, 220, "#FFE7A8", opacity=0.3))
        doc.add(scenes.cloud(120, 420, 1.0, "#FFD6C0"), scenes.cloud(760, 300, 0.8, "#FFD6C0"))
    # the town beyond the school roof
    city = "#7A5E7E" if time == "sunset" else "#262C52"
    x = -20
    while x < 1100:
        w = rng.uniform(70, 150)
        h = rng.uniform(120, 360)
        doc.add(rect(x, 1080 - h, w, h + 40, city))
        for wy in range(int(1100 - h), 1080, 40):
            for wx in range(int(x + 14), int(x + w - 14), 30):
                if rng.next() < (0.25 if time == "sunset" else 0.45):
                    doc.add(rect(wx, wy, 14, 18, "#FFD98A", opacity=0.9))
        x += w + 6
    doc.add(rect(0, 1080, 1080, 840, "#C7B7A6" if time == "sunset" else "#4A4868"))
    # railing
    doc.add(rect(0, 1000, 1080, 16, P.TEAL_DARK, stroke=P.INK, sw=2))
    for rx in range(20, 1080, 60):
        doc.add(rect(rx, 1010, 10, 130, P.TEAL_DARK))
    doc.add(rect(0, 1130, 1080, 14, P.TEAL_DARK))
    doc.add(scenes.tint(time, 0.5))


def night_lights(doc):
    """The park at night, strung with lights for Lena's ending."""
    rng = Rng(43)
    scenes.park(doc, "night")
    doc.add(scenes.string_lights([(0, 260), (300, 340), (600, 300), (820, 380), (1080, 320)], rng))
    doc.add(scenes.string_lights([(0, 520), (360, 600), (720, 560), (1080, 640)], rng))
    for cx, cy, c in ((230, 240, P.CORAL), (850, 180, "#8B6FC6"), (640, 120, P.SUN)):
        for k in range(14):
            a = math.radians(k * 360 / 14)
            doc.add(line(cx + math.cos(a) * 30, cy + math.sin(a) * 30, cx + math.cos(a) * 110, cy + math.sin(a) * 110, c, 5, opacity=0.85))
        doc.add(circle(cx, cy, 16, P.WHITE, opacity=0.8))


# --------------------------------------------------------------------------------------------
# the pictures

def mita_1(doc):
    rng = Rng(101)
    scenes.classroom(doc)
    doc.add(soften())
    doc.add(place(doc, "MITA", "NORMAL", 540, 700, 1.45, pose="point",
                  front=people.folder(people.CAST["MITA"])))
    doc.add(sparkles(rng, 8, 100, 400, 980, 1100))
    doc.add(vignette(doc, strength=0.25))


def mita_2(doc):
    rng = Rng(102)
    scenes.library(doc)
    doc.add(soften())
    doc.add(place(doc, "MITA", "HAPPY", 540, 760, 1.55, pose="point",
                  front=path("M 480,560 L 540,620", None, P.INK, 8) + path("M 470,550 L 484,564", None, P.CORAL, 8)))
    # the table in front, with an open book and notes shared between the two of them
    doc.add(rect(0, 1260, 1080, 660, P.WOOD, stroke=P.INK, sw=4), rect(0, 1260, 1080, 40, P.WOOD_LIGHT))
    doc.add(path("M 300,1330 Q 420,1290 540,1330 Q 660,1290 780,1330 L 780,1520 Q 660,1480 540,1520 Q 420,1480 300,1520 Z",
                 P.WHITE, P.INK, 4))
    doc.add(line(540, 1330, 540, 1520, P.SHIRT_SHADE, 4))
    for k in range(4):
        doc.add(line(330, 1370 + k * 30, 510, 1370 + k * 30 - 10, "#D8CFC0", 5), line(570, 1360 + k * 30, 750, 1370 + k * 30, "#D8CFC0", 5))
    doc.add(rect(820, 1320, 160, 200, P.SUN, rx=6, stroke=P.INK, sw=3, extra='transform="rotate(12 900 1420)"'))
    doc.add(sparkles(rng, 6, 100, 300, 980, 900))


def mita_3(doc):
    rng = Rng(103)
    scenes.schoolyard(doc, "sunset", flagpole=False)
    doc.add(stall(40, 900, 300, P.CORAL, rng), stall(760, 920, 280, P.TEAL, rng))
    doc.add(scenes.bunting(0, 1080, 300, 60, 14))
    doc.add(scenes.string_lights([(0, 520), (540, 600), (1080, 520)], rng))
    doc.add(place(doc, "MITA", "HAPPY", 540, 760, 1.35, pose="wave"))
    doc.add(confetti(rng, 40, 0, 200, 1080, 1300))


def mita_4(doc):
    rng = Rng(104)
    rooftop(doc, "sunset")
    doc.add(place(doc, "MITA", "BLUSH", 540, 640, 1.75, pose="chest"))
    doc.add(petals(rng, 22, 0, 150, 1080, 1400))
    doc.add(rect(0, 0, 1080, 1920, "#FF9A6A", opacity=0.08))
    doc.add(vignette(doc, "#5A2A30", 0.3))


def rika_1(doc):
    rng = Rng(201)
    scenes.basketball_court(doc)
    doc.add(soften())
    doc.add(place(doc, "RIKA", "HAPPY", 540, 700, 1.4, pose="ball_chest", front=basketball(400, 720, 96)))
    doc.add(sparkles(rng, 10, 80, 300, 1000, 1200))
    for k in range(4):
        doc.add(path(f"M {120 + k * 30},{900 + k * 60} Q {60 + k * 30},{960 + k * 60} {120 + k * 30},{1020 + k * 60}", None, P.WHITE, 6, opacity=0.7))


def rika_2(doc):
    rng = Rng(202)
    scenes.basketball_court(doc, "sunset")
    doc.add(place(doc, "RIKA", "SURPRISED", 500, 780, 1.3, pose="shoot", front=basketball(570, 210, 80)))
    for k in range(3):
        doc.add(path(f"M {880 - k * 40},{300 + k * 50} Q {960 - k * 40},{360 + k * 50} {900 - k * 40},{440 + k * 50}", None, P.WHITE, 6, opacity=0.7))
    doc.add(sparkles(rng, 8, 80, 300, 1000, 1100, (P.WHITE, "#FFE7A8")))


def rika_3(doc):
    rng = Rng(203)
    scenes.schoolyard(doc, "night", flagpole=False)
    doc.add(stall(20, 900, 320, P.CORAL, rng), stall(740, 900, 320, P.SUN, rng))
    doc.add(lanterns(rng, 240, 7))
    cotton = circle(250, 520, 70, "#F7B8C8", P.INK, 3) + circle(220, 490, 40, "#FBD0DC") + line(258, 586, 262, 700, P.WOOD_LIGHT, 8)
    doc.add(place(doc, "RIKA", "HAPPY", 540, 780, 1.35,
                  pose=(((266, 540), (200, 720), (262, 660)), POSES["wave"][1]), front=cotton))
    doc.add(sparkles(rng, 14, 0, 100, 1080, 900, (P.SUN, P.WHITE, P.CORAL)))


def rika_4(doc):
    rng = Rng(204)
    scenes.park(doc, "sunset")
    doc.add(place(doc, "RIKA", "BLUSH", 540, 650, 1.7, pose="behind"))
    doc.add(petals(rng, 18, 0, 150, 1080, 1300, ("#FFFFFF", "#FFE3EC", "#FFD2B0")))
    doc.add(rect(0, 0, 1080, 1920, "#FF9A6A", opacity=0.08))
    doc.add(vignette(doc, "#5A2A30", 0.3))


def agnes_1(doc):
    rng = Rng(301)
    scenes.cafe(doc)
    doc.add(soften())
    tray = "\n".join([
        ellipse(610, 600, 120, 26, "#C9C3B8", P.INK, 4),
        path("M 560,596 L 600,596 L 596,540 L 564,540 Z", P.WHITE, P.INK, 3),
        path("M 600,556 Q 620,562 598,580", None, P.INK, 3),
        ellipse(580, 542, 16, 5, P.WOOD_DARK),
        path("M 620,592 L 690,592 L 680,560 L 630,560 Z", P.PEACH, P.INK, 3),
        ellipse(655, 556, 24, 8, "#FFF4E2", P.INK, 2),
        path("M 574,520 Q 566,500 578,484 M 590,520 Q 582,500 594,484", None, "#FFFFFF", 4),
    ])
    doc.add(place(doc, "AGNES", "SURPRISED", 540, 720, 1.4, pose="tray", front=tray))
    doc.add(sparkles(rng, 8, 80, 300, 1000, 1100))


def agnes_2(doc):
    rng = Rng(302)
    scenes.canteen(doc)
    doc.add(soften())
    box = "\n".join([
        rect(320, 700, 160, 120, P.TEAL, rx=14, stroke=P.INK, sw=4),
        rect(320, 690, 160, 30, P.TEAL_DARK, rx=10, stroke=P.INK, sw=3),
        rect(336, 730, 60, 70, "#FFFDF7", rx=8), circle(350, 750, 10, P.CORAL), rect(404, 730, 60, 70, P.SUN, rx=8),
        path("M 410,780 L 456,780", None, P.LEAF, 8),
    ])
    doc.add(place(doc, "AGNES", "HAPPY", 540, 720, 1.4, pose="offer", front=box))
    doc.add(sparkles(rng, 10, 80, 300, 1000, 1100))


def agnes_3(doc):
    rng = Rng(303)
    scenes.street(doc, "night")
    doc.add(stall(760, 880, 300, P.CORAL, rng))
    doc.add(scenes.string_lights([(0, 420), (540, 520), (1080, 440)], rng))
    doc.add(lanterns(rng, 160, 6))
    skewer = "\n".join([line(600 + k * 18, 300 + k * 6, 660 + k * 18, 460 + k * 6, P.WOOD_LIGHT, 5) for k in range(3)] +
                       [ellipse(616 + k * 18 + j * 14, 330 + k * 6 + j * 34, 14, 12, "#A8542E", P.INK, 2) for k in range(3) for j in range(3)])
    doc.add(place(doc, "AGNES", "HAPPY", 520, 780, 1.35, pose="wave", front=skewer))
    doc.add(sparkles(rng, 12, 0, 100, 1080, 900, (P.SUN, P.WHITE)))


def agnes_4(doc):
    rng = Rng(304)
    scenes.street(doc, "sunset")
    gift = "\n".join([
        rect(330, 700, 140, 120, "#E7899A", rx=8, stroke=P.INK, sw=4),
        rect(390, 700, 20, 120, P.CREAM), rect(330, 748, 140, 20, P.CREAM),
        path("M 400,700 C 360,650 340,690 400,702 C 460,690 440,650 400,700 Z", P.CREAM, P.INK, 3),
    ])
    doc.add(place(doc, "AGNES", "BLUSH", 540, 640, 1.7, pose="offer", front=gift))
    doc.add(petals(rng, 12, 0, 150, 1080, 1300))
    doc.add(rect(0, 0, 1080, 1920, "#FF9A6A", opacity=0.08))
    doc.add(vignette(doc, "#5A2A30", 0.3))


def lena_1(doc):
    rng = Rng(401)
    scenes.computer_lab(doc)
    doc.add(place(doc, "LENA", "SURPRISED", 540, 720, 1.4))
    # her desk in the foreground: keyboard, mouse, a can of tea and a sticky note, all in screen light
    doc.add(rect(0, 1230, 1080, 690, P.WOOD_LIGHT, stroke=P.INK, sw=4), rect(0, 1230, 1080, 30, mix(P.WOOD_LIGHT, "#FFFFFF", 0.3)))
    doc.add(rect(200, 1300, 560, 150, "#3A3F4E", rx=18, stroke=P.INK, sw=4))
    for row in range(3):
        for k in range(11):
            doc.add(rect(222 + k * 48, 1318 + row * 42, 40, 34, "#5A6070", rx=6))
    doc.add(ellipse(880, 1380, 46, 64, "#3A3F4E", P.INK, 4), line(880, 1330, 880, 1370, "#7FE0D2", 4))
    doc.add(rect(80, 1270, 70, 120, P.CORAL, rx=12, stroke=P.INK, sw=3), rect(80, 1300, 70, 30, P.CREAM))
    doc.add(rect(960, 1260, 90, 90, P.SUN, stroke=P.INK, sw=2, extra='transform="rotate(-8 1005 1305)"'))
    doc.add(rect(0, 1230, 1080, 690, "#7FE0D2", opacity=0.12))
    doc.add(sparkles(rng, 6, 80, 300, 1000, 900, (P.TEAL_LIGHT, P.WHITE)))


def lena_2(doc):
    rng = Rng(402)
    scenes.bedroom(doc, "night")
    pad = "\n".join([
        path("M 320,770 Q 330,730 380,736 L 420,736 Q 470,730 480,770 Q 490,830 450,828 L 350,828 Q 310,830 320,770 Z",
             "#3A3346", P.INK, 4),
        circle(350, 772, 10, P.CORAL), circle(456, 766, 7, P.TEAL_LIGHT), circle(444, 784, 7, P.SUN),
        rect(390, 760, 20, 8, P.GREY, rx=3),
    ])
    doc.add(rect(0, 0, 1080, 1920, "#5FB8D8", opacity=0.12))
    doc.add(place(doc, "LENA", "HAPPY", 540, 760, 1.45, pose="controller", front=pad))
    # screen glow on the left edge and floating pixel hearts
    doc.add(rect(0, 0, 160, 1920, doc.linear([(0, "#7FE0D2", 0.45), (1, "#7FE0D2", 0)], 0, 0, 1, 0)))
    for k in range(6):
        x = rng.uniform(60, 240) if k % 2 == 0 else rng.uniform(820, 1000)
        y = rng.uniform(300, 1100)
        doc.add(group([rect(dx, dy, 12, 12, P.CORAL) for dx, dy in
                       ((0, 0), (12, 0), (-12, -12), (0, -12), (12, -12), (24, -12), (-12, -24), (24, -24), (6, 12))],
                      transform=f"translate({x:.0f} {y:.0f})", opacity=0.8))


def lena_3(doc):
    rng = Rng(403)
    scenes.computer_lab(doc, "day")
    doc.add(soften())
    doc.add(scenes.bunting(0, 1080, 160, 60, 14, (P.CORAL, P.SUN, P.TEAL, "#8B6FC6")))
    doc.add(place(doc, "LENA", "HAPPY", 540, 700, 1.3, pose="wave"))
    # her game on a laptop at the booth: a tiny pixel world, no lettering
    doc.add(rect(160, 1080, 760, 40, P.WOOD_LIGHT, stroke=P.INK, sw=4), rect(180, 1120, 720, 400, P.WOOD, stroke=P.INK, sw=4))
    doc.add(path("M 300,1080 L 340,860 L 740,860 L 780,1080 Z", "#3A3346", P.INK, 4))
    doc.add(path("M 330,1060 L 360,880 L 720,880 L 750,1060 Z", "#7FD3E6"))
    doc.add(rect(340, 1010, 400, 50, P.LEAF))
    for k in range(6):
        doc.add(rect(380 + k * 56, 980, 40, 30, P.WOOD_DARK if k % 2 else P.LEAF_DARK))
    doc.add(rect(520, 940, 30, 40, "#8B6FC6"), rect(526, 924, 18, 18, "#F5D5B8"), circle(640, 920, 16, P.SUN), circle(420, 910, 12, P.WHITE))
    doc.add(poly([(380, 940), (400, 910), (420, 940)], P.CORAL))
    doc.add(confetti(rng, 30, 0, 100, 1080, 900))


def lena_4(doc):
    rng = Rng(404)
    rooftop(doc, "night")
    doc.add(place(doc, "LENA", "BLUSH", 540, 650, 1.75, pose="chest"))
    doc.add(sparkles(rng, 24, 0, 100, 1080, 1300, (P.WHITE, "#FFF3C6", P.TEAL_LIGHT)))
    doc.add(vignette(doc, "#101430", 0.4))


def lena_4_end(doc):
    rng = Rng(405)
    night_lights(doc)
    doc.add(place(doc, "LENA", "HAPPY", 540, 760, 1.3, pose="cheer"))
    doc.add(confetti(rng, 60, 0, 100, 1080, 1400))
    doc.add(sparkles(rng, 20, 0, 100, 1080, 1300, (P.SUN, P.WHITE, "#E7899A")))


def ending(doc):
    rng = Rng(501)
    scenes.school_gate(doc)
    doc.add(scenes.bunting(0, 1080, 380, 70, 16))
    row_back = (("GURU", "HAPPY", 250, 820, 0.52, "book"), ("KEPSEK", "HAPPY", 540, 800, 0.52, None),
                ("IBU", "HAPPY", 830, 820, 0.52, "clasp"))
    for name, expr, x, y, s, pose in row_back:
        doc.add(place(doc, name, expr, x, y, s, pose=people.ARM_POSES[pose] if pose else None,
                      front=people.book(people.CAST[name]) if pose == "book" else ""))
    roll = rect(600, 260, 30, 120, P.CREAM, rx=8, stroke=P.INK, sw=3) + rect(600, 300, 30, 16, P.CORAL)
    front = (("MITA", 130, "diploma"), ("RIKA", 335, "cheer"), ("SOHIB", 540, "cheer"), ("AGNES", 745, "diploma"),
             ("LENA", 950, "cheer"))
    for i, (name, x, pose) in enumerate(front):
        doc.add(place(doc, name, "HAPPY", x, 1010 + (i % 2) * 24, 0.6, pose=pose,
                      front=roll if pose == "diploma" else "", flip=(i == 4)))
    doc.add(confetti(rng, 80, 0, 100, 1080, 1500))


def opening(doc):
    rng = Rng(601)
    scenes.school_gate(doc)
    doc.add(petals(rng, 16, 0, 100, 1080, 900))
    # the crowd streaming in through the gate on the first morning
    crowd = []
    for row, (y, s, n) in enumerate(((1180, 0.34, 9), (1290, 0.42, 7), (1420, 0.52, 6), (1580, 0.64, 5), (1780, 0.8, 4))):
        for k in range(n):
            x = (k + 0.5) * 1080 / n + rng.uniform(-30, 30) + (40 if row % 2 else 0)
            crowd.append(mini_student(x, y, s, rng, "back" if rng.next() < 0.8 else "front"))
    doc.add("\n".join(crowd))
    doc.add(rect(0, 0, 1080, 1920, "#FFE7A8", opacity=0.08))


def mos(doc):
    rng = Rng(701)
    scenes.schoolyard(doc)
    # two seniors of the student council face the new students, one with a megaphone
    for x, mega in ((330, True), (760, False)):
        doc.add(mini_student(x, 1200, 0.62, rng, "front", girl=not mega))
        doc.add(rect(x - 60, 1200 - 330 * 0.62, 120, 20, P.TEAL, opacity=0.9))
        if mega:
            doc.add(path(f"M {x + 30},{1200 - 250 * 0.62} L {x + 110},{1200 - 290 * 0.62} L {x + 110},{1200 - 200 * 0.62} Z", P.CORAL, P.INK, 3))
    # rows of new students from behind, with cardboard name boards and paper hats
    for row, (y, s) in enumerate(((1400, 0.5), (1560, 0.6), (1740, 0.72), (1960, 0.86))):
        n = 7 - row
        for k in range(n):
            x = (k + 0.5) * 1080 / n + (30 if row % 2 else -30)
            doc.add(mini_student(x, y, s, rng, "back"))
            hx, hy = x, y - 380 * s
            doc.add(poly([(hx - 40 * s, hy - 30 * s), (hx + 40 * s, hy - 30 * s), (hx, hy - 110 * s)],
                         rng.choice([P.SUN, P.CORAL, P.TEAL_LIGHT]), P.INK, 2))
    doc.add(rect(0, 0, 1080, 1920, "#FFE7A8", opacity=0.06))


CGS = {
    "MITA_1": mita_1, "MITA_2": mita_2, "MITA_3": mita_3, "MITA_4": mita_4,
    "RIKA_1": rika_1, "RIKA_2": rika_2, "RIKA_3": rika_3, "RIKA_4": rika_4,
    "AGNES_1": agnes_1, "AGNES_2": agnes_2, "AGNES_3": agnes_3, "AGNES_4": agnes_4,
    "LENA_1": lena_1, "LENA_2": lena_2, "LENA_3": lena_3, "LENA_4": lena_4,
    "LENA_4_END": lena_4_end, "ENDING": ending, "OPENING": opening, "MOS": mos,
}
