"""Backgrounds of Tavik: 1080 x 1920, portrait.

The lower 560 px are covered by the dialogue box in play, so every place keeps its
interest above y = 1360; a character stands in the middle from y = 560 down.
Each scene takes a time of day ("day", "sunset", "night") so story pictures can reuse it.
"""

import math

from svg import (Rng, circle, ellipse, fmt, group, line, mix, path, poly, polyline, rect)
import palette as P

W, H = 1080, 1920


# --------------------------------------------------------------------------------------------
# light and sky

SKIES = {
    "day": [(0, "#7FCFE0"), (0.55, "#BFE9EC"), (1, "#FFF1D6")],
    "sunset": [(0, "#5E6FA8"), (0.35, "#E9899A"), (0.7, "#FFB07A"), (1, "#FFE2A6")],
    "night": [(0, "#141A38"), (0.6, "#2E3769"), (1, "#5A4F86")],
}


def sky(doc, time, x=0, y=0, w=W, h=H):
    return rect(x, y, w, h, doc.linear(SKIES[time]))


def tint(time, opacity_scale=1.0):
    """A flat colour wash over a whole scene for the time of day."""
    if time == "sunset":
        return rect(0, 0, W, H, "#F07A4E", opacity=round(0.16 * opacity_scale, 3))
    if time == "night":
        return rect(0, 0, W, H, "#1C2147", opacity=round(0.48 * opacity_scale, 3))
    return ""


def cloud(x, y, s=1.0, col="#FFFFFF", opacity=0.95):
    parts = [circle(x, y, 50 * s, col), circle(x + 60 * s, y - 24 * s, 62 * s, col),
             circle(x + 130 * s, y - 4 * s, 48 * s, col), rect(x - 10 * s, y, 180 * s, 48 * s, col, rx=24 * s)]
    return group(parts, opacity=opacity)


def stars(rng, n, y_max, col="#FFF6D8"):
    out = []
    for _ in range(n):
        x, y, r = rng.uniform(0, W), rng.uniform(0, y_max), rng.uniform(1.5, 4)
        out.append(circle(x, y, r, col, opacity=round(rng.uniform(0.5, 1), 2)))
    return "\n".join(out)


def light_shaft(points, opacity=0.16):
    return poly(points, "#FFF8E6", opacity=opacity)


def floor_shadow(x, y, w, h=30, opacity=0.18):
    return ellipse(x, y, w / 2, h / 2, P.SHADOW, opacity=opacity)


# --------------------------------------------------------------------------------------------
# nature

def tree(x, y, s=1.0, leaf=P.LEAF, leaf_dark=P.LEAF_DARK, trunk=P.WOOD_DARK):
    return "\n".join([
        path(f"M {x - 16 * s},{y} L {x - 10 * s},{y - 190 * s} L {x + 10 * s},{y - 190 * s} L {x + 16 * s},{y} Z",
             trunk),
        circle(x - 70 * s, y - 230 * s, 80 * s, leaf_dark),
        circle(x + 70 * s, y - 240 * s, 84 * s, leaf_dark),
        circle(x, y - 300 * s, 110 * s, leaf),
        circle(x - 80 * s, y - 270 * s, 70 * s, leaf),
        circle(x + 86 * s, y - 280 * s, 72 * s, leaf),
        circle(x - 30 * s, y - 340 * s, 50 * s, mix(leaf, "#FFFFFF", 0.18)),
    ])


def palm(x, y, s=1.0, leaf=P.LEAF, trunk=P.WOOD):
    out = [path(f"M {x - 14 * s},{y} Q {x + 20 * s},{y - 200 * s} {x + 40 * s},{y - 400 * s} "
                f"L {x + 58 * s},{y - 398 * s} Q {x + 40 * s},{y - 200 * s} {x + 14 * s},{y} Z", trunk)]
    tx, ty = x + 50 * s, y - 400 * s
    for ang in (-160, -125, -90, -55, -20, 15):
        a = math.radians(ang)
        ex, ey = tx + math.cos(a) * 190 * s, ty + math.sin(a) * 120 * s + 60 * s
        mx, my = tx + math.cos(a) * 100 * s, ty + math.sin(a) * 110 * s - 20 * s
        out.append(path(f"M {fmt(tx)},{fmt(ty)} Q {fmt(mx)},{fmt(my - 30 * s)} {fmt(ex)},{fmt(ey)} "
                        f"Q {fmt(mx)},{fmt(my + 20 * s)} {fmt(tx)},{fmt(ty)} Z", leaf))
    out.append(circle(tx, ty + 6 * s, 16 * s, P.WOOD_DARK))
    return "\n".join(out)


def bush(x, y, s=1.0, col=P.LEAF, flowers=None):
    out = [circle(x - 50 * s, y - 30 * s, 50 * s, mix(col, "#000000", 0.12)),
           circle(x + 40 * s, y - 34 * s, 56 * s, col), circle(x - 4 * s, y - 56 * s, 52 * s, col),
           rect(x - 100 * s, y - 30 * s, 200 * s, 30 * s, mix(col, "#000000", 0.12))]
    if flowers:
        for dx, dy in ((-60, -50), (-20, -80), (30, -60), (60, -30), (-30, -30), (10, -40)):
            out.append(circle(x + dx * s, y + dy * s, 8 * s, flowers))
    return "\n".join(out)


def grass(y, col="#8CC67F", col2="#79B56E"):
    return "\n".join([rect(0, y, W, H - y, col), rect(0, y, W, 20, col2)])


# --------------------------------------------------------------------------------------------
# buildings and furniture

def window_frame(x, y, w, h, time, frame=P.WHITE, bars=2, louvre=True, outside=None, doc=None):
    out = [rect(x - 14, y - 14, w + 28, h + 28, frame, stroke=P.INK, sw=3)]
    out.append(rect(x, y, w, h, doc.linear(SKIES[time])))
    if outside:
        out.append(group(outside, clip=doc.clip(rect(x, y, w, h, "#000"))))
    if louvre:
        for ly in range(int(y) + 24, int(y + h), 34):
            out.append(rect(x, ly, w, 10, "#FFFFFF", opacity=0.3))
    for i in range(1, bars):
        bx = x + w * i / bars
        out.append(rect(bx - 5, y, 10, h, frame))
    out.append(rect(x, y, w, h, None, stroke=P.INK, sw=3))
    out.append(rect(x - 20, y + h + 10, w + 40, 16, mix(frame, "#000000", 0.08), stroke=P.INK, sw=3))
    return "\n".join(out)


def outside_trees(x, y, w, h, time):
    leaf = P.LEAF if time == "day" else ("#8A8F5A" if time == "sunset" else "#27385A")
    out = []
    for i, cx in enumerate(range(int(x), int(x + w + 120), 120)):
        out.append(circle(cx, y + h - 30 + (i % 2) * 20, 90, leaf))
    out.append(rect(x, y + h - 40, w, 40, mix(leaf, "#000000", 0.1)))
    return "\n".join(out)


def ceiling_fan(cx, y):
    return "\n".join([
        rect(cx - 4, y, 8, 70, "#8C8A86"),
        ellipse(cx, y + 78, 26, 12, "#D9D4CC", P.INK, 3),
        path(f"M {cx - 20},{y + 76} L {cx - 200},{y + 66} L {cx - 200},{y + 88} L {cx - 20},{y + 84} Z",
             "#EDE6DA", P.INK, 3),
        path(f"M {cx + 20},{y + 76} L {cx + 200},{y + 66} L {cx + 200},{y + 88} L {cx + 20},{y + 84} Z",
             "#EDE6DA", P.INK, 3),
    ])


def wall_clock(cx, cy, r=46):
    out = [circle(cx, cy, r + 6, P.CORAL, P.INK, 3), circle(cx, cy, r, P.WHITE, P.INK, 2)]
    for k in range(12):
        a = math.radians(k * 30)
        out.append(line(cx + math.cos(a) * r * 0.78, cy + math.sin(a) * r * 0.78,
                        cx + math.cos(a) * r * 0.9, cy + math.sin(a) * r * 0.9, P.INK, 3))
    out.append(line(cx, cy, cx + r * 0.5, cy - r * 0.2, P.INK, 5))
    out.append(line(cx, cy, cx - r * 0.1, cy - r * 0.7, P.INK, 4))
    out.append(circle(cx, cy, 5, P.CORAL_DARK))
    return "\n".join(out)


def flag(x, y, pole_h=260, w=110, h=72, wave=10):
    """The red and white flag on its pole, x, y the foot of the pole."""
    top = y - pole_h
    return "\n".join([
        rect(x - 4, top, 8, pole_h, "#C9C3B8", stroke=P.INK, sw=2),
        circle(x, top - 6, 9, "#E6C35C", P.INK, 2),
        path(f"M {x + 4},{top + 6} Q {x + w / 2},{top + 6 - wave} {x + w},{top + 6} L {x + w},{top + 6 + h / 2} "
             f"Q {x + w / 2},{top + 6 + h / 2 - wave} {x + 4},{top + 6 + h / 2} Z", P.RED, P.INK, 2),
        path(f"M {x + 4},{top + 6 + h / 2} Q {x + w / 2},{top + 6 + h / 2 - wave} {x + w},{top + 6 + h / 2} "
             f"L {x + w},{top + 6 + h} Q {x + w / 2},{top + 6 + h - wave} {x + 4},{top + 6 + h} Z",
             P.WHITE, P.INK, 2),
    ])


def portrait_frame(x, y, w, h, shirt="#3E4A66"):
    """A framed formal portrait, drawn as a plain silhouette."""
    cx = x + w / 2
    return "\n".join([
        rect(x - 8, y - 8, w + 16, h + 16, "#C99A4E", stroke=P.INK, sw=3),
        rect(x, y, w, h, "#E9DCC6"),
        circle(cx, y + h * 0.4, w * 0.2, "#B08A6E"),
        path(f"M {x + w * 0.15},{y + h} Q {cx},{y + h * 0.55} {x + w * 0.85},{y + h} Z", shirt),
    ])


def emblem(cx, cy, s=1.0):
    """A golden star shield between the portraits (a plain ornament, no lettering)."""
    from svg import star
    return "\n".join([
        path(f"M {cx},{cy - 50 * s} L {cx + 44 * s},{cy - 34 * s} L {cx + 38 * s},{cy + 20 * s} "
             f"Q {cx},{cy + 56 * s} {cx - 38 * s},{cy + 20 * s} L {cx - 44 * s},{cy - 34 * s} Z",
             "#E2B25C", P.INK, 3),
        poly(star(cx, cy - 4 * s, 22 * s, 9 * s), "#FFF1C2"),
    ])


def poster(x, y, w, h, bg, shapes):
    return "\n".join([rect(x, y, w, h, bg, rx=6, stroke=P.INK, sw=3)] + shapes +
                     [circle(x + w / 2, y + 10, 6, P.CORAL_DARK)])


def plant(x, y, s=1.0, pot=P.CORAL):
    out = []
    for ang in (-60, -35, -10, 15, 40, 65):
        a = math.radians(ang - 90)
        ex, ey = x + math.cos(a) * 110 * s, y - 70 * s + math.sin(a) * 110 * s
        out.append(path(f"M {x},{y - 70 * s} Q {fmt(x + math.cos(a) * 40 * s - 20 * s)},{fmt(ey + 20 * s)} "
                        f"{fmt(ex)},{fmt(ey)} Q {fmt(x + math.cos(a) * 60 * s + 20 * s)},{fmt(ey + 50 * s)} "
                        f"{x},{y - 70 * s} Z", P.LEAF if ang % 2 else P.LEAF_DARK, P.INK, 2.5))
    out.append(path(f"M {x - 50 * s},{y - 80 * s} L {x + 50 * s},{y - 80 * s} L {x + 38 * s},{y} "
                    f"L {x - 38 * s},{y} Z", pot, P.INK, 3))
    out.append(rect(x - 56 * s, y - 92 * s, 112 * s, 18 * s, mix(pot, "#000000", 0.12), rx=4, stroke=P.INK, sw=3))
    return "\n".join(out)


def bookshelf(x, y, w, h, rng, rows=5, wood=P.WOOD):
    out = [rect(x, y, w, h, wood, stroke=P.INK, sw=3), rect(x + 14, y + 14, w - 28, h - 28, P.WOOD_DARK)]
    colours = [P.CORAL, P.TEAL, P.SUN, P.PEACH_DARK, "#8B6FC6", "#E7899A", P.CREAM, "#6F9A52", "#4E93B5"]
    shelf_h = (h - 28) / rows
    for r in range(rows):
        sy = y + 14 + r * shelf_h
        bx = x + 18
        while bx < x + w - 40:
            bw = rng.uniform(16, 30)
            bh = shelf_h - rng.uniform(10, 30)
            col = rng.choice(colours)
            if rng.next() < 0.12 and bx + bh < x + w - 30:
                # a book lying flat
                out.append(rect(bx, sy + shelf_h - 10 - bw, bh, bw, col, stroke=P.INK, sw=2))
                bx += bh + 4
                continue
            out.append(rect(bx, sy + shelf_h - 10 - bh, bw, bh, col, stroke=P.INK, sw=2))
            out.append(rect(bx + 4, sy + shelf_h - 10 - bh + 10, bw - 8, 5, P.WHITE, opacity=0.5))
            bx += bw + 2
        out.append(rect(x + 10, sy + shelf_h - 12, w - 20, 12, wood, stroke=P.INK, sw=2))
    return "\n".join(out)


def student_desk(x, y, s=1.0, wood=P.WOOD_LIGHT):
    """A school desk and chair seen from the back of the class."""
    return "\n".join([
        rect(x - 90 * s, y, 14 * s, 120 * s, "#8C8A86"),
        rect(x + 76 * s, y, 14 * s, 120 * s, "#8C8A86"),
        rect(x - 110 * s, y - 20 * s, 220 * s, 30 * s, wood, rx=4, stroke=P.INK, sw=3),
        rect(x - 60 * s, y + 30 * s, 120 * s, 80 * s, P.WOOD, rx=6, stroke=P.INK, sw=3),
        rect(x - 50 * s, y + 110 * s, 10 * s, 70 * s, "#8C8A86"),
        rect(x + 40 * s, y + 110 * s, 10 * s, 70 * s, "#8C8A86"),
    ])


def pendant_lamp(x, y, length=120, col=P.CORAL, lit=False):
    out = [line(x, 0, x, y + length - 40, P.INK, 3),
           path(f"M {x - 50},{y + length} Q {x},{y + length - 80} {x + 50},{y + length} Z", col, P.INK, 3)]
    if lit:
        out.insert(0, circle(x, y + length + 10, 110, "#FFE7A8", opacity=0.25))
    out.append(ellipse(x, y + length + 2, 18, 8, "#FFF1C2"))
    return "\n".join(out)


def tiled_floor(doc, y0, col1, col2, vx=540, n=9):
    """A floor in one-point perspective from y0 down to the bottom edge."""
    out = [rect(0, y0, W, H - y0, col1)]
    for i in range(-n, n + 1):
        x_far = vx + i * 70
        x_near = vx + i * 260
        out.append(line(x_far, y0, x_near, H, col2, 4))
    y = y0
    step = 30
    while y < H:
        out.append(line(0, y, W, y, col2, 4))
        y += step
        step *= 1.35
    return "\n".join(out)


def building(x, y, w, floors=2, time="day", wall="#FBE6C8", roof=P.CORAL_DARK, rng=None):
    """A school building front: cream walls, corridor railings, terracotta roof."""
    fh = 230
    h = floors * fh
    out = [path(f"M {x - 40},{y - h} L {x + w / 2},{y - h - 120} L {x + w + 40},{y - h} Z", roof, P.INK, 3),
           rect(x - 40, y - h - 6, w + 80, 20, mix(roof, "#000000", 0.15)),
           rect(x, y - h, w, h, wall, stroke=P.INK, sw=3)]
    lit = "#FFD98A" if time == "night" else None
    for f in range(floors):
        fy = y - h + f * fh
        out.append(rect(x, fy + fh - 26, w, 26, mix(wall, "#000000", 0.08)))
        for wx in range(int(x) + 40, int(x + w) - 60, 120):
            glass = lit if lit and ((wx // 120 + f) % 3 == 0) else ("#9FD3DA" if time == "day" else "#C98F8A" if time == "sunset" else "#3A4470")
            out.append(rect(wx, fy + 50, 80, 110, glass, stroke=P.INK, sw=3))
            out.append(line(wx + 40, fy + 50, wx + 40, fy + 160, P.INK, 2))
            out.append(rect(wx, fy + 50, 80, 20, "#FFFFFF", opacity=0.35))
        if f < floors - 1:
            out.append(rect(x, fy + fh - 60, w, 12, P.TEAL, stroke=P.INK, sw=2))
            for rx in range(int(x) + 10, int(x + w), 30):
                out.append(line(rx, fy + fh - 50, rx, fy + fh - 26, P.TEAL_DARK, 4))
    for px in range(int(x), int(x + w) + 1, int(w / 5)):
        out.append(rect(px - 10, y - h, 20, h, mix(wall, "#000000", 0.05), stroke=P.INK, sw=2))
    return "\n".join(out)


def string_lights(points, rng, cols=(P.SUN, P.CORAL, P.TEAL_LIGHT, "#FFFFFF"), glow=True):
    out = [polyline(points, "#4A3A36", 3)]
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        for k in range(1, 6):
            t = k / 6
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + math.sin(t * math.pi) * 30
            c = rng.choice(cols)
            if glow:
                out.append(circle(x, y + 10, 22, c, opacity=0.3))
            out.append(circle(x, y + 10, 9, c, P.INK, 2))
    return "\n".join(out)


def bunting(x0, x1, y, sag=50, n=12, cols=(P.RED, P.WHITE)):
    """A festive line of little triangle flags."""
    out = [path(f"M {x0},{y} Q {(x0 + x1) / 2},{y + sag * 2} {x1},{y}", None, "#4A3A36", 3)]
    for k in range(n):
        t = (k + 0.5) / n
        x = x0 + (x1 - x0) * t
        yy = y + 4 * sag * t * (1 - t)
        out.append(poly([(x - 18, yy), (x + 18, yy), (x, yy + 44)], cols[k % len(cols)], P.INK, 2))
    return "\n".join(out)


# --------------------------------------------------------------------------------------------
# the places

def classroom(doc, time="day"):
    rng = Rng(11)
    doc.add(rect(0, 0, W, H, P.WALL))
    doc.add(rect(0, 0, W, 120, P.CREAM_DARK))
    doc.add(rect(0, 1140, W, 40, P.WALL_SHADE))
    # the green board with a wooden frame, chalk ledge and a few chalk doodles (no writing)
    doc.add(rect(170, 470, 740, 420, P.WOOD, rx=10, stroke=P.INK, sw=4))
    doc.add(rect(190, 490, 700, 380, "#3F7A64"))
    doc.add(rect(190, 490, 700, 60, "#FFFFFF", opacity=0.06))
    doc.add(path("M 240,560 Q 300,520 360,570 T 480,560", None, "#F6F1E4", 5, opacity=0.75))
    doc.add(circle(780, 580, 40, None, "#F6F1E4", 5, opacity=0.7))
    doc.add(line(740, 640, 820, 640, "#F6F1E4", 5, opacity=0.7))
    doc.add(path("M 250,800 L 300,740 L 350,790 L 400,720", None, "#FFD2B0", 5, opacity=0.7))
    doc.add(rect(180, 880, 720, 20, P.WOOD_DARK, stroke=P.INK, sw=3))
    doc.add(rect(260, 872, 30, 10, P.WHITE), rect(300, 872, 24, 10, "#FFD2B0"))
    # portraits and the emblem above the board, the flag beside it
    doc.add(portrait_frame(300, 250, 120, 150), portrait_frame(660, 250, 120, 150, "#3A3F55"))
    doc.add(emblem(540, 320, 1.3))
    doc.add(flag(40, 1150, 330, 60, 40, 6))
    doc.add(wall_clock(90, 380, 42))
    # window with louvres on the right, light falling in
    doc.add(window_frame(940, 420, 120, 380, time, louvre=True, bars=1,
                         outside=outside_trees(940, 420, 120, 380, time), doc=doc))
    doc.add(light_shaft([(940, 420), (1060, 420), (760, 1400), (520, 1400)], 0.12))
    doc.add(ceiling_fan(540, 0))
    # notice board with pinned coloured cards
    doc.add(rect(20, 560, 120, 220, "#D9A86C", stroke=P.INK, sw=3))
    for i, (cx, cy, c) in enumerate(((50, 600, P.SUN), (100, 620, P.TEAL_LIGHT), (60, 690, P.PEACH),
                                     (108, 720, "#E7899A"))):
        doc.add(rect(cx - 22, cy - 18, 44, 52, c, stroke=P.INK, sw=2), circle(cx, cy - 12, 4, P.CORAL_DARK))
    # teacher's desk and the floor
    doc.add(tiled_floor(doc, 1180, "#E9D3B3", "#D8BE98"))
    doc.add(floor_shadow(540, 1190, 900, 40, 0.12))
    doc.add(rect(640, 1000, 300, 26, P.WOOD, stroke=P.INK, sw=3), rect(660, 1026, 260, 180, P.WOOD_DARK, stroke=P.INK, sw=3))
    doc.add(rect(700, 980, 70, 20, P.CORAL, stroke=P.INK, sw=2), rect(710, 962, 60, 18, P.TEAL, stroke=P.INK, sw=2))
    for x in (170, 910):
        doc.add(student_desk(x, 1300, 1.3))
    doc.add(student_desk(540, 1560, 1.7))
    doc.add(tint(time))


def corridor(doc, time="day"):
    vx, vy = 540, 860
    doc.add(sky(doc, time))
    doc.add(cloud(640, 300, 1.0), cloud(860, 520, 0.7)) if time != "night" else doc.add(stars(Rng(3), 60, 800))
    # garden side beyond the pillars
    doc.add(tree(1000, 980, 1.3), palm(700, 1000, 0.9), bush(880, 1000, 1.2, flowers=P.CORAL))
    doc.add(rect(560, 960, 520, 60, "#8CC67F"))
    # ceiling of the open corridor
    doc.add(poly([(0, 0), (W, 0), (W, 140), (vx + 60, vy - 140), (vx - 40, vy - 140), (0, 260)], "#F2E2C8", P.INK, 3))
    for k in range(6):
        t = k / 6
        doc.add(line(0 + t * (vx - 40), 260 + t * (vy - 400), W - t * (W - vx - 60), 140 + t * (vy - 280),
                     "#DCC7A6", 10))
    # classroom wall on the left, with doors and jalousie windows receding
    doc.add(poly([(0, 260), (vx - 40, vy - 140), (vx - 40, vy + 110), (0, 1500)], "#FBE6C8", P.INK, 3))
    doc.add(poly([(0, 1160), (vx - 40, vy + 60), (vx - 40, vy + 110), (0, 1500)], P.TEAL_LIGHT))
    for t0, t1, kind in ((0.05, 0.3, "door"), (0.36, 0.55, "win"), (0.6, 0.72, "door"), (0.76, 0.86, "win")):
        def at(t, up):
            x = t * (vx - 40)
            top = 260 + t * (vy - 140 - 260)
            bottom = 1500 + t * (vy + 110 - 1500)
            return x, top + (bottom - top) * up
        if kind == "door":
            pts = [at(t0, 0.16), at(t1, 0.16), at(t1, 0.86), at(t0, 0.86)]
            doc.add(poly(pts, P.WOOD, P.INK, 3))
            doc.add(poly([at(t0 + 0.02, 0.22), at(t1 - 0.02, 0.22), at(t1 - 0.02, 0.4), at(t0 + 0.02, 0.4)],
                         "#9FD3DA", P.INK, 2))
        else:
            pts = [at(t0, 0.22), at(t1, 0.22), at(t1, 0.55), at(t0, 0.55)]
            doc.add(poly(pts, "#9FD3DA", P.INK, 3))
            for k in range(1, 6):
                a, b = at(t0, 0.22 + k * 0.055), at(t1, 0.22 + k * 0.055)
                doc.add(line(a[0], a[1], b[0], b[1], P.WHITE, 3, opacity=0.7))
    # grass beside the corridor, then the tiled floor with its joints clipped to it
    doc.add(poly([(560, 960), (W, 960), (W, 1300), (vx + 60, vy + 110)], "#8CC67F"))
    doc.add(poly([(700, 1000), (W, 1000), (W, 1040), (700, 1040)], "#79B56E"))
    floor_pts = [(0, 1500), (vx - 40, vy + 110), (vx + 60, vy + 110), (W, 1240), (W, H), (0, H)]
    doc.add(poly(floor_pts, "#E8C9A2"))
    joints = []
    for k in range(1, 12):
        y = vy + 110 + (H - vy - 110) * (k / 12) ** 1.8
        joints.append(line(0, y, W, y, "#D6B48A", 4))
    for k in range(-6, 7):
        joints.append(line(vx + 10 + k * 20, vy + 110, vx + 10 + k * 200, H, "#D6B48A", 4))
    doc.add(group(joints, clip=doc.clip(poly(floor_pts, "#000"))))
    # pillars on the right
    for t in (0.0, 0.35, 0.6, 0.78, 0.9):
        x = W - t * (W - vx - 60) - 60 * (1 - t)
        top = 140 + t * (vy - 140 - 140)
        bottom = 1240 + t * (vy + 110 - 1240)
        wdt = 70 * (1 - t) + 12
        doc.add(rect(x - wdt / 2, top, wdt, bottom - top, "#F7E3C2", stroke=P.INK, sw=3))
        doc.add(rect(x - wdt / 2, top, wdt * 0.3, bottom - top, "#E6CBA3"))
        doc.add(rect(x - wdt / 2 - 6, bottom - 30 * (1 - t) - 6, wdt + 12, 30 * (1 - t) + 6, P.TEAL, stroke=P.INK, sw=2))
    doc.add(light_shaft([(W, 140), (W, 700), (600, 1600), (300, 1600)], 0.1))
    doc.add(plant(90, 1420, 1.3), plant(330, 1130, 0.7, P.TEAL))
    doc.add(tint(time, 0.8))


def canteen(doc, time="day"):
    rng = Rng(5)
    doc.add(rect(0, 0, W, H, "#FCE7CC"))
    doc.add(rect(0, 0, W, 200, "#F2D2A8"))
    # three food stalls with striped awnings and blank sign boards with food icons
    for i, (x, col) in enumerate(((30, P.CORAL), (380, P.TEAL), (730, P.SUN))):
        doc.add(rect(x, 420, 320, 700, "#F7DDB8", stroke=P.INK, sw=3))
        doc.add(rect(x + 20, 260, 280, 110, P.CREAM, rx=14, stroke=P.INK, sw=3))
        if i == 0:
            doc.add(ellipse(x + 160, 330, 60, 22, P.WHITE, P.INK, 3), path(f"M {x + 100},{330} Q {x + 160},{400} {x + 220},{330} Z", P.CORAL, P.INK, 3),
                    path(f"M {x + 140},{300} Q {x + 130},{280} {x + 145},{262}", None, P.GREY, 4))
        elif i == 1:
            doc.add(path(f"M {x + 130},{290} L {x + 190},{290} L {x + 182},{355} L {x + 138},{355} Z", P.TEAL_LIGHT, P.INK, 3),
                    line(x + 170, 270, x + 160, 320, P.CORAL, 6))
        else:
            doc.add(path(f"M {x + 110},{300} L {x + 210},{300} L {x + 160},{360} Z", P.SUN, P.INK, 3),
                    circle(x + 160, 296, 26, "#F4A7B0", P.INK, 3))
        for k in range(8):
            doc.add(path(f"M {x + k * 40},{380} L {x + k * 40 + 40},{380} L {x + k * 40 + 40},{440} "
                         f"Q {x + k * 40 + 20},{470} {x + k * 40},{440} Z", col if k % 2 == 0 else P.WHITE, P.INK, 3))
        doc.add(rect(x + 20, 500, 280, 200, mix(col, "#FFFFFF", 0.55), rx=8, stroke=P.INK, sw=3))
        for k in range(4):
            doc.add(rect(x + 40 + k * 64, 530, 44, 70, rng.choice([P.CORAL, P.TEAL, P.SUN, "#E7899A"]), rx=10, stroke=P.INK, sw=2))
            doc.add(rect(x + 50 + k * 64, 520, 24, 16, P.WHITE, stroke=P.INK, sw=2))
        doc.add(rect(x + 20, 620, 280, 20, P.WOOD, stroke=P.INK, sw=2))
        doc.add(rect(x, 820, 320, 40, P.WOOD, stroke=P.INK, sw=3))
        doc.add(rect(x + 10, 860, 300, 260, P.WOOD_DARK, stroke=P.INK, sw=3))
        for k in range(3):
            doc.add(rect(x + 40 + k * 90, 770, 70, 50, P.WHITE, rx=6, stroke=P.INK, sw=2))
            doc.add(ellipse(x + 75 + k * 90, 770, 30, 10, rng.choice([P.SUN, P.CORAL, P.LEAF])))
    doc.add(pendant_lamp(200, 0, 150, P.TEAL), pendant_lamp(540, 0, 110, P.CORAL), pendant_lamp(880, 0, 150, P.TEAL))
    doc.add(tiled_floor(doc, 1120, "#E4CFAE", "#D2B88E"))
    # long table and benches in front
    doc.add(rect(60, 1260, 960, 34, P.WOOD_LIGHT, stroke=P.INK, sw=3))
    doc.add(rect(100, 1294, 20, 200, P.WOOD_DARK), rect(960, 1294, 20, 200, P.WOOD_DARK))
    doc.add(rect(40, 1400, 1000, 30, P.WOOD, stroke=P.INK, sw=3))
    for x, c in ((180, P.CORAL), (860, P.TEAL)):
        doc.add(ellipse(x, 1250, 70, 18, P.WHITE, P.INK, 3), ellipse(x, 1240, 50, 12, c))
        doc.add(rect(x + 90, 1190, 40, 64, "#FFFFFF", rx=8, stroke=P.INK, sw=2, opacity=0.9))
    doc.add(tint(time))


def library(doc, time="day"):
    rng = Rng(21)
    doc.add(rect(0, 0, W, H, "#F6E3C6"))
    doc.add(rect(0, 0, W, 90, P.WOOD_DARK))
    doc.add(bookshelf(0, 150, 330, 1050, rng, 6))
    doc.add(bookshelf(750, 150, 330, 1050, rng, 6))
    # tall arched window in the middle with soft light
    doc.add(path("M 370,1000 L 370,360 Q 540,200 710,360 L 710,1000 Z", P.WHITE, P.INK, 4))
    doc.add(path("M 390,990 L 390,370 Q 540,230 690,370 L 690,990 Z", doc.linear(SKIES[time])))
    doc.add(group(outside_trees(390, 700, 300, 290, time), clip=doc.clip(
        '<path d="M 390,990 L 390,370 Q 540,230 690,370 L 690,990 Z"/>')))
    doc.add(line(540, 250, 540, 990, P.WHITE, 10), line(390, 620, 690, 620, P.WHITE, 10))
    doc.add(light_shaft([(390, 400), (690, 400), (900, 1400), (180, 1400)], 0.14))
    doc.add(rect(350, 1000, 380, 24, P.WOOD_LIGHT, stroke=P.INK, sw=3))
    doc.add(plant(450, 1000, 0.6, P.TEAL), plant(640, 1000, 0.5, P.CORAL))
    # globe on the sill
    doc.add(circle(545, 950, 40, P.TEAL_LIGHT, P.INK, 3), path("M 520,930 Q 545,960 570,940 Q 560,970 530,972 Z", P.LEAF),
            rect(530, 990, 30, 10, P.WOOD_DARK))
    doc.add(tiled_floor(doc, 1200, "#D9B48A", "#C49E74"))
    # reading table with open books and a lamp
    doc.add(rect(80, 1240, 920, 40, P.WOOD, stroke=P.INK, sw=3), rect(110, 1280, 860, 30, P.WOOD_DARK))
    doc.add(path("M 220,1236 L 300,1210 L 380,1236 Z", P.WHITE, P.INK, 3), path("M 700,1236 L 790,1214 L 880,1236 Z", P.CREAM, P.INK, 3))
    doc.add(rect(480, 1190, 70, 46, P.CORAL, stroke=P.INK, sw=2), rect(486, 1150, 60, 40, P.TEAL, stroke=P.INK, sw=2))
    doc.add(line(960, 1236, 960, 1100, P.INK, 5), path("M 920,1120 L 1000,1120 L 980,1070 L 940,1070 Z", P.SUN, P.INK, 3))
    doc.add(tint(time))


def schoolyard(doc, time="day", flagpole=True):
    rng = Rng(7)
    doc.add(sky(doc, time))
    if time == "night":
        doc.add(stars(rng, 80, 700))
    else:
        doc.add(cloud(120, 260, 1.1), cloud(700, 180, 0.9), cloud(820, 420, 0.6))
    doc.add(circle(880, 250, 70, P.SUN, opacity=0.9) if time == "day" else "")
    doc.add(tree(80, 1000, 1.1), tree(1010, 990, 1.2))
    doc.add(building(110, 1010, 860, 2, time))
    doc.add(rect(0, 1000, W, 70, "#8CC67F"))
    doc.add(bush(200, 1060, 1.0, flowers=P.CORAL), bush(880, 1060, 1.0, flowers=P.SUN))
    # the paved yard
    doc.add(rect(0, 1060, W, H - 1060, "#E3CFAF"))
    for k in range(1, 10):
        y = 1060 + (H - 1060) * (k / 10) ** 1.6
        doc.add(line(0, y, W, y, "#D1B994", 4))
    for k in range(-8, 9):
        doc.add(line(540 + k * 60, 1060, 540 + k * 220, H, "#D1B994", 4))
    doc.add(path("M 100,1300 Q 540,1240 980,1300", None, P.WHITE, 8, opacity=0.8))
    if flagpole:
        doc.add(rect(760, 1180, 120, 40, "#C9C3B8", stroke=P.INK, sw=3), rect(780, 1150, 80, 36, "#DDD7CC", stroke=P.INK, sw=3))
        doc.add(flag(820, 1150, 760, 170, 110, 16))
    doc.add(tint(time, 0.9))


def basketball_court(doc, time="day"):
    rng = Rng(9)
    doc.add(sky(doc, time))
    if time == "night":
        doc.add(stars(rng, 70, 700))
    else:
        doc.add(cloud(80, 300, 1.0), cloud(760, 200, 1.1))
    doc.add(tree(150, 1000, 1.3), tree(560, 980, 1.0), tree(960, 1000, 1.4))
    # chain-link fence
    doc.add(rect(0, 720, W, 300, None, stroke="#6E7E86", sw=3))
    for x in range(-300, W + 300, 40):
        doc.add(line(x, 720, x + 300, 1020, "#7E8E96", 2, opacity=0.7), line(x + 300, 720, x, 1020, "#7E8E96", 2, opacity=0.7))
    for x in range(0, W + 1, 270):
        doc.add(rect(x - 6, 700, 12, 330, "#6E7E86"))
    # the court in perspective
    doc.add(poly([(0, 1020), (W, 1020), (W, H), (0, H)], "#D9795E"))
    doc.add(poly([(120, 1040), (960, 1040), (1280, H), (-200, H)], "#E48C6E"))
    doc.add(poly([(120, 1040), (960, 1040), (1280, H), (-200, H)], None, P.WHITE, 8))
    doc.add(poly([(400, 1040), (680, 1040), (760, 1400), (320, 1400)], P.TEAL, P.WHITE, 8))
    doc.add(path("M 320,1400 Q 540,1520 760,1400", None, P.WHITE, 8))
    doc.add(path("M 200,1040 Q 200,1560 540,1580 Q 880,1560 880,1040", None, P.WHITE, 8))
    # hoop with backboard, centred above the key
    doc.add(rect(528, 560, 24, 480, "#5E6670", stroke=P.INK, sw=3))
    doc.add(rect(420, 420, 240, 170, P.WHITE, rx=6, stroke=P.INK, sw=4))
    doc.add(rect(490, 480, 100, 76, None, stroke=P.CORAL, sw=6))
    doc.add(ellipse(540, 600, 50, 12, None, P.CORAL_DARK, 7))
    for k in range(7):
        doc.add(line(494 + k * 15, 604, 505 + k * 11, 680, P.WHITE, 3))
    doc.add(path("M 500,680 Q 540,690 580,680", None, P.WHITE, 3))
    # a ball resting by the line and a water bottle
    doc.add(circle(860, 1300, 46, "#E8823E", P.INK, 4), path("M 814,1300 L 906,1300 M 860,1254 L 860,1346", None, P.INK, 3),
            path("M 828,1266 Q 860,1300 828,1334 M 892,1266 Q 860,1300 892,1334", None, P.INK, 3))
    doc.add(rect(180, 1230, 40, 90, P.TEAL_LIGHT, rx=10, stroke=P.INK, sw=3), rect(186, 1214, 28, 20, P.CORAL, stroke=P.INK, sw=2))
    doc.add(tint(time, 0.9))


def computer_lab(doc, time="day"):
    doc.add(rect(0, 0, W, H, "#EDE4D6"))
    doc.add(rect(0, 0, W, 110, "#DCCFBC"))
    # blinds over two windows
    for x in (60, 600):
        doc.add(rect(x, 200, 420, 420, doc.linear(SKIES[time]), stroke=P.INK, sw=4))
        for y in range(210, 620, 26):
            doc.add(rect(x, y, 420, 14, "#F8F1E4", opacity=0.85))
        doc.add(rect(x - 10, 190, 440, 20, "#CFC2AE", stroke=P.INK, sw=3))
    # air conditioner
    doc.add(rect(380, 680, 320, 90, P.WHITE, rx=14, stroke=P.INK, sw=3), line(400, 750, 680, 750, "#CFC8BC", 4),
            circle(670, 704, 6, P.LEAF))
    doc.add(rect(0, 900, W, 30, "#D8CBB7"))
    doc.add(tiled_floor(doc, 1150, "#D9D2C6", "#C6BDAF"))
    glow = "#7FE0D2" if time != "night" else "#9FF0E0"
    # rows of computers on long desks
    for row, (y, s) in enumerate(((960, 0.8), (1180, 1.15))):
        doc.add(rect(0, y + 120 * s, W, 36 * s, P.WOOD_LIGHT, stroke=P.INK, sw=3))
        doc.add(rect(0, y + 156 * s, W, 20 * s, P.WOOD_DARK))
        step = 300 * s
        x = 60 + (row * 80)
        while x < W:
            doc.add(rect(x - 110 * s, y - 30 * s, 220 * s, 150 * s, "#3A3F4E", rx=10 * s, stroke=P.INK, sw=3))
            doc.add(rect(x - 98 * s, y - 18 * s, 196 * s, 118 * s, glow))
            doc.add(rect(x - 98 * s, y - 18 * s, 196 * s, 26 * s, P.TEAL))
            doc.add(rect(x - 80 * s, y + 22 * s, 80 * s, 60 * s, "#FFFFFF", opacity=0.55))
            doc.add(rect(x + 10 * s, y + 22 * s, 70 * s, 20 * s, P.CORAL, opacity=0.7))
            doc.add(rect(x - 14 * s, y + 120 * s, 28 * s, 14 * s, "#3A3F4E"))
            doc.add(rect(x - 90 * s, y + 136 * s, 150 * s, 16 * s, "#5A6070", rx=4))
            x += step
    doc.add(light_shaft([(60, 620), (480, 620), (700, 1300), (0, 1300)], 0.1))
    doc.add(tint(time))


def bedroom(doc, time="day"):
    doc.add(rect(0, 0, W, H, "#F8E0CF"))
    # wallpaper dots
    for y in range(60, 1150, 90):
        for x in range(40 + (45 if (y // 90) % 2 else 0), W, 90):
            doc.add(circle(x, y, 6, "#F0C9B4"))
    # window with curtains
    doc.add(window_frame(320, 250, 440, 420, time, louvre=False, bars=2, frame=P.WHITE,
                         outside=outside_trees(320, 250, 440, 420, time) + (stars(Rng(4), 20, 500) if time == "night" else ""),
                         doc=doc))
    if time == "night":
        doc.add(circle(680, 330, 36, "#FFF3C6"))
    doc.add(rect(260, 220, 560, 16, P.WOOD_DARK))
    doc.add(path("M 270,230 Q 330,450 300,720 L 250,720 L 250,230 Z", P.TEAL, P.INK, 3))
    doc.add(path("M 810,230 Q 750,450 780,720 L 830,720 L 830,230 Z", P.TEAL, P.INK, 3))
    # posters without words: a star map and a basketball doodle
    doc.add(poster(60, 300, 160, 220, "#2E3558", [circle(110, 380, 6, P.SUN), circle(170, 420, 4, P.SUN), circle(130, 460, 5, P.SUN),
                                                    line(110, 380, 170, 420, P.SUN, 2), line(170, 420, 130, 460, P.SUN, 2)]))
    doc.add(poster(870, 320, 160, 200, P.PEACH, [circle(950, 420, 50, P.CORAL, P.INK, 3), line(900, 420, 1000, 420, P.INK, 3)]))
    # bed on the left, desk and lamp on the right
    doc.add(rect(0, 1160, W, H - 1160, "#D9A877"))
    for x in range(0, W, 120):
        doc.add(line(x, 1160, x - 80, H, "#C8965F", 4))
    doc.add(rect(-20, 900, 560, 60, P.WOOD, rx=10, stroke=P.INK, sw=3))
    doc.add(rect(-20, 1000, 620, 200, P.WOOD, stroke=P.INK, sw=3))
    doc.add(path("M -20,960 L 560,960 Q 600,980 600,1060 L -20,1060 Z", "#FFFFFF", P.INK, 3))
    doc.add(path("M 120,1010 L 600,1010 Q 620,1040 600,1100 L 120,1100 Z", P.CORAL, P.INK, 3))
    doc.add(path("M 120,1040 L 600,1040", None, P.PEACH, 8))
    doc.add(ellipse(80, 960, 90, 40, P.CREAM, P.INK, 3))
    doc.add(rect(700, 980, 380, 30, P.WOOD_LIGHT, stroke=P.INK, sw=3), rect(720, 1010, 40, 200, P.WOOD_DARK),
            rect(1000, 1010, 60, 200, P.WOOD_DARK))
    doc.add(line(760, 980, 790, 860, P.INK, 6), path("M 760,870 L 840,850 L 830,810 L 770,830 Z", P.SUN, P.INK, 3))
    if time == "night":
        doc.add(circle(810, 900, 140, "#FFE7A8", opacity=0.25))
    doc.add(rect(880, 930, 110, 50, P.TEAL, stroke=P.INK, sw=2), rect(890, 900, 90, 30, P.CORAL, stroke=P.INK, sw=2))
    doc.add(ellipse(540, 1420, 380, 90, P.TEAL_LIGHT, opacity=0.8))
    doc.add(tint(time, 0.8))


def street(doc, time="day"):
    rng = Rng(13)
    doc.add(sky(doc, time))
    if time == "night":
        doc.add(stars(rng, 60, 600))
    else:
        doc.add(cloud(600, 200, 1.0), cloud(100, 340, 0.8))
    # shophouses with awnings along the street, receding to the right
    cols = ["#F6D7B0", "#F2C4A8", "#E4D8B4", "#F7E2C2"]
    aw = [P.CORAL, P.TEAL, P.SUN, "#E7899A"]
    x = -40
    for i in range(5):
        w = 260 - i * 20
        top = 520 + i * 50
        doc.add(rect(x, top, w, 1200 - top, cols[i % 4], stroke=P.INK, sw=3))
        doc.add(rect(x + 20, top + 40, w - 40, 140, "#9FD3DA" if time != "night" else "#FFD98A", stroke=P.INK, sw=3))
        doc.add(line(x + w / 2, top + 40, x + w / 2, top + 180, P.INK, 2))
        doc.add(rect(x + 30, top + 210, w - 60, 50, P.CREAM, rx=6, stroke=P.INK, sw=3))
        for k in range(int(w // 40)):
            doc.add(path(f"M {x + k * 40},{top + 290} L {x + k * 40 + 40},{top + 290} L {x + k * 40 + 40},{top + 340} "
                         f"Q {x + k * 40 + 20},{top + 360} {x + k * 40},{top + 340} Z", aw[i % 4] if k % 2 == 0 else P.WHITE, P.INK, 2))
        doc.add(rect(x + 20, top + 360, w - 40, 1200 - top - 360, "#6E5A50" if time != "night" else "#FFD98A", stroke=P.INK, sw=3))
        for k in range(0, int(w - 40), 12):
            doc.add(line(x + 20 + k, top + 360, x + 20 + k, 1200, "#5C4A42", 2, opacity=0.5))
        x += w
    # power pole and wires
    doc.add(rect(960, 300, 24, 1000, "#8C8A86", stroke=P.INK, sw=3), rect(900, 360, 144, 16, "#8C8A86", stroke=P.INK, sw=2))
    for k in range(3):
        doc.add(path(f"M 0,{420 + k * 40} Q 500,{520 + k * 40} 960,{368 + k * 6}", None, "#3A3A44", 3))
    # road and sidewalk
    doc.add(rect(0, 1200, W, 60, "#CFC3B2"), rect(0, 1250, W, 20, "#B5A996"))
    doc.add(rect(0, 1270, W, H - 1270, "#77767E"))
    for k in range(5):
        doc.add(rect(80 + k * 240, 1560, 140, 18, P.WHITE, opacity=0.8))
    # a food cart (gerobak) and a parked scooter on the sidewalk
    doc.add(rect(640, 1040, 260, 140, P.SUN, rx=8, stroke=P.INK, sw=3), rect(660, 1060, 220, 70, "#FFFFFF", opacity=0.6),
            path("M 620,1000 L 920,1000 L 900,960 L 640,960 Z", P.CORAL, P.INK, 3), line(650, 1000, 650, 1040, P.INK, 5),
            line(890, 1000, 890, 1040, P.INK, 5), circle(690, 1200, 30, "#3A3A44", P.INK, 3), circle(850, 1200, 30, "#3A3A44", P.INK, 3))
    doc.add(path("M 160,1180 Q 200,1120 280,1120 L 340,1120 L 360,1170 L 160,1190 Z", P.TEAL, P.INK, 3),
            circle(190, 1200, 30, "#3A3A44", P.INK, 3), circle(340, 1200, 30, "#3A3A44", P.INK, 3), line(300, 1120, 320, 1070, P.INK, 5))
    if time == "night":
        doc.add(circle(972, 380, 120, "#FFE7A8", opacity=0.22))
    doc.add(tint(time, 0.85))


def cafe(doc, time="day"):
    rng = Rng(17)
    doc.add(rect(0, 0, W, H, "#F4E1C8"))
    # wood panelled lower wall, brick accent wall behind the counter
    doc.add(rect(0, 140, W, 820, "#E9C7A4"))
    for y in range(150, 960, 40):
        off = 0 if (y // 40) % 2 else 40
        for x in range(-40 + off, W, 80):
            doc.add(rect(x, y, 76, 36, "#E3B994", rx=3))
    # menu board with doodles instead of words
    doc.add(rect(300, 220, 480, 300, "#3D3A38", rx=10, stroke=P.WOOD_DARK, sw=12))
    doc.add(path("M 360,300 L 420,300 L 412,360 Q 390,372 368,360 Z", None, P.CREAM, 5),
            path("M 420,310 Q 440,318 420,340", None, P.CREAM, 5))
    for k in range(3):
        doc.add(circle(480, 300 + k * 60, 8, P.PEACH), line(510, 300 + k * 60, 700, 300 + k * 60, P.CREAM, 6, opacity=0.6))
    doc.add(path("M 350,460 Q 400,420 450,460 T 550,460", None, P.CORAL, 5))
    doc.add(pendant_lamp(200, 0, 220, P.TEAL, lit=True), pendant_lamp(540, 0, 120, P.CORAL, lit=True),
            pendant_lamp(880, 0, 220, P.TEAL, lit=True))
    # shelves with jars and cups
    doc.add(rect(40, 600, 220, 16, P.WOOD, stroke=P.INK, sw=2), rect(820, 600, 220, 16, P.WOOD, stroke=P.INK, sw=2))
    for x in (60, 120, 180, 840, 900, 960):
        doc.add(rect(x, 540, 44, 60, "#F8EFE0", rx=8, stroke=P.INK, sw=2), rect(x, 560, 44, 24, rng.choice([P.WOOD_DARK, P.CORAL, P.TEAL])))
    doc.add(plant(110, 960, 0.8, P.TEAL), plant(980, 940, 0.7, P.CORAL))
    # counter with an espresso machine, cups and a glass cake stand
    doc.add(rect(0, 960, W, 60, P.WOOD_LIGHT, stroke=P.INK, sw=3))
    doc.add(rect(0, 1020, W, 260, P.WOOD, stroke=P.INK, sw=3))
    for x in range(60, W, 160):
        doc.add(rect(x, 1050, 120, 200, P.WOOD_DARK, rx=6))
    doc.add(rect(620, 800, 220, 160, "#C9C3B8", rx=10, stroke=P.INK, sw=3), rect(640, 820, 180, 40, "#8C8A86"),
            rect(660, 880, 40, 40, "#3A3A44"), rect(760, 880, 40, 40, "#3A3A44"), circle(800, 840, 8, P.CORAL))
    doc.add(path("M 260,960 L 260,880 Q 330,820 400,880 L 400,960 Z", "#FFFFFF", P.INK, 3, opacity=0.7),
            ellipse(330, 930, 50, 20, P.PEACH, P.INK, 2), rect(290, 910, 80, 20, "#E7899A"))
    for x in (470, 530):
        doc.add(path(f"M {x},925 L {x + 40},925 L {x + 34},960 L {x + 6},960 Z", P.WHITE, P.INK, 2))
    doc.add(tiled_floor(doc, 1280, "#CDA880", "#B89068"))
    doc.add(tint(time))


def park(doc, time="day"):
    rng = Rng(23)
    doc.add(sky(doc, time))
    if time == "night":
        doc.add(stars(rng, 90, 800), circle(820, 260, 50, "#FFF3C6"))
    else:
        doc.add(cloud(100, 260, 1.0), cloud(720, 340, 0.9))
    doc.add(rect(0, 900, W, 200, "#9CCB8C"))
    doc.add(tree(120, 1000, 1.6), tree(960, 980, 1.5), tree(540, 900, 0.8, P.LEAF_DARK))
    doc.add(palm(760, 1000, 0.9))
    doc.add(grass(1000))
    # winding path, pond with a small fountain
    doc.add(path("M 380,1920 C 420,1500 760,1380 620,1000 L 700,1000 C 880,1380 560,1560 700,1920 Z", "#EBD6B2"))
    doc.add(ellipse(250, 1150, 220, 70, "#7FC8D6", P.INK, 3), ellipse(250, 1140, 160, 40, "#A4DDE6"),
            rect(236, 1060, 28, 80, "#D9D2C6", stroke=P.INK, sw=2), path("M 250,1060 Q 200,1020 190,1100 M 250,1060 Q 300,1020 310,1100", None, "#BFE9F2", 5))
    # bench and lamp posts
    doc.add(rect(760, 1150, 240, 20, P.WOOD, stroke=P.INK, sw=3), rect(760, 1110, 240, 18, P.WOOD, stroke=P.INK, sw=3),
            rect(780, 1170, 14, 60, "#5E6670"), rect(966, 1170, 14, 60, "#5E6670"))
    for x, y, s in ((560, 1060, 0.7), (940, 1300, 1.0)):
        doc.add(rect(x - 6 * s, y - 360 * s, 12 * s, 360 * s, "#4E5A60", stroke=P.INK, sw=2))
        doc.add(path(f"M {x - 30 * s},{y - 360 * s} L {x + 30 * s},{y - 360 * s} L {x + 20 * s},{y - 410 * s} L {x - 20 * s},{y - 410 * s} Z",
                     "#FFE7A8" if time != "day" else P.CREAM, P.INK, 2))
        if time != "day":
            doc.add(circle(x, y - 380 * s, 90 * s, "#FFE7A8", opacity=0.25))
    doc.add(bush(80, 1330, 1.2, flowers="#E7899A"), bush(1000, 1420, 1.1, flowers=P.SUN))
    doc.add(tint(time, 0.9))


def school_gate(doc, time="day"):
    rng = Rng(29)
    doc.add(sky(doc, time))
    if time == "night":
        doc.add(stars(rng, 60, 600))
    else:
        doc.add(cloud(80, 220, 1.0), cloud(780, 300, 0.9))
    doc.add(building(120, 930, 840, 2, time))
    doc.add(tree(40, 980, 1.2), tree(1040, 980, 1.2))
    # the gate: two pillars, an arch with a blank name board, the sliding gate pushed open
    doc.add(rect(0, 920, W, 70, "#8CC67F"))
    # the paved forecourt inside the gate
    doc.add(rect(0, 980, W, 200, "#E8D6B6"), rect(0, 980, W, 14, "#D1BE9C"))
    for k in range(1, 4):
        doc.add(line(0, 980 + k * 50, W, 980 + k * 50, "#D8C4A2", 3))
    for x in (140, 840):
        doc.add(rect(x, 560, 100, 620, "#F3E2C7", stroke=P.INK, sw=4), rect(x, 560, 30, 620, "#E2CCA8"))
        doc.add(rect(x - 14, 540, 128, 40, P.CORAL_DARK, stroke=P.INK, sw=3))
        doc.add(circle(x + 50, 700, 26, "#E2B25C", P.INK, 3))
    doc.add(path("M 240,640 Q 540,480 840,640 L 840,700 Q 540,560 240,700 Z", P.TEAL, P.INK, 4))
    doc.add(rect(380, 420, 320, 110, P.CREAM, rx=16, stroke=P.INK, sw=4))
    doc.add(emblem(540, 478, 0.8))
    doc.add(rect(240, 1080, 600, 20, "#6E7E86"))
    for x in range(-40, 160, 36):
        doc.add(rect(x, 860, 10, 300, "#5E6670"))
    doc.add(rect(-40, 860, 200, 14, "#5E6670"), rect(-40, 1140, 200, 14, "#5E6670"))
    # guard post with a little roof
    doc.add(rect(890, 960, 190, 200, P.CREAM, stroke=P.INK, sw=3), path("M 870,960 L 1100,960 L 1080,910 L 890,910 Z", P.CORAL, P.INK, 3),
            rect(920, 1000, 110, 70, "#9FD3DA", stroke=P.INK, sw=3))
    # road in front
    doc.add(rect(0, 1160, W, H - 1160, "#CFC3B2"))
    doc.add(poly([(240, 1160), (840, 1160), (1080, 1560), (0, 1560)], "#E3D3B8"))
    for k in range(1, 8):
        y = 1160 + (H - 1160) * (k / 8) ** 1.5
        doc.add(line(0, y, W, y, "#BFB19C", 3))
    doc.add(plant(300, 1200, 0.8), plant(780, 1200, 0.8, P.TEAL))
    doc.add(tint(time, 0.9))


def principal_office(doc, time="day"):
    rng = Rng(31)
    doc.add(rect(0, 0, W, H, "#EFE1CA"))
    doc.add(rect(0, 700, W, 480, "#C98C5E"))
    for x in range(0, W, 90):
        doc.add(rect(x + 6, 720, 78, 440, "#BE8254", rx=4))
    doc.add(rect(0, 690, W, 20, P.WOOD_DARK))
    # portraits, emblem and flag
    doc.add(portrait_frame(330, 220, 120, 150), portrait_frame(630, 220, 120, 150, "#3A3F55"))
    doc.add(emblem(540, 290, 1.2))
    doc.add(flag(300, 1000, 450, 90, 60, 10))
    # glass cabinet with trophies
    doc.add(rect(760, 420, 280, 560, P.WOOD, stroke=P.INK, sw=3), rect(780, 440, 240, 520, "#CFE8E8", opacity=0.8))
    for k, y in enumerate((600, 780, 950)):
        doc.add(rect(780, y, 240, 12, P.WOOD_DARK))
        for j in range(3):
            cx = 820 + j * 80
            c = "#E2B25C" if (j + k) % 2 == 0 else "#C9C3B8"
            doc.add(path(f"M {cx - 22},{y - 100} L {cx + 22},{y - 100} Q {cx + 20},{y - 60} {cx},{y - 50} Q {cx - 20},{y - 60} {cx - 22},{y - 100} Z", c, P.INK, 2),
                    rect(cx - 6, y - 50, 12, 24, c), rect(cx - 20, y - 26, 40, 26, P.WOOD_DARK, stroke=P.INK, sw=2))
    doc.add(window_frame(60, 430, 200, 200, time, louvre=True, bars=2, doc=doc, outside=outside_trees(60, 430, 200, 200, time)))
    # the principal's desk with a blank name plate, papers, a pen stand
    doc.add(tiled_floor(doc, 1180, "#D8C2A2", "#C5AC88"))
    doc.add(rect(180, 1010, 720, 40, P.WOOD_DARK, stroke=P.INK, sw=3), rect(200, 1050, 680, 260, "#8E5A36", stroke=P.INK, sw=3))
    doc.add(rect(250, 1080, 260, 200, "#9C673F", rx=6), rect(570, 1080, 260, 200, "#9C673F", rx=6))
    doc.add(poly([(460, 1010), (620, 1010), (600, 960), (480, 960)], "#3A3A44", P.INK, 2))
    doc.add(rect(480, 968, 120, 30, "#E2B25C", rx=3))
    doc.add(rect(240, 990, 140, 20, P.WHITE, stroke=P.INK, sw=2), rect(250, 976, 130, 16, P.CREAM, stroke=P.INK, sw=2))
    doc.add(rect(720, 960, 40, 50, P.TEAL, stroke=P.INK, sw=2), line(730, 960, 720, 920, P.INK, 4), line(748, 960, 756, 924, P.CORAL, 4))
    doc.add(plant(960, 1260, 1.0, P.TEAL))
    doc.add(tint(time))


def home(doc, time="day"):
    doc.add(rect(0, 0, W, H, "#F7E6CF"))
    doc.add(rect(0, 880, W, 300, "#EED3B2"))
    # window with a view, family photos, a wall clock
    doc.add(window_frame(600, 260, 380, 400, time, louvre=False, bars=2, doc=doc,
                         outside=outside_trees(600, 260, 380, 400, time) + (stars(Rng(6), 16, 500) if time == "night" else "")))
    doc.add(path("M 580,240 Q 620,460 600,700 L 570,700 L 570,240 Z", P.CORAL, P.INK, 3),
            path("M 1000,240 Q 960,460 980,700 L 1010,700 L 1010,240 Z", P.CORAL, P.INK, 3))
    for x, y, w, h in ((80, 300, 150, 120), (260, 260, 110, 150), (140, 460, 120, 90)):
        doc.add(rect(x, y, w, h, P.WOOD, stroke=P.INK, sw=3), rect(x + 10, y + 10, w - 20, h - 20, P.TEAL_LIGHT))
        doc.add(circle(x + w * 0.35, y + h * 0.5, h * 0.16, "#B08A6E"), circle(x + w * 0.65, y + h * 0.5, h * 0.14, "#8C6A52"))
        doc.add(path(f"M {x + 10},{y + h - 10} Q {x + w / 2},{y + h * 0.55} {x + w - 10},{y + h - 10} Z", P.CORAL))
    doc.add(wall_clock(470, 380, 50))
    # TV cabinet on the left, dining table with a woven food cover on the right
    doc.add(rect(20, 800, 420, 260, P.WOOD, stroke=P.INK, sw=3), rect(40, 830, 180, 200, P.WOOD_DARK, rx=6),
            rect(240, 830, 180, 200, P.WOOD_DARK, rx=6))
    doc.add(rect(60, 600, 340, 200, "#2F3344", rx=10, stroke=P.INK, sw=3), rect(76, 616, 308, 168, "#4A5A78"),
            path("M 90,780 L 200,690 L 260,740 L 300,700 L 370,780 Z", "#5E7090"))
    doc.add(tiled_floor(doc, 1180, "#EADBC4", "#D7C4A7"))
    doc.add(rect(560, 1000, 500, 30, P.WOOD_LIGHT, stroke=P.INK, sw=3), rect(580, 1030, 24, 240, P.WOOD_DARK),
            rect(1016, 1030, 24, 240, P.WOOD_DARK))
    doc.add(path("M 660,1000 Q 660,880 780,880 Q 900,880 900,1000 Z", "#D9A45C", P.INK, 3))
    for k in range(1, 5):
        doc.add(path(f"M {660 + k * 10},{1000 - k * 4} Q {780},{880 + k * 24} {900 - k * 10},{1000 - k * 4}", None, "#B9853F", 3))
    doc.add(circle(780, 876, 12, P.WOOD_DARK, P.INK, 2))
    doc.add(path("M 940,1000 L 960,940 L 1000,940 L 1020,1000 Z", P.WHITE, P.INK, 2), rect(950, 930, 60, 12, P.TEAL))
    # sofa in front
    doc.add(rect(-40, 1180, 520, 120, P.TEAL, rx=30, stroke=P.INK, sw=3), rect(-40, 1260, 560, 140, P.TEAL_DARK, rx=24, stroke=P.INK, sw=3))
    doc.add(rect(300, 1190, 120, 90, P.PEACH, rx=20, stroke=P.INK, sw=3))
    doc.add(ellipse(760, 1500, 340, 90, "#E9B9A3", opacity=0.8))
    doc.add(tint(time, 0.85))


def chat_room(doc, time="day"):
    """A chat app screen: header, wallpaper, speech bubbles without words."""
    rng = Rng(37)
    doc.add(rect(0, 0, W, H, "#FBEBD6"))
    # light doodle wallpaper
    icons = []
    for y in range(240, 1900, 150):
        for x in range(60 + (75 if (y // 150) % 2 else 0), W, 150):
            k = rng.next()
            if k < 0.33:
                icons.append(circle(x, y, 16, None, "#F0D2B2", 4))
            elif k < 0.66:
                icons.append(path(f"M {x},{y + 12} C {x - 24},{y - 6} {x - 10},{y - 22} {x},{y - 8} C {x + 10},{y - 22} {x + 24},{y - 6} {x},{y + 12} Z",
                                  None, "#F0D2B2", 4))
            else:
                icons.append(poly([(x - 14, y + 10), (x, y - 16), (x + 14, y + 10)], None, "#F0D2B2", 4))
    doc.add("\n".join(icons))
    # status bar and the header with back arrow, avatar and call icons
    doc.add(rect(0, 0, W, 60, P.TEAL_DARK), rect(0, 60, W, 150, P.TEAL))
    doc.add(rect(900, 22, 60, 22, None, rx=4, stroke=P.WHITE, sw=3), rect(904, 26, 40, 14, P.WHITE),
            circle(60, 33, 8, P.WHITE), circle(84, 33, 8, P.WHITE, opacity=0.6))
    doc.add(path("M 80,135 L 50,135 M 50,135 L 70,115 M 50,135 L 70,155", None, P.WHITE, 7))
    doc.add(circle(160, 135, 48, P.PEACH, P.WHITE, 5), circle(160, 122, 18, P.CORAL), path("M 128,170 Q 160,130 192,170 Z", P.CORAL))
    doc.add(rect(230, 102, 300, 28, P.WHITE, rx=14, opacity=0.95), rect(230, 148, 180, 20, P.WHITE, rx=10, opacity=0.6))
    doc.add(circle(246, 158, 7, "#9EE39A"))
    doc.add(path("M 880,110 Q 880,160 930,160 L 936,148 Q 900,140 896,120 Z", P.WHITE),
            rect(970, 108, 56, 46, None, rx=10, stroke=P.WHITE, sw=6))
    # a day chip and the bubbles
    doc.add(rect(430, 250, 220, 44, "#E9D4BA", rx=22))
    y = 340

    def bubble(side, w, h, col, content=None):
        nonlocal y
        if side == "l":
            x = 60
            d = (f"M {x + 24},{y} L {x + w - 24},{y} Q {x + w},{y} {x + w},{y + 24} L {x + w},{y + h - 24} "
                 f"Q {x + w},{y + h} {x + w - 24},{y + h} L {x + 24},{y + h} Q {x},{y + h} {x},{y + h - 24} "
                 f"L {x},{y + 20} L {x - 20},{y} Z")
        else:
            x = W - 60 - w
            d = (f"M {x + 24},{y} L {x + w + 20},{y} L {x + w},{y + 20} L {x + w},{y + h - 24} "
                 f"Q {x + w},{y + h} {x + w - 24},{y + h} L {x + 24},{y + h} Q {x},{y + h} {x},{y + h - 24} "
                 f"L {x},{y + 24} Q {x},{y} {x + 24},{y} Z")
        doc.add(path(d, P.SHADOW, opacity=0.12, extra='transform="translate(0 6)"'))
        doc.add(path(d, col))
        if content:
            doc.add(content(x, y, w, h))
        y += h + 36

    def heart(x, y, w, h):
        cx, cy = x + w / 2, y + h / 2
        return path(f"M {cx},{cy + 26} C {cx - 50},{cy - 4} {cx - 24},{cy - 44} {cx},{cy - 18} "
                    f"C {cx + 24},{cy - 44} {cx + 50},{cy - 4} {cx},{cy + 26} Z", P.CORAL)

    def smile(x, y, w, h):
        cx, cy = x + w / 2, y + h / 2
        return "\n".join([circle(cx, cy, 34, P.SUN, P.INK, 3), circle(cx - 12, cy - 8, 5, P.INK), circle(cx + 12, cy - 8, 5, P.INK),
                          path(f"M {cx - 16},{cy + 8} Q {cx},{cy + 24} {cx + 16},{cy + 8}", None, P.INK, 4)])

    def photo(x, y, w, h):
        return "\n".join([rect(x + 16, y + 16, w - 32, h - 32, P.SKY, rx=14),
                          path(f"M {x + 16},{y + h - 16} L {x + w * 0.4},{y + h * 0.45} L {x + w * 0.6},{y + h * 0.65} "
                               f"L {x + w * 0.75},{y + h * 0.5} L {x + w - 16},{y + h - 16} Z", P.LEAF),
                          circle(x + w * 0.75, y + h * 0.3, 20, P.SUN)])
    bubble("l", 520, 96, P.WHITE)
    bubble("l", 380, 96, P.WHITE)
    bubble("r", 560, 96, "#FFD2B0")
    bubble("l", 300, 280, P.WHITE, photo)
    bubble("r", 160, 110, "#FFD2B0", heart)
    bubble("l", 440, 96, P.WHITE)
    bubble("r", 160, 110, "#FFD2B0", smile)
    # the input bar sits under the dialogue box
    doc.add(rect(0, 1780, W, 140, "#F4E4CF"), rect(40, 1810, 860, 80, P.WHITE, rx=40), circle(980, 1850, 44, P.TEAL))


BACKGROUNDS = {
    "CLASSROOM": classroom,
    "CORRIDOR": corridor,
    "CANTEEN": canteen,
    "LIBRARY": library,
    "SCHOOLYARD": schoolyard,
    "BASKETBALL_COURT": basketball_court,
    "COMPUTER_LAB": computer_lab,
    "BEDROOM": bedroom,
    "STREET": street,
    "CAFE": cafe,
    "PARK": park,
    "SCHOOL_GATE": school_gate,
    "PRINCIPAL_OFFICE": principal_office,
    "HOME": home,
    "CHAT_-_CHATROOM": chat_room,
}
