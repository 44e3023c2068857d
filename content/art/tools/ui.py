"""Interface pictures of Tavik: name banners, logo, loading sprites, dialogue box, buttons,
hearts, the five stat icons and the pieces of the in-game screen. None of them carries text;
the game writes its own."""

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
    # the continue mark is a picture of its own (CONTINUE), shown only once a line is complete


def button(pressed, w=900, m=10, face_h=116, depth=12, dot=18, band_h=30):
    """A pill button, w wide, with its face raised `depth` above a darker edge; pressed, the
    face sits down on the edge. m is the margin around it, dot the radius of the play mark and
    band_h the height of the light band across the top of the face."""
    def draw(doc):
        face = P.WHITE if not pressed else P.PEACH
        edge = P.TEAL_DARK
        dy = depth if pressed else 0
        r = face_h // 2
        fw = w - 2 * m
        doc.add(rect(m, m + depth + 4, fw, face_h, P.SHADOW, rx=r, opacity=0.18 if not pressed else 0.1))
        if not pressed:
            doc.add(rect(m, m + depth, fw, face_h, edge, rx=r))
        doc.add(rect(m, m + dy, fw, face_h, face, rx=r, stroke=P.TEAL, sw=6))
        doc.add(rect(m + 30, m + 14 + dy, fw - 60, band_h, P.WHITE if pressed else P.CREAM, rx=band_h // 2, opacity=0.7))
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


def panel(doc):
    x, y, w, h, r, head = 5, 5, 890, 620, 40, 120
    doc.add(rect(x, y + 10, w, h, P.SHADOW, rx=r, opacity=0.2))
    doc.add(rect(x, y, w, h, P.CREAM, rx=r))
    top = (f"M {x},{y + head} L {x},{y + r} A {r} {r} 0 0 1 {x + r},{y} L {x + w - r},{y} "
           f"A {r} {r} 0 0 1 {x + w},{y + r} L {x + w},{y + head} Z")
    doc.add(path(top, P.PEACH))
    doc.add(rect(x + 36, y + 16, w - 72, 22, P.WHITE, rx=11, opacity=0.45))
    doc.add(line(x, y + head, x + w, y + head, P.PEACH_DARK, 6))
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
