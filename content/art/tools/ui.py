"""Interface pictures of Tavik: name banners, logo, loading sprites, dialogue box, buttons,
hearts, the five stat icons and the pieces of the in-game screen. None of them carries text;
the game writes its own."""

import math

from svg import Rng, circle, ellipse, group, line, mix, path, poly, polyline, rect
import palette as P
import people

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


BANNER_WIDTH = 640  # the ribbon fits the longest speaker name at the banner's own size


def banner(name, w=BANNER_WIDTH):
    col = P.CHAR_COLOUR[name]
    dark = mix(col, "#2A1810", 0.3)
    light = mix(col, "#FFFFFF", 0.3)
    # The ribbon's right end (its point and the three dots) keeps its shape at any width.
    e = w - 520

    def draw(doc):
        shape = (f"M 24,12 L {466 + e},12 Q {476 + e},12 {482 + e},20 L {510 + e},55 L {482 + e},90 "
                 f"Q {476 + e},98 {466 + e},98 L 24,98 Q 8,98 8,82 L 8,28 Q 8,12 24,12 Z")
        doc.add(path(shape, P.SHADOW, opacity=0.22, extra='transform="translate(0 6)"'))
        doc.add(path(shape, col))
        doc.add(path(f"M 24,12 L {466 + e},12 Q {476 + e},12 {482 + e},20 L {496 + e},38 L 8,38 L 8,28 "
                     "Q 8,12 24,12 Z", light, opacity=0.55))
        doc.add(path(f"M 8,80 L {504 + e},80 L {482 + e},90 Q {476 + e},98 {466 + e},98 L 24,98 Q 8,98 8,82 Z",
                     dark, opacity=0.35))
        doc.add(path(f"M 26,22 L {462 + e},22 L {486 + e},55 L {462 + e},88 L 26,88 Q 18,88 18,80 L 18,30 "
                     "Q 18,22 26,22 Z", None, P.CREAM, 3, opacity=0.7))
        doc.add(circle(56, 55, 30, P.CREAM))
        doc.add(banner_icon(BANNER_ICONS[name], 56, 55, col))
        for k in range(3):
            doc.add(circle(430 + e + k * 16, 55, 4, P.CREAM, opacity=0.6 - k * 0.15))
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
    # the continue mark is a picture of its own (CONTINUE), shown only once a line is complete


def button(pressed, w=900, m=10, face_h=116, depth=12, dot=18, band_h=30, face_up=P.WHITE,
           mark=True):
    """A pill button, w wide, with its face raised `depth` above a darker edge; pressed, the
    face sits down on the edge. m is the margin around it, dot the radius of the play mark and
    band_h the height of the light band across the top of the face. face_up is the colour of
    the face when not pressed; without the mark, two small diamonds sit at the ends instead,
    framing a label in the middle."""
    def draw(doc):
        face = face_up if not pressed else P.PEACH
        edge = P.TEAL_DARK
        dy = depth if pressed else 0
        r = face_h // 2
        fw = w - 2 * m
        doc.add(rect(m, m + depth + 4, fw, face_h, P.SHADOW, rx=r, opacity=0.18 if not pressed else 0.1))
        if not pressed:
            doc.add(rect(m, m + depth, fw, face_h, edge, rx=r))
        doc.add(rect(m, m + dy, fw, face_h, face, rx=r, stroke=P.TEAL, sw=6))
        band = P.WHITE if pressed or face_up != P.WHITE else P.CREAM
        doc.add(rect(m + 30, m + 14 + dy, fw - 60, band_h, band, rx=band_h // 2, opacity=0.7))
        if not mark:
            cy = m + face_h // 2 + dy + 4
            for cx in (m + 52, w - m - 52):
                doc.add(poly([(cx, cy - 11), (cx + 11, cy), (cx, cy + 11), (cx - 11, cy)],
                             P.CORAL if pressed else P.TEAL))
            return
        cx, cy = m + 64 * face_h // 116, m + face_h // 2 + dy
        doc.add(circle(cx, cy, dot, P.CORAL if pressed else P.TEAL))
        k = dot / 18
        doc.add(poly([(cx - 8 * k, cy - 10 * k), (cx + 10 * k, cy), (cx - 8 * k, cy + 10 * k)], P.WHITE))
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


# --------------------------------------------------------------------------------------------
# the in-game screen: stat bars and their panel, the continue mark, the story picture button,
# popup panel, caption pill, small buttons and the warning mark

def rounded_poly(points, r):
    """Path data of a closed polygon whose corners are rounded off over r along each side."""
    n = len(points)
    d = []
    for i in range(n):
        px, py = points[i - 1]
        cx, cy = points[i]
        nx, ny = points[(i + 1) % n]
        la = math.hypot(px - cx, py - cy)
        lb = math.hypot(nx - cx, ny - cy)
        ra, rb = min(r, la / 2), min(r, lb / 2)
        a = (cx + (px - cx) * ra / la, cy + (py - cy) * ra / la)
        b = (cx + (nx - cx) * rb / lb, cy + (ny - cy) * rb / lb)
        d.append(("M" if i == 0 else "L") + f" {a[0]:.1f},{a[1]:.1f} Q {cx:.1f},{cy:.1f} {b[0]:.1f},{b[1]:.1f}")
    return " ".join(d) + " Z"


# A stat bar: the frame is a rounded ink-lined track; the fill covers exactly the inner track,
# so the game can draw it over the frame at the same spot, cut to the stat's share.
BAR_W, BAR_H = 220, 34
BAR_OUTER = (2, 2, 216, 26, 13)      # x, y, w, h, rx of the outlined track
BAR_INNER = (6, 6, 208, 18, 9)       # the inside, where the fill lies


def bar_frame(doc):
    x, y, w, h, r = BAR_OUTER
    ix, iy, iw, ih, ir = BAR_INNER
    doc.add(rect(x - 1.5, y + 1.5, w + 3, h + 3, P.SHADOW, rx=r + 1.5, opacity=0.2))
    doc.add(rect(x, y, w, h, P.CREAM, rx=r))
    doc.add(rect(ix, iy, iw, ih, mix(P.CREAM_DARK, P.SHADOW, 0.08), rx=ir))
    # a flat shade along the top of the groove, so it reads as sunk in
    clip = doc.clip(rect(ix, iy, iw, ih, "#000", rx=ir))
    doc.add(group(rect(ix, iy, iw, 5, P.SHADOW), opacity=0.16, clip=clip))
    doc.add(rect(x, y, w, h, None, rx=r, stroke=INK, sw=3))


def bar_fill(doc):
    # neutral greys only: the game multiplies a stat colour into it
    ix, iy, iw, ih, ir = BAR_INNER
    clip = doc.clip(rect(ix, iy, iw, ih, "#000", rx=ir))
    doc.add(group([
        rect(ix, iy, iw, ih, "#F2F2F2"),
        rect(ix, iy + ih - 5, iw, 5, "#D9D9D9"),
        rect(ix + 7, iy + 3, iw - 14, 4, "#FFFFFF", rx=2),
    ], clip=clip))


def stat_panel(doc):
    # a strip across the top of the screen, its lower corners rounded
    w, bottom, r = 1080, 236, 40
    body = f"M 0,0 L {w},0 L {w},{bottom - r} A {r} {r} 0 0 1 {w - r},{bottom} L {r},{bottom} A {r} {r} 0 0 1 0,{bottom - r} Z"
    edge = f"M 0,{bottom - r} A {r} {r} 0 0 0 {r},{bottom} L {w - r},{bottom} A {r} {r} 0 0 0 {w},{bottom - r}"
    doc.add(path(edge, None, P.SHADOW, 6, opacity=0.16, extra='transform="translate(0 5)"'))
    doc.add(path(body, P.CREAM, opacity=0.85))
    k = 14  # the peach line runs k inside the edge, round the same corner centres
    inner = (f"M {k},0 L {k},{bottom - r} A {r - k} {r - k} 0 0 0 {r},{bottom - k} "
             f"L {w - r},{bottom - k} A {r - k} {r - k} 0 0 0 {w - k},{bottom - r} L {w - k},0")
    doc.add(path(inner, None, P.PEACH, 3, opacity=0.9))
    doc.add(path(edge, None, INK, 3))


def continue_mark(doc):
    tri = [(12, 18), (60, 18), (36, 58)]
    d = rounded_poly(tri, 9)
    doc.add(path(d, P.SHADOW, opacity=0.22, extra='transform="translate(0 5)"'))
    doc.add(path(d, P.CORAL, INK, 5))
    doc.add(path("M 22,25 L 44,25", None, P.WHITE, 5, opacity=0.7))


def cg_button(doc):
    cx, cy, r = 66, 62, 56
    doc.add(circle(cx, cy + 6, r + 2, P.SHADOW, opacity=0.22))
    doc.add(circle(cx, cy, r, P.TEAL, INK, 5))
    # a light arc on the upper left, clear of the chevron
    a0, a1, hr = math.radians(195), math.radians(235), 46
    doc.add(path(f"M {cx + hr * math.cos(a0):.1f},{cy + hr * math.sin(a0):.1f} A {hr} {hr} 0 0 1 "
                 f"{cx + hr * math.cos(a1):.1f},{cy + hr * math.sin(a1):.1f}", None, P.TEAL_LIGHT, 8, opacity=0.7))
    # the chevron sits a little right of centre, so that it looks centred
    chev = [(cx - 8, cy - 26), (cx + 18, cy), (cx - 8, cy + 26)]
    doc.add(polyline(chev, INK, 24))
    doc.add(polyline(chev, P.CREAM, 14))


def header_card(doc, x, y, w, h, r, head, gloss):
    """A cream card with its shadow and a peach header band of height `head`; `gloss` is the
    (inset, top, height) of the light stripe across the band."""
    inset, top_y, gloss_h = gloss
    doc.add(rect(x, y + 10, w, h, P.SHADOW, rx=r, opacity=0.2))
    doc.add(rect(x, y, w, h, P.CREAM, rx=r))
    top = (f"M {x},{y + head} L {x},{y + r} A {r} {r} 0 0 1 {x + r},{y} L {x + w - r},{y} "
           f"A {r} {r} 0 0 1 {x + w},{y + r} L {x + w},{y + head} Z")
    doc.add(path(top, P.PEACH))
    doc.add(rect(x + inset, y + top_y, w - 2 * inset, gloss_h, P.WHITE, rx=gloss_h // 2, opacity=0.45))
    doc.add(line(x, y + head, x + w, y + head, P.PEACH_DARK, 6))


def panel(doc):
    x, y, w, h, r, head = 5, 5, 890, 620, 40, 120
    header_card(doc, x, y, w, h, r, head, (36, 16, 22))
    doc.add(rect(x + 20, y + head + 20, w - 40, h - head - 40, None, rx=24, stroke=P.PEACH, sw=3))
    doc.add(rect(x, y, w, h, None, rx=r, stroke=INK, sw=6))


def caption(doc):
    x, y, w, h = 4, 4, 292, 58
    r = h / 2
    doc.add(rect(x - 2, y + 5, w + 4, h + 4, P.SHADOW, rx=r + 2, opacity=0.2))
    doc.add(rect(x, y, w, h, P.PEACH, rx=r))
    doc.add(rect(x + 24, y + 7, w - 48, 12, P.WHITE, rx=6, opacity=0.45))
    doc.add(rect(x, y, w, h, None, rx=r, stroke=INK, sw=4))


def warning(doc):
    d = rounded_poly([(48, 10), (90, 82), (6, 82)], 13)
    doc.add(path(d, P.SHADOW, opacity=0.22, extra='transform="translate(0 5)"'))
    doc.add(path(d, P.SUN))
    # a flat deeper band along the lower edge
    clip = doc.clip(path(d, "#000"))
    doc.add(group(rect(0, 70, 96, 20, mix(P.SUN, P.WOOD, 0.35)), clip=clip))
    doc.add(path(d, None, INK, 5))
    doc.add(path("M 43,34 Q 43,29 48,29 Q 53,29 53,34 L 51,56 Q 50.5,60 48,60 Q 45.5,60 45,56 Z", INK))
    doc.add(circle(48, 70, 5.5, INK))


# --------------------------------------------------------------------------------------------
# the main menu: the tall school picture that scrolls behind it, the title plate, its buttons
# and the round icon buttons

MENU_W, MENU_H = 1080, 3520
MENU_GROUND = 1780      # the foot of the school building's front wall


def menu_window(x, y, w, h):
    """One classroom window of the school front: glass, a mullion, a light band, a sill."""
    return "\n".join([
        rect(x, y, w, h, "#9FD3DA", stroke=INK, sw=3),
        rect(x, y, w, h * 0.18, P.WHITE, opacity=0.35),
        path(f"M {x + w * 0.62},{y + h} L {x + w},{y + h * 0.45} L {x + w},{y + h} Z", P.WHITE, opacity=0.18),
        line(x + w / 2, y, x + w / 2, y + h, INK, 2),
        rect(x - 8, y + h, w + 16, 10, P.WALL_SHADE, stroke=INK, sw=2),
    ])


def menu_school(doc):
    """The school seen from its yard: two wings of three floors under a terracotta roof and a
    higher middle block with a gable, the school emblem and the main door."""
    import scenes
    g = MENU_GROUND
    fh = 240
    x0, x1 = 60, 1020
    top = g - 3 * fh                      # 1060
    wall, wall_dark = "#FBE6C8", mix("#FBE6C8", "#000000", 0.08)
    roof, roof_dark = P.CORAL_DARK, mix(P.CORAL_DARK, "#000000", 0.18)
    out = []
    # the wing roof: a low hip roof with tile rows and a darker eave
    rd = f"M {x0 - 40},{top} L {x0 + 90},{top - 150} L {x1 - 90},{top - 150} L {x1 + 40},{top} Z"
    out.append(path(rd, roof, INK, 3))
    tiles = [line(x0 - 40, top - 150 + dy, x1 + 40, top - 150 + dy, roof_dark, 3) for dy in (30, 60, 90, 120)]
    out.append(group(tiles, clip=doc.clip(path(rd, "#000"))))
    out.append(rect(x0 - 44, top - 8, x1 - x0 + 88, 22, roof_dark, stroke=INK, sw=3))
    # the wings
    out.append(rect(x0, top + 14, x1 - x0, g - top - 14, wall, stroke=INK, sw=3))
    for f in range(3):
        fy = top + f * fh
        out.append(rect(x0, fy + fh - 24, x1 - x0, 24, wall_dark))
        for wx in (100, 220, 340, 660, 780, 900):
            if f < 2 or wx not in (340, 660):     # the notice boards hang beside the door
                out.append(menu_window(wx, fy + 62, 80, 112))
        if f < 2:
            # the open corridor railing of the upper floors
            out.append(rect(x0, fy + fh - 58, x1 - x0, 12, P.TEAL, stroke=INK, sw=2))
            for rx in range(x0 + 12, x1, 28):
                out.append(line(rx, fy + fh - 46, rx, fy + fh - 24, P.TEAL_DARK, 4))
    for px in (x0, 200, 320, 760, 880, x1):
        out.append(rect(px - 10, top + 14, 20, g - top - 14, mix(wall, "#000000", 0.05), stroke=INK, sw=2))
    # the middle block stands a little forward and higher, with its own gable
    mx0, mx1, mtop = 410, 670, top - 40
    cx = (mx0 + mx1) / 2
    out.append(rect(mx0 + 12, mtop + 12, mx1 - mx0, g - mtop - 12, P.SHADOW, opacity=0.14))
    out.append(rect(mx0, mtop, mx1 - mx0, g - mtop, "#FFF0D8", stroke=INK, sw=3))
    gable = [(mx0 - 34, mtop + 6), (cx, mtop - 190), (mx1 + 34, mtop + 6)]
    out.append(poly(gable, roof, INK, 3))
    out.append(poly([(mx0 + 14, mtop - 8), (cx, mtop - 150), (mx1 - 14, mtop - 8)], "#FFF0D8", INK, 3))
    out.append(rect(mx0 - 38, mtop - 6, mx1 - mx0 + 76, 20, roof_dark, stroke=INK, sw=3))
    out.append(scenes.emblem(cx, mtop - 62, 0.9))
    # a round clock face under the gable, without numbers
    out.append(circle(cx, mtop + 110, 52, P.CORAL, INK, 3))
    out.append(circle(cx, mtop + 110, 42, P.WHITE, INK, 2))
    for k in range(12):
        a = math.radians(k * 30)
        out.append(line(cx + math.cos(a) * 32, mtop + 110 + math.sin(a) * 32,
                        cx + math.cos(a) * 37, mtop + 110 + math.sin(a) * 37, INK, 3))
    out.append(line(cx, mtop + 110, cx + 18, mtop + 102, INK, 5))
    out.append(line(cx, mtop + 110, cx - 4, mtop + 82, INK, 4))
    out.append(circle(cx, mtop + 110, 5, P.CORAL_DARK))
    # two tall windows on the middle floor of the middle block, the clock above them
    for wx in (450, 560):
        out.append(menu_window(wx, top + fh + 48, 70, 140))
    for f in range(3):
        out.append(rect(mx0, top + f * fh + fh - 24, mx1 - mx0, 24, wall_dark))
    # the main door under a canopy, with steps down to the yard
    dy0 = g - 200
    out.append(rect(cx - 90, dy0, 180, 200, "#6FA9B0", stroke=INK, sw=3))
    out.append(rect(cx - 78, dy0 + 14, 72, 186, "#9FD3DA", stroke=INK, sw=2))
    out.append(rect(cx + 6, dy0 + 14, 72, 186, "#9FD3DA", stroke=INK, sw=2))
    out.append(rect(cx - 78, dy0 + 14, 72, 30, P.WHITE, opacity=0.35))
    out.append(rect(cx + 6, dy0 + 14, 72, 30, P.WHITE, opacity=0.35))
    out.append(line(cx - 14, dy0 + 100, cx - 14, dy0 + 130, INK, 4))
    out.append(line(cx + 14, dy0 + 100, cx + 14, dy0 + 130, INK, 4))
    out.append(path(f"M {cx - 130},{dy0 - 10} L {cx + 130},{dy0 - 10} L {cx + 110},{dy0 - 52} L {cx - 110},{dy0 - 52} Z",
                    P.TEAL, INK, 3))
    out.append(rect(cx - 134, dy0 - 14, 268, 14, P.TEAL_DARK, stroke=INK, sw=2))
    out.append(rect(cx - 140, g - 6, 280, 22, "#E6DCCB", stroke=INK, sw=3))
    out.append(rect(cx - 170, g + 14, 340, 22, "#DCD1BE", stroke=INK, sw=3))
    # plain notice boards beside the door
    for bx in (345, 665):
        out.append(rect(bx, g - 170, 70, 90, P.WOOD, rx=4, stroke=INK, sw=3))
        out.append(rect(bx + 8, g - 162, 54, 74, P.CREAM))
        out.append(rect(bx + 14, g - 154, 22, 26, P.PEACH))
        out.append(rect(bx + 40, g - 150, 16, 20, P.TEAL_LIGHT))
    return "\n".join(out)


def menu_lamp(x, y, s=1.0):
    """A garden lamp post, its foot at (x, y)."""
    return "\n".join([
        rect(x - 7 * s, y - 300 * s, 14 * s, 300 * s, "#4E5A60", stroke=INK, sw=2),
        rect(x - 16 * s, y - 20 * s, 32 * s, 20 * s, "#4E5A60", stroke=INK, sw=2),
        path(f"M {x - 30 * s},{y - 300 * s} L {x + 30 * s},{y - 300 * s} L {x + 20 * s},{y - 350 * s} "
             f"L {x - 20 * s},{y - 350 * s} Z", P.CREAM, INK, 2),
        path(f"M {x - 36 * s},{y - 350 * s} L {x + 36 * s},{y - 350 * s} L {x},{y - 378 * s} Z", "#4E5A60", INK, 2),
    ])


def menu_bench(x, y, s=1.0):
    """A wooden garden bench, (x, y) the middle of its feet."""
    return "\n".join([
        ellipse(x, y + 4 * s, 140 * s, 14 * s, P.SHADOW, opacity=0.16),
        rect(x - 120 * s, y - 120 * s, 240 * s, 22 * s, P.WOOD, rx=4, stroke=INK, sw=3),
        rect(x - 120 * s, y - 90 * s, 240 * s, 22 * s, P.WOOD, rx=4, stroke=INK, sw=3),
        rect(x - 130 * s, y - 60 * s, 260 * s, 24 * s, P.WOOD_LIGHT, rx=4, stroke=INK, sw=3),
        rect(x - 110 * s, y - 36 * s, 14 * s, 36 * s, "#5E6670"),
        rect(x + 96 * s, y - 36 * s, 14 * s, 36 * s, "#5E6670"),
    ])


def menu_background(doc):
    import scenes
    rng = Rng(41)
    g = MENU_GROUND
    W_, H_ = MENU_W, MENU_H
    # sky, sun, clouds and a few birds
    doc.add(rect(0, 0, W_, g + 40, doc.linear([(0, "#7FCFE0"), (0.5, "#BFE9EC"), (1, "#FFF1D6")])))
    doc.add(circle(850, 330, 130, P.SUN, opacity=0.35), circle(850, 330, 84, P.SUN, opacity=0.95))
    doc.add(scenes.cloud(70, 250, 1.15), scenes.cloud(640, 170, 0.8), scenes.cloud(760, 610, 0.7),
            scenes.cloud(150, 760, 0.9), scenes.cloud(520, 940, 0.75, opacity=0.8))
    for bx, by, s in ((420, 420, 1.0), (480, 460, 0.8), (380, 480, 0.7)):
        doc.add(path(f"M {bx - 18 * s},{by - 6 * s} Q {bx - 8 * s},{by - 12 * s} {bx},{by} "
                     f"Q {bx + 8 * s},{by - 12 * s} {bx + 18 * s},{by - 6 * s}", None, P.TEAL_DARK, 4, opacity=0.6))
    # trees behind the wings
    doc.add(scenes.tree(10, g - 60, 1.3), scenes.tree(1070, g - 80, 1.35))
    doc.add(menu_school(doc))
    # the lawn strip and flower bushes along the building
    doc.add(rect(0, g + 10, W_, 90, "#8CC67F"), rect(0, g + 10, W_, 16, "#79B56E"))
    for x, col in ((150, P.CORAL), (330, P.SUN), (750, "#E7899A"), (930, P.SUN)):
        doc.add(scenes.bush(x, g + 96, 0.8, flowers=col))
    # the paved yard, its rows widening towards us
    y0, y1 = g + 96, 2660
    doc.add(rect(0, y0, W_, y1 - y0, "#E3CFAF"), rect(0, y0, W_, 12, "#D1B994"))
    for k in range(1, 12):
        y = y0 + (y1 - y0) * (k / 12) ** 1.35
        doc.add(line(0, y, W_, y, "#D1B994", 4))
    for k in range(-9, 10):
        doc.add(line(540 + k * 70, y0, 540 + k * 160, y1, "#D1B994", 4))
    # the flagpole on its plinth and a line painted for the Monday ceremony
    doc.add(path("M 80,2330 Q 540,2270 1000,2330", None, P.WHITE, 8, opacity=0.8))
    doc.add(ellipse(1050, 2010, 170, 30, P.SHADOW, opacity=0.16), scenes.tree(1050, 2010, 1.0))
    doc.add(rect(790, 2440, 180, 56, "#C9C3B8", stroke=INK, sw=3), rect(820, 2400, 120, 46, "#DDD7CC", stroke=INK, sw=3))
    doc.add(ellipse(880, 2500, 110, 16, P.SHADOW, opacity=0.14))
    doc.add(scenes.flag(880, 2400, 660, 170, 110, 16))
    # trees of the yard on both sides, with their round shadows and a bench under one
    doc.add(ellipse(60, 2140, 190, 34, P.SHADOW, opacity=0.16), scenes.tree(60, 2140, 1.1))
    doc.add(menu_bench(200, 2200, 0.8))
    doc.add(ellipse(40, 2590, 220, 40, P.SHADOW, opacity=0.16), scenes.tree(40, 2590, 1.35))
    doc.add(scenes.plant(330, 2140, 0.7), scenes.plant(760, 2140, 0.7, P.TEAL))
    # a low hedge with an opening, then the garden: grass and a path coming towards us
    gy = 2660
    doc.add(rect(0, gy, W_, H_ - gy, "#8CC67F"))
    path_d = (f"M 430,{gy} L 650,{gy} C 690,2900 860,3050 820,3300 C 810,3380 850,3460 880,{H_} "
              f"L 200,{H_} C 230,3460 270,3380 260,3300 C 220,3050 390,2900 430,{gy} Z")
    doc.add(path(path_d, "#EBD6B2", INK, 3))
    clip = doc.clip(path(path_d, "#000"))
    slabs = []
    yy, step = gy + 40, 44
    while yy < H_:
        slabs.append(line(0, yy, W_, yy, "#D6BC94", 4))
        yy += step
        step *= 1.1
    slabs.append(line(540, gy, 540, H_, "#D6BC94", 4))
    doc.add(group(slabs, clip=clip))
    doc.add(path(path_d, None, INK, 3))
    doc.add(rect(-10, gy - 30, 440, 64, P.LEAF_DARK, rx=30, stroke=INK, sw=3),
            rect(650, gy - 30, 440, 64, P.LEAF_DARK, rx=30, stroke=INK, sw=3))
    for x in range(10, 430, 48):
        doc.add(circle(x + 20, gy - 24, 26, P.LEAF))
    for x in range(670, 1080, 48):
        doc.add(circle(x + 20, gy - 24, 26, P.LEAF))
    doc.add(rect(-10, gy - 30, 440, 64, None, rx=30, stroke=INK, sw=3),
            rect(650, gy - 30, 440, 64, None, rx=30, stroke=INK, sw=3))
    # grass tufts and little flowers scattered over the lawn, clear of the path
    for _ in range(90):
        x, y = rng.uniform(0, W_), rng.uniform(gy + 60, H_ - 10)
        half = 170 + (y - gy) * 0.2
        if abs(x - 540) < half:
            continue
        s = 0.7 + (y - gy) / 900
        if rng.next() < 0.55:
            doc.add(path(f"M {x - 10 * s:.1f},{y:.1f} L {x - 4 * s:.1f},{y - 18 * s:.1f} L {x:.1f},{y:.1f} "
                         f"L {x + 6 * s:.1f},{y - 22 * s:.1f} L {x + 10 * s:.1f},{y:.1f} Z", "#6FAE66"))
        else:
            col = rng.choice((P.WHITE, P.SUN, P.CORAL, "#E7899A"))
            for k in range(5):
                a = math.radians(k * 72)
                doc.add(circle(x + 6 * s * math.cos(a), y + 6 * s * math.sin(a), 5 * s, col))
            doc.add(circle(x, y, 3.5 * s, P.SUN if col != P.SUN else P.CORAL))
    # garden lamps along the path, bushes, a bench and big trees close to us at the sides
    doc.add(menu_lamp(330, 2950, 0.9), menu_lamp(790, 3000, 0.95))
    doc.add(scenes.bush(110, 2860, 1.0, flowers=P.CORAL), scenes.bush(990, 2900, 1.1, flowers=P.SUN))
    doc.add(scenes.bush(150, 3300, 1.2, flowers="#E7899A"))
    doc.add(ellipse(30, 3500, 260, 44, P.SHADOW, opacity=0.16), scenes.tree(-10, 3500, 1.6))
    doc.add(ellipse(1080, 3560, 260, 44, P.SHADOW, opacity=0.16), scenes.tree(1110, 3560, 1.7))
    doc.add(scenes.bush(960, 3520, 1.3, flowers=P.CORAL))
    # butterflies
    for bx, by, col in ((620, 2820, P.SUN), (300, 3150, "#E7899A"), (700, 3380, P.TEAL_LIGHT)):
        doc.add(ellipse(bx - 9, by - 4, 10, 7, col, INK, 2, rot=-30), ellipse(bx + 9, by - 4, 10, 7, col, INK, 2, rot=30),
                line(bx, by - 10, bx, by + 4, INK, 3))


def menu_title(doc):
    """The title plate: a cream board in a coral frame on a coral ribbon, with a star crest.
    The game writes the title over the cream middle."""
    from svg import star
    dark = P.CORAL_DARK
    deep = mix(P.CORAL_DARK, "#2A1810", 0.25)
    # the ribbon passing behind the board, its notched ends out at the sides
    for s in (-1, 1):
        def X(v):
            return 450 + s * v
        tail = [(X(330), 146), (X(440), 146), (X(400), 213), (X(440), 280), (X(330), 280)]
        doc.add(poly([(x, y + 8) for x, y in tail], P.SHADOW, opacity=0.2))
        doc.add(poly(tail, dark, INK, 5))
        doc.add(poly([(X(366), 146), (X(380), 146), (X(380), 280), (X(366), 280)], deep, opacity=0.6))
        doc.add(line(X(392), 170, X(420), 170, P.PEACH, 4, opacity=0.7))
        doc.add(poly(tail, None, INK, 5))
    # the board
    board = (84, 52, 732, 250)
    x, y, w, h = board
    doc.add(rect(x, y + 12, w, h, P.SHADOW, rx=60, opacity=0.22))
    doc.add(rect(x, y, w, h, P.CORAL, rx=60, stroke=INK, sw=6))
    doc.add(rect(x + 26, y + 14, w - 52, 16, P.WHITE, rx=8, opacity=0.35))
    doc.add(rect(x + 22, y + 22, w - 44, h - 44, P.CREAM, rx=42, stroke=INK, sw=4))
    doc.add(rect(x + 36, y + 36, w - 72, h - 72, None, rx=30, stroke=P.PEACH, sw=4))
    # rivets on the frame
    for cx in (x + 11, x + w - 11):
        doc.add(circle(cx, y + h / 2, 6, P.CREAM, INK, 2.5))
    # the crest on the top edge: a teal medal with a sun star, two small hearts beside it
    doc.add(circle(450, 54, 40, P.SHADOW, opacity=0.2, extra='transform="translate(0 6)"'))
    doc.add(circle(450, 50, 40, P.TEAL, INK, 5))
    doc.add(circle(450, 50, 30, None, P.TEAL_LIGHT, 3, opacity=0.8))
    doc.add(poly(star(450, 52, 24, 10), P.SUN, INK, 3))
    for s in (-1, 1):
        hx, hy = 450 + s * 72, 40
        doc.add(path(f"M {hx},{hy + 12} C {hx - 22},{hy} {hx - 12},{hy - 18} {hx},{hy - 7} "
                     f"C {hx + 12},{hy - 18} {hx + 22},{hy} {hx},{hy + 12} Z", P.CORAL, INK, 3))
    # small sparkles at the lower corners of the board
    for cx, cy in ((150, 318), (750, 318)):
        doc.add(path(f"M {cx},{cy - 16} Q {cx + 3},{cy - 3} {cx + 16},{cy} Q {cx + 3},{cy + 3} {cx},{cy + 16} "
                     f"Q {cx - 3},{cy + 3} {cx - 16},{cy} Q {cx - 3},{cy - 3} {cx},{cy - 16} Z", P.SUN, INK, 2.5))


def icon_button(kind):
    """A round teal button with a cream symbol: the player's profile, the achievements (a
    trophy), the settings (a gear), the pause (two bars) or the play of a video (a triangle)."""
    def draw(doc):
        cx, cy, r = 64, 60, 56
        doc.add(circle(cx, cy + 6, r + 1, P.SHADOW, opacity=0.22))
        doc.add(circle(cx, cy, r, P.TEAL, INK, 5))
        a0, a1, hr = math.radians(200), math.radians(245), 46
        doc.add(path(f"M {cx + hr * math.cos(a0):.1f},{cy + hr * math.sin(a0):.1f} A {hr} {hr} 0 0 1 "
                     f"{cx + hr * math.cos(a1):.1f},{cy + hr * math.sin(a1):.1f}", None, P.TEAL_LIGHT, 7, opacity=0.7))
        if kind == "PROFILE":
            clip = doc.clip(circle(cx, cy, r - 3, "#000"))
            doc.add(group([
                path(f"M {cx - 32},{cy + 40} Q {cx - 32},{cy + 6} {cx},{cy + 6} Q {cx + 32},{cy + 6} {cx + 32},{cy + 40} Z",
                     P.CREAM, INK, 4),
                circle(cx, cy - 14, 18, P.CREAM, INK, 4),
            ], clip=clip))
            doc.add(path(f"M {cx - 8},{cy + 8} L {cx},{cy + 22} L {cx + 8},{cy + 8}", None, P.TEAL, 4))
        elif kind == "ACHIEVEMENT":
            from svg import star
            top = cy - 30
            # handles, the cup, its stem and foot
            for s in (-1, 1):
                d = (f"M {cx + s * 20},{top + 8} Q {cx + s * 36},{top + 4} {cx + s * 35},{top + 20} "
                     f"Q {cx + s * 34},{top + 34} {cx + s * 16},{top + 38}")
                doc.add(path(d, None, INK, 12), path(d, None, P.CREAM, 5))
            doc.add(path(f"M {cx - 24},{top} L {cx + 24},{top} L {cx + 22},{top + 26} Q {cx + 18},{top + 46} {cx},{top + 48} "
                         f"Q {cx - 18},{top + 46} {cx - 22},{top + 26} Z", P.CREAM, INK, 4))
            doc.add(rect(cx - 7, top + 46, 14, 12, P.CREAM, stroke=INK, sw=4))
            doc.add(rect(cx - 20, top + 56, 40, 10, P.CREAM, rx=3, stroke=INK, sw=4))
            doc.add(poly(star(cx, top + 22, 11, 4.6), P.SUN, INK, 2))
        elif kind == "SETTINGS":
            pts = []
            n, ro, ri = 8, 36, 27
            for k in range(n):
                base = math.radians(k * 360 / n - 90)
                for da, rr in ((-15, ri), (-8.5, ro), (8.5, ro), (15, ri)):
                    a = base + math.radians(da)
                    pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
            hole = 11
            d = (rounded_poly(pts, 3) + f" M {cx + hole},{cy} A {hole} {hole} 0 1 0 {cx - hole},{cy} "
                 f"A {hole} {hole} 0 1 0 {cx + hole},{cy} Z")
            doc.add(path(d, P.CREAM, INK, 4, extra='fill-rule="evenodd"'))
            doc.add(circle(cx, cy, 18, None, P.CREAM_DARK, 3))
        elif kind == "PAUSE":
            for x in (cx - 24, cx + 8):
                doc.add(rect(x, cy - 26, 16, 52, P.CREAM, rx=6, stroke=INK, sw=4))
        elif kind == "PLAY":
            doc.add(path(rounded_poly([(cx - 18, cy - 30), (cx + 30, cy), (cx - 18, cy + 30)], 6),
                         P.CREAM, INK, 4))
    return draw


# --------------------------------------------------------------------------------------------
# language badges, 240 x 160

FLAG_BOX = (8, 8, 224, 140, 24)   # x, y, w, h, rx of the badge; the shadow falls below it


def flag_badge(kind):
    def draw(doc):
        x, y, w, h, r = FLAG_BOX
        doc.add(rect(x, y + 7, w, h, P.SHADOW, rx=r, opacity=0.22))
        clip = doc.clip(rect(x, y, w, h, "#000", rx=r))
        parts = []
        if kind == "ID":     # red over white
            parts += [rect(x, y, w, h, P.WHITE), rect(x, y, w, h / 2, P.RED)]
        elif kind == "EN":   # a plain blue badge crossed by white diagonal stripes
            blue = "#3E63A8"
            parts.append(rect(x, y, w, h, blue))
            cx = x + w / 2
            for off in (-84, 0, 84):
                parts.append(polyline([(cx + off - 64, y + h + 16), (cx + off + 64, y - 16)], P.WHITE, 22))
        elif kind == "KO":   # white with a red-over-blue circle
            cx, cy, R = x + w / 2, y + h / 2, 46
            r2 = R / 2
            parts.append(rect(x, y, w, h, P.WHITE))
            parts.append(circle(cx, cy, R, "#2F5FA8"))
            parts.append(path(f"M {cx - R},{cy} A {R} {R} 0 0 1 {cx + R},{cy} A {r2} {r2} 0 0 0 {cx},{cy} "
                              f"A {r2} {r2} 0 0 1 {cx - R},{cy} Z", "#D8413A"))
            parts.append(circle(cx, cy, R, None, INK, 3))
        parts.append(rect(x + 18, y + 10, w - 36, 12, P.WHITE, rx=6, opacity=0.3))
        doc.add(group(parts, clip=clip))
        doc.add(rect(x, y, w, h, None, rx=r, stroke=INK, sw=5))
    return draw


# --------------------------------------------------------------------------------------------
# the status page: its card and the two passport photos of the player

STATUS_PHOTO = (60, 200, 300, 380)   # where the game lays the portrait on the card


def status_card(doc):
    x, y, w, h, r, head = 6, 6, 948, 1280, 44, 160
    header_card(doc, x, y, w, h, r, head, (40, 18, 24))
    for k in range(3):
        doc.add(circle(x + w - 70 - k * 30, y + head - 34, 8, P.CORAL if k == 0 else P.WHITE, opacity=0.8))
    # the photo frame: a white mount with a pale backdrop behind the portrait
    px, py, pw, ph = STATUS_PHOTO
    doc.add(rect(px - 12, py - 12 + 6, pw + 24, ph + 24, P.SHADOW, rx=12, opacity=0.18))
    doc.add(rect(px - 12, py - 12, pw + 24, ph + 24, P.WHITE, rx=12, stroke=INK, sw=4))
    doc.add(rect(px, py, pw, ph, "#DCE9F2"))
    doc.add(circle(px + pw / 2, py + 150, 70, "#C7D9E6"))
    doc.add(path(f"M {px + 40},{py + ph} Q {px + 40},{py + 250} {px + pw / 2},{py + 250} "
                 f"Q {px + pw - 40},{py + 250} {px + pw - 40},{py + ph} Z", "#C7D9E6"))
    doc.add(rect(px, py, pw, ph, None, stroke=INK, sw=3))
    # ruled lines to the right of the photo, a divider under it and a frame round the rest of the card
    for ly in range(290, 590, 96):
        doc.add(line(420, ly, 890, ly, P.PEACH_DARK, 3, opacity=0.6))
    doc.add(rect(x + 24, 640, w - 48, h - 640 + y - 24, None, rx=26, stroke=P.PEACH, sw=3))
    for k in range(3):
        doc.add(circle(480 - 30 + k * 30, 640, 7 if k == 1 else 5, P.CREAM, P.PEACH_DARK, 3))
    doc.add(rect(x, y, w, h, None, rx=r, stroke=INK, sw=6))


class _Student:
    """A one-off person for the portraits, with the fields that people.py's helpers read."""


PORTRAIT_CROP = (180, 80, 440)   # frame x, y and width shown in a 300 x 380 portrait
PORTRAIT_SKY = "#BCD9EF"


def boy_hair(p):
    hl = p.hair_line
    back = path("M 264,320 C 254,200 318,112 400,110 C 482,112 546,200 536,320 L 530,340 L 270,340 Z",
                p.hair, hl, people.LINE_W)
    front = "\n".join([
        # short hair, a side parting on the left and a fringe swept to the right
        path(people.bangs_d("M 262,322 C 250,196 318,108 402,108 C 486,110 552,194 538,322",
                            [(530, 304), (526, 258), (512, 226), (500, 256), (474, 214), (452, 248),
                             (420, 210), (392, 240), (360, 206), (332, 236), (312, 220), (290, 250),
                             (280, 240), (276, 304)], hook=0.3),
             p.hair, hl, people.LINE_W),
        path("M 352,124 Q 348,160 356,206", None, hl, 3, opacity=0.7),
        people.strand_lines(p, [((420, 130), (450, 170), (470, 214)), ((470, 140), (500, 180), (508, 230))]),
        people.hair_highlight(p, 160, (320, 500)),
    ])
    return back, front


def girl_hair(p):
    hl = p.hair_line
    back = path("M 400,112 C 292,112 240,190 242,300 C 240,400 244,480 256,560 L 544,560 "
                "C 556,480 560,400 558,300 C 560,190 508,112 400,112 Z", p.hair, hl, people.LINE_W)
    front = "\n".join([
        # shoulder-length hair with bangs swept to the left and tucked locks at the sides
        path(people.bangs_d("M 254,326 C 244,196 314,114 400,112 C 486,114 556,196 546,326",
                            [(536, 320), (528, 268), (512, 236), (500, 262), (478, 230), (460, 262),
                             (436, 236), (414, 272), (390, 240), (364, 280), (342, 250), (318, 290),
                             (300, 270), (284, 318), (272, 300), (266, 330)], hook=0.45),
             p.hair, hl, people.LINE_W),
        people.strand_lines(p, [((360, 140), (340, 190), (336, 246)), ((430, 134), (420, 190), (404, 240)),
                                ((480, 150), (490, 200), (486, 240))]),
        path("M 256,300 C 244,400 246,500 258,590 L 278,566 L 294,600 C 304,500 300,400 292,320 Z",
             p.hair, hl, people.LINE_W),
        path("M 544,300 C 556,400 554,500 542,590 L 522,566 L 506,600 C 496,500 500,400 508,320 Z",
             p.hair, hl, people.LINE_W),
        people.hair_highlight(p, 172),
        # a small hair clip in the player's sea blue
        rect(470, 206, 44, 12, P.CHAR_COLOUR["SELF"], rx=6, stroke=INK, sw=3,
             extra='transform="rotate(-24 492 212)"'),
    ])
    return back, front


STUDENTS = {
    "COWOK": dict(skin="#E6B088", skin_shade="#CC9169", hair="#2A2221", hair_hi="#4A3C38",
                  hair_line="#16100F", eye="#4E3024", eye_hi="#8C6048", jaw="soft", adult=True,
                  hair_fn=boy_hair),
    "CEWEK": dict(skin="#F1C6A2", skin_shade="#DCA683", hair="#3B2722", hair_hi="#634539",
                  hair_line="#21140F", eye="#5A3628", eye_hi="#9C6C50", jaw="girl",
                  hair_fn=girl_hair),
}


def portrait(kind):
    def draw(doc):
        p = _Student()
        p.__dict__.update(STUDENTS[kind])
        p.style, p.outfit, p.arms, p.accent = "short", "uniform", "down", P.CHAR_COLOUR["SELF"]
        doc.add(rect(0, 0, 300, 380, PORTRAIT_SKY))
        doc.add(ellipse(150, 150, 150, 170, mix(PORTRAIT_SKY, "#FFFFFF", 0.3)))
        back, front = p.hair_fn(p)
        L, R = people.EYE_L, people.EYE_R
        hair_ink = mix(p.hair_line, people.FACE_INK, 0.4)
        if kind == "COWOK":
            face = [people.cheeks(0.18),
                    people.eye_open(doc, p, *L, -1, lid_in=5, lid_out=3, scale=0.9),
                    people.eye_open(doc, p, *R, 1, lid_in=5, lid_out=3, scale=0.9),
                    people.nose(p), people.mouth("smile"),
                    people.brow(L[0], 288, -1, 2, 0, arch=5, col=hair_ink, w=9),
                    people.brow(R[0], 288, 1, 2, 0, arch=5, col=hair_ink, w=9)]
        else:
            face = [people.cheeks(0.35),
                    people.eye_open(doc, p, *L, -1), people.eye_open(doc, p, *R, 1),
                    people.nose(p), people.mouth("smile"),
                    people.brow(L[0], 286, -1, 2, 0, col=hair_ink), people.brow(R[0], 286, 1, 2, 0, col=hair_ink)]
        figure = [back, people.shirt(p), people.arms(p, "down"), people.neck(p),
                  people.head(doc, p, front), front] + face
        fx, fy, fw = PORTRAIT_CROP
        k = 300 / fw
        doc.add(group(figure, transform=f"scale({k:.6f}) translate({-fx} {-fy})"))
        # a thin edge, as a printed photo has
        doc.add(rect(1.5, 1.5, 297, 377, None, stroke=INK, sw=3))
    return draw


# --------------------------------------------------------------------------------------------
# the registration form: the sheet, selection marks and the field frames

def form_card(doc):
    x, y, w, h, r = 10, 50, 976, 1536, 22
    gx0, gy0, cell, cols, rows = 50, 110, 56, 16, 25     # the grid, inside a margin
    gx1, gy1 = gx0 + cols * cell, gy0 + rows * cell
    doc.add(rect(x + 4, y + 10, w, h, P.SHADOW, rx=r, opacity=0.2))
    doc.add(rect(x, y, w, h, P.CREAM, rx=r))
    # a thin peach grid, a stronger double rule under the head of the sheet
    grid = [line(gx0 + k * cell, gy0, gx0 + k * cell, gy1, P.PEACH, 2) for k in range(1, cols)]
    grid += [line(gx0, gy0 + k * cell, gx1, gy0 + k * cell, P.PEACH, 2) for k in range(1, rows)]
    doc.add(group(grid, opacity=0.6))
    doc.add(rect(gx0, gy0, gx1 - gx0, gy1 - gy0, None, stroke=P.PEACH_DARK, sw=3))
    doc.add(line(gx0, gy0 + 2 * cell - 4, gx1, gy0 + 2 * cell - 4, P.PEACH_DARK, 4))
    doc.add(line(gx0, gy0 + 2 * cell + 4, gx1, gy0 + 2 * cell + 4, P.PEACH_DARK, 2))
    doc.add(rect(x, y, w, h, None, rx=r, stroke=INK, sw=5))
    # the paperclip over the top-left corner: its loops stand out above the edge of the sheet
    clip_d = ("M 0,70 L 0,-66 Q 0,-90 24,-90 Q 48,-90 48,-66 L 48,100 Q 48,134 14,134 "
              "Q -20,134 -20,100 L -20,-40")
    doc.add(group(path(clip_d, None, P.SHADOW, 14, opacity=0.22), transform="translate(128 124) rotate(-10)"))
    doc.add(group([path(clip_d, None, INK, 15), path(clip_d, None, "#B9BEC6", 8),
                   path("M 48,-56 L 48,90", None, "#E8EBEF", 3)],
                  transform="translate(120 114) rotate(-10)"))


def radio(on):
    def draw(doc):
        cx, cy, r = 36, 34, 27
        doc.add(circle(cx, cy + 4, r + 1, P.SHADOW, opacity=0.2))
        doc.add(circle(cx, cy, r, P.WHITE, INK, 5))
        doc.add(path(f"M {cx - 16},{cy - 14} A 22 22 0 0 1 {cx + 8},{cy - 21}", None, P.CREAM_DARK, 4))
        if on:
            doc.add(circle(cx, cy, 15, P.CORAL, INK, 3))
            doc.add(circle(cx - 5, cy - 5, 4.5, P.WHITE, opacity=0.8))
    return draw


def field_box(chevron):
    def draw(doc):
        x, y, w, h, r = 3, 3, 634, 88, 20
        doc.add(rect(x, y + 6, w, h, P.SHADOW, rx=r, opacity=0.18))
        doc.add(rect(x, y, w, h, P.WHITE, rx=r))
        clip = doc.clip(rect(x, y, w, h, "#000", rx=r))
        doc.add(group(rect(x, y, w, 10, P.CREAM_DARK), clip=clip, opacity=0.8))
        if chevron:
            # a peach end cap with a down chevron
            doc.add(group(rect(w - 96, y, 100, h, P.PEACH), clip=clip))
            doc.add(line(w - 96, y + 2, w - 96, y + h - 2, INK, 3))
            cx, cy = w - 46, y + h / 2 + 2
            chev = [(cx - 16, cy - 8), (cx, cy + 8), (cx + 16, cy - 8)]
            doc.add(polyline(chev, INK, 8))
        doc.add(rect(x, y, w, h, None, rx=r, stroke=INK, sw=4))
    return draw


PICTURES = {}
for _n in P.CHAR_COLOUR:
    PICTURES[f"BANNER_{_n}"] = (BANNER_WIDTH, 110, banner(_n))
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
PICTURES["BAR_FRAME"] = (BAR_W, BAR_H, bar_frame)
PICTURES["BAR_FILL"] = (BAR_W, BAR_H, bar_fill)
PICTURES["STAT_PANEL"] = (1080, 250, stat_panel)
PICTURES["CONTINUE"] = (72, 72, continue_mark)
PICTURES["CG_BUTTON"] = (132, 132, cg_button)
PICTURES["PANEL"] = (900, 640, panel)
PICTURES["CAPTION"] = (300, 72, caption)
PICTURES["BUTTON_SMALL"] = (420, 130, button(False, w=420, m=8, face_h=100, depth=10, dot=15, band_h=22))
PICTURES["BUTTON_SMALL_PRESSED"] = (420, 130, button(True, w=420, m=8, face_h=100, depth=10, dot=15, band_h=22))
PICTURES["WARNING"] = (96, 96, warning)
PICTURES["MENU_BACKGROUND"] = (MENU_W, MENU_H, menu_background)
PICTURES["MENU_TITLE"] = (900, 360, menu_title)
PICTURES["MENU_BUTTON"] = (640, 140, button(False, w=640, m=10, face_h=110, depth=12, band_h=26,
                                            face_up=P.CREAM, mark=False))
PICTURES["MENU_BUTTON_PRESSED"] = (640, 140, button(True, w=640, m=10, face_h=110, depth=12, band_h=26,
                                                    face_up=P.CREAM, mark=False))
for _k in ("PROFILE", "ACHIEVEMENT", "SETTINGS"):
    PICTURES[f"ICON_{_k}"] = (128, 128, icon_button(_k))
for _k in ("ID", "EN", "KO"):
    PICTURES[f"FLAG_{_k}"] = (240, 160, flag_badge(_k))
PICTURES["STATUS_CARD"] = (960, 1300, status_card)
for _k in STUDENTS:
    PICTURES[f"PORTRAIT_{_k}"] = (300, 380, portrait(_k))
PICTURES["FORM_CARD"] = (1000, 1600, form_card)
PICTURES["RADIO_OFF"] = (72, 72, radio(False))
PICTURES["RADIO_ON"] = (72, 72, radio(True))
PICTURES["INPUT_BOX"] = (640, 100, field_box(False))
PICTURES["DROPDOWN_BOX"] = (640, 100, field_box(True))

# the result, exam, pause, tutorial, rating and sponsor pictures live in their own module
import ui_panels  # noqa: E402
PICTURES.update(ui_panels.PICTURES)

# the gallery and biography pictures of the extras screen
import ui_extras  # noqa: E402
PICTURES.update(ui_extras.PICTURES)
