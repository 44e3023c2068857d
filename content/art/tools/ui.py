"""Interface pictures of Tavik: name banners, logo, loading sprites, dialogue box, buttons,
hearts and the five stat icons. None of them carries text; the game writes its own."""

import math

from svg import circle, ellipse, group, line, mix, path, poly, polyline, rect
import palette as P

INK = P.INK


# --------------------------------------------------------------------------------------------
# speaker banners, 520 x 110

BANNER_ICONS = {
    # a small emblem at the left end of each ribbon, in the character's spirit
    "MITA": "star", "RIKA": "ball", "AGNES": "cup", "LENA": "pad", "SOHIB": "cap",
    "SELF": "heart", "KEPSEK": "shield", "GURU": "book", "IBU": "home", "DEFAULT": "dot",
}


def banner_icon(kind, cx, cy, col):
    from svg import star
    if kind == "star":
        return poly(star(cx, cy, 20, 9), col)
    if kind == "ball":
        return "\n".join([circle(cx, cy, 18, col), path(f"M {cx - 18},{cy} L {cx + 18},{cy} M {cx},{cy - 18} L {cx},{cy + 18}", None, P.CREAM, 3)])
    if kind == "cup":
        return "\n".join([path(f"M {cx - 16},{cy - 12} L {cx + 12},{cy - 12} L {cx + 8},{cy + 16} L {cx - 12},{cy + 16} Z", col),
                          path(f"M {cx + 12},{cy - 6} Q {cx + 24},{cy} {cx + 10},{cy + 8}", None, col, 4)])
    if kind == "pad":
        return "\n".join([rect(cx - 22, cy - 12, 44, 26, col, rx=12), circle(cx - 10, cy, 4, P.CREAM), circle(cx + 10, cy, 4, P.CREAM)])
    if kind == "cap":
        return "\n".join([path(f"M {cx - 18},{cy + 6} Q {cx - 18},{cy - 18} {cx},{cy - 18} Q {cx + 18},{cy - 18} {cx + 18},{cy + 6} Z", col),
                          rect(cx - 4, cy + 2, 30, 8, col, rx=4)])
    if kind == "heart":
        return path(f"M {cx},{cy + 16} C {cx - 30},{cy - 2} {cx - 16},{cy - 26} {cx},{cy - 10} "
                    f"C {cx + 16},{cy - 26} {cx + 30},{cy - 2} {cx},{cy + 16} Z", col)
    if kind == "shield":
        return path(f"M {cx},{cy - 18} L {cx + 16},{cy - 12} L {cx + 14},{cy + 6} Q {cx},{cy + 20} {cx - 14},{cy + 6} "
                    f"L {cx - 16},{cy - 12} Z", col)
    if kind == "book":
        return "\n".join([path(f"M {cx - 20},{cy - 12} Q {cx - 10},{cy - 16} {cx},{cy - 10} L {cx},{cy + 16} "
                               f"Q {cx - 10},{cy + 10} {cx - 20},{cy + 14} Z", col),
                          path(f"M {cx + 20},{cy - 12} Q {cx + 10},{cy - 16} {cx},{cy - 10} L {cx},{cy + 16} "
                               f"Q {cx + 10},{cy + 10} {cx + 20},{cy + 14} Z", col)])
    if kind == "home":
        return "\n".join([poly([(cx - 20, cy), (cx, cy - 18), (cx + 20, cy)], col), rect(cx - 14, cy, 28, 16, col)])
    return circle(cx, cy, 10, col)


def banner(name):
    col = P.CHAR_COLOUR[name]
    dark = mix(col, "#2A1810", 0.3)
    light = mix(col, "#FFFFFF", 0.3)

    def draw(doc):
        shape = ("M 24,12 L 466,12 Q 476,12 482,20 L 510,55 L 482,90 Q 476,98 466,98 L 24,98 "
                 "Q 8,98 8,82 L 8,28 Q 8,12 24,12 Z")
        doc.add(path(shape, P.SHADOW, opacity=0.22, extra='transform="translate(0 6)"'))
        doc.add(path(shape, col))
        doc.add(path("M 24,12 L 466,12 Q 476,12 482,20 L 496,38 L 8,38 L 8,28 Q 8,12 24,12 Z", light, opacity=0.55))
        doc.add(path("M 8,80 L 504,80 L 482,90 Q 476,98 466,98 L 24,98 Q 8,98 8,82 Z", dark, opacity=0.35))
        doc.add(path("M 26,22 L 462,22 L 486,55 L 462,88 L 26,88 Q 18,88 18,80 L 18,30 Q 18,22 26,22 Z",
                     None, P.CREAM, 3, opacity=0.7))
        doc.add(circle(56, 55, 30, P.CREAM))
        doc.add(banner_icon(BANNER_ICONS[name], 56, 55, col))
        for k in range(3):
            doc.add(circle(430 + k * 16, 55, 4, P.CREAM, opacity=0.6 - k * 0.15))
    return draw


# --------------------------------------------------------------------------------------------
# logo, 800 x 800: a speech bubble with a heart over the word mark drawn as strokes

def word_tavik(x, y, col, outline, w=46):
    """The word Tavik as thick rounded strokes; (x, y) the left end of the baseline."""
    strokes = [
        [(x, y - 150), (x + 120, y - 150)], [(x + 60, y - 150), (x + 60, y)],                       # T
        [(x + 250, y - 88), (x + 250, y)],                                                           # a stem
        [(x + 320, y - 95), (x + 365, y), (x + 410, y - 95)],                                        # v
        [(x + 470, y - 95), (x + 470, y)],                                                           # i
        [(x + 540, y - 165), (x + 540, y)], [(x + 605, y - 100), (x + 545, y - 48), (x + 610, y)],  # k
    ]
    bowl_cx, bowl_cy = x + 205, y - 44
    out = []
    for col_, width in ((outline, w + 16), (col, w)):
        for s in strokes:
            out.append(polyline(s, col_, width))
        out.append(circle(bowl_cx, bowl_cy, 44, None, col_, width))
        out.append(circle(x + 470, y - 182, (width + 8) / 2, col_))
    return "\n".join(out)


def logo(doc):
    doc.add(circle(400, 400, 380, P.CREAM))
    doc.add(circle(400, 400, 380, None, P.PEACH, 16))
    # a speech bubble holding a heart and a little star: stories and feelings
    bubble = ("M 260,140 L 540,140 Q 620,140 620,220 L 620,360 Q 620,440 540,440 L 440,440 "
              "L 380,510 L 384,440 L 260,440 Q 180,440 180,360 L 180,220 Q 180,140 260,140 Z")
    from svg import star
    mark = [
        path(bubble, P.SHADOW, opacity=0.18, extra='transform="translate(0 12)"'),
        path(bubble, P.TEAL, INK, 8),
        path("M 200,230 Q 200,160 270,160 L 420,160", None, P.TEAL_LIGHT, 14, opacity=0.8),
        path("M 400,400 C 300,340 300,240 360,232 C 385,228 398,246 400,262 "
             "C 402,246 415,228 440,232 C 500,240 500,340 400,400 Z", P.CORAL, INK, 8),
        path("M 340,272 Q 346,252 364,250", None, P.WHITE, 10, opacity=0.8),
        poly(star(560, 200, 30, 12), P.SUN, INK, 5),
    ]
    doc.add(group(mark, transform="translate(80 -10) scale(0.8)"))
    # the word mark, about 560 wide, centred under the bubble
    doc.add(group(word_tavik(0, 0, P.CORAL, INK), transform="translate(130 620) scale(0.85)"))
    doc.add(circle(690, 520, 12, P.TEAL), circle(716, 556, 7, P.SUN))


# --------------------------------------------------------------------------------------------
# loading sprites, 256 x 256

WALK_FRAMES = {  # leg and arm swing angles in degrees per frame
    "A": (24, -24), "B": (8, -8), "C": (-24, 24), "D": (-8, 8),
}


def walker(frame):
    la, ra = WALK_FRAMES[frame]
    bob = 0 if frame in ("A", "C") else -5

    def draw(doc):
        doc.add(ellipse(128, 238, 54, 10, P.SHADOW, opacity=0.2))
        g = []
        hip = (128, 160 + bob)
        sh = (128, 96 + bob)

        def limb_to(origin, length, ang):
            a = math.radians(90 + ang)
            return (origin[0] + math.cos(a) * length, origin[1] + math.sin(a) * length)
        # back arm and leg first, in a darker tone
        g.append(polyline([hip, limb_to(hip, 72, ra)], P.TEAL_DARK, 20))
        g.append(polyline([sh, limb_to(sh, 60, la)], mix(P.CORAL, "#000000", 0.15), 16))
        # body with backpack, head with a ponytail
        g.append(rect(104, 118 + bob, 40, 50, P.SUN, rx=10, stroke=INK, sw=4))
        g.append(path(f"M 108,{92 + bob} L 148,{92 + bob} L 152,{170 + bob} L 104,{170 + bob} Z", P.CORAL, INK, 4))
        g.append(circle(130, 64 + bob, 28, P.PEACH, INK, 4))
        g.append(path(f"M 102,{62 + bob} Q 104,{30 + bob} 132,{34 + bob} Q 158,{36 + bob} 158,{62 + bob} Q 136,{50 + bob} 102,{62 + bob} Z", INK))
        g.append(path(f"M 104,{50 + bob} Q 84,{56 + bob} 88,{84 + bob}", None, INK, 10))
        g.append(polyline([hip, limb_to(hip, 72, la)], P.TEAL, 20))
        g.append(polyline([sh, limb_to(sh, 60, ra)], P.CORAL, 16))
        doc.add("\n".join(g))
    return draw


BOUNCE_FRAMES = {  # ball height above the floor and squash
    "A": (120, 1.0), "B": (56, 1.0), "C": (0, 0.78), "D": (56, 1.0),
}


def bouncer(frame):
    h, squash = BOUNCE_FRAMES[frame]

    def draw(doc):
        r = 44
        cy = 222 - r * squash - h
        shadow_w = 50 - h * 0.18
        doc.add(ellipse(128, 234, shadow_w, 9, P.SHADOW, opacity=0.25))
        sx, sy = 1 / squash if squash < 1 else 1, squash
        ball = "\n".join([
            circle(0, 0, r, "#E8823E", INK, 5),
            path(f"M {-r},0 L {r},0 M 0,{-r} L 0,{r}", None, INK, 4),
            path(f"M {-r * 0.7},{-r * 0.7} Q {-r * 0.2},0 {-r * 0.7},{r * 0.7} M {r * 0.7},{-r * 0.7} Q {r * 0.2},0 {r * 0.7},{r * 0.7}", None, INK, 4),
            circle(-r * 0.4, -r * 0.45, r * 0.18, "#FFFFFF", opacity=0.4),
        ])
        doc.add(group(ball, transform=f"translate(128 {cy:.1f}) scale({sx:.3f} {sy:.3f})"))
        if frame == "C":
            for dx in (-70, 70):
                doc.add(line(128 + dx * 0.8, 214, 128 + dx, 200, P.CORAL, 6))
    return draw


# --------------------------------------------------------------------------------------------
# dialogue box and buttons

def dialog_box(doc):
    doc.add(rect(24, 40, 1032, 548, P.SHADOW, rx=48, opacity=0.18))
    doc.add(rect(20, 24, 1040, 548, P.CREAM, rx=48, extra='fill-opacity="0.96"'))
    doc.add(rect(20, 24, 1040, 548, None, rx=48, stroke=P.CORAL, sw=10))
    doc.add(rect(44, 48, 992, 500, None, rx=32, stroke=P.PEACH, sw=4))
    doc.add(path("M 60,48 L 1020,48 Q 1036,48 1036,64 L 1036,110 L 44,110 L 44,64 Q 44,48 60,48 Z",
                 P.PEACH, opacity=0.35))
    for x in (80, 1000):
        doc.add(circle(x, 520, 8, P.TEAL, opacity=0.7), circle(x + (22 if x < 540 else -22), 520, 5, P.CORAL, opacity=0.7))
    # the continue mark in the lower right corner
    doc.add(poly([(980, 470), (1010, 470), (995, 492)], P.CORAL))


def button(pressed):
    def draw(doc):
        face = P.WHITE if not pressed else P.PEACH
        edge = P.TEAL_DARK
        dy = 12 if pressed else 0
        doc.add(rect(10, 26, 880, 116, P.SHADOW, rx=58, opacity=0.18 if not pressed else 0.1))
        if not pressed:
            doc.add(rect(10, 22, 880, 116, edge, rx=58))
        doc.add(rect(10, 10 + dy, 880, 116, face, rx=58, stroke=P.TEAL, sw=6))
        doc.add(rect(40, 24 + dy, 820, 30, P.WHITE if pressed else P.CREAM, rx=15, opacity=0.7))
        doc.add(circle(74, 68 + dy, 18, P.CORAL if pressed else P.TEAL))
        doc.add(poly([(66, 58 + dy), (84, 68 + dy), (66, 78 + dy)], P.WHITE))
    return draw


# --------------------------------------------------------------------------------------------
# hearts and stat icons

HEART_D = ("M 64,110 C 10,76 4,44 18,28 C 34,10 58,16 64,36 C 70,16 94,10 110,28 "
           "C 124,44 118,76 64,110 Z")


def heart(full):
    def draw(doc):
        doc.add(path(HEART_D, P.SHADOW, opacity=0.2, extra='transform="translate(0 5)"'))
        if full:
            doc.add(path(HEART_D, P.CORAL, INK, 6))
            doc.add(path("M 30,40 Q 34,26 48,26", None, P.WHITE, 8, opacity=0.8))
        else:
            doc.add(path(HEART_D, P.CREAM, P.CORAL_DARK, 6))
            doc.add(path(HEART_D, None, P.PEACH, 14, opacity=0.0))
            doc.add(path("M 64,92 C 30,70 28,50 36,42", None, P.PEACH, 6, opacity=0.8))
    return draw


def stat_icon(kind):
    cols = {"KES": P.CORAL, "MOD": P.SUN, "AKA": P.TEAL, "SOC": "#8B6FC6", "MON": "#E2B25C"}
    col = cols[kind]

    def draw(doc):
        doc.add(circle(48, 51, 42, P.SHADOW, opacity=0.2))
        doc.add(circle(48, 47, 42, P.CREAM, col, 6))
        if kind == "KES":   # a heart with a plus: health
            doc.add(path("M 48,74 C 18,56 16,36 26,28 C 36,20 46,26 48,36 C 50,26 60,20 70,28 C 80,36 78,56 48,74 Z", col, INK, 3))
            doc.add(rect(44, 34, 8, 26, P.WHITE, rx=2), rect(35, 43, 26, 8, P.WHITE, rx=2))
        elif kind == "MOD":  # a smiling face: mood
            doc.add(circle(48, 47, 28, col, INK, 3), circle(38, 40, 4, INK), circle(58, 40, 4, INK),
                    path("M 34,52 Q 48,66 62,52", None, INK, 4), circle(32, 52, 5, P.CORAL, opacity=0.5), circle(64, 52, 5, P.CORAL, opacity=0.5))
        elif kind == "AKA":  # an open book: academics
            doc.add(path("M 18,30 Q 33,24 48,32 L 48,70 Q 33,62 18,68 Z", P.WHITE, INK, 3),
                    path("M 78,30 Q 63,24 48,32 L 48,70 Q 63,62 78,68 Z", col, INK, 3),
                    line(25, 40, 41, 40, P.TEAL_LIGHT, 3), line(25, 50, 41, 50, P.TEAL_LIGHT, 3))
        elif kind == "SOC":  # two friends: social life
            doc.add(circle(62, 36, 11, mix(col, "#FFFFFF", 0.35), INK, 3), path("M 46,70 Q 48,50 62,50 Q 76,50 78,70 Z", mix(col, "#FFFFFF", 0.35), INK, 3),
                    circle(38, 38, 12, col, INK, 3), path("M 20,72 Q 22,52 38,52 Q 54,52 56,72 Z", col, INK, 3))
        elif kind == "MON":  # a coin with a flower mark: money
            doc.add(circle(48, 47, 27, col, INK, 3), circle(48, 47, 19, None, mix(col, "#7A4E2A", 0.3), 3))
            for k in range(4):
                a = math.radians(k * 90 + 45)
                doc.add(ellipse(48 + math.cos(a) * 7, 47 + math.sin(a) * 7, 6, 4, P.CREAM, rot=k * 90 + 45))
            doc.add(circle(40, 36, 4, P.WHITE, opacity=0.7))
    return draw


PICTURES = {}
for _n in P.CHAR_COLOUR:
    PICTURES[f"BANNER_{_n}"] = (520, 110, banner(_n))
PICTURES["LOGO"] = (800, 800, logo)
PICTURES["LOADING_1"] = (256, 256, walker("A"))
PICTURES["LOADING_2"] = (256, 256, bouncer("A"))
for _f in WALK_FRAMES:
    PICTURES[f"LOADING_1_{_f}"] = (256, 256, walker(_f))
for _f in BOUNCE_FRAMES:
    PICTURES[f"LOADING_2_{_f}"] = (256, 256, bouncer(_f))
PICTURES["DIALOG_BOX"] = (1080, 600, dialog_box)
PICTURES["BUTTON"] = (900, 150, button(False))
PICTURES["BUTTON_PRESSED"] = (900, 150, button(True))
PICTURES["HEART_EMPTY"] = (128, 128, heart(False))
PICTURES["HEART_FULL"] = (128, 128, heart(True))
for _k in ("KES", "MOD", "AKA", "SOC", "MON"):
    PICTURES[f"STAT_{_k}"] = (96, 96, stat_icon(_k))
