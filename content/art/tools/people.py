"""The cast of Tavik, drawn in the shared character frame.

Frame: 800 x 1400. The head of every character sits in the same place, so that every face
picture (a 400 x 400 canvas placed at (200, 80) of the frame) lines up with every base.
The base draws hair (back, bangs, side locks), head shape, neck and body; the face layer
draws eyes, brows, mouth, blush and glasses.

Key points of the frame: skull centre (400, 270), chin (400, 446), eye centres (346, 330)
and (454, 330), mouth (400, 400), shoulders at y 520, waist at y 810.
"""

import math
import re

from svg import (circle, ellipse, fmt, group, line, mix, path, poly, polyline, rect)
import palette as P

FRAME_W, FRAME_H = 800, 1400
FACE_BOX = (200, 80, 400, 400)
EYE_L = (346, 330)
EYE_R = (454, 330)
MOUTH = (400, 400)

LINE_W = 4


class Person:
    def __init__(self, **kw):
        self.__dict__.update(kw)


CAST = {
    "MITA": Person(skin="#F0C6A0", skin_shade="#DDA27F", hair="#2B2431", hair_hi="#4D4560",
                   hair_line="#19141E", eye="#5A3A2E", eye_hi="#9A6A4C", style="long",
                   outfit="girl", accent=P.CHAR_COLOUR["MITA"], jaw="girl", glasses=True,
                   arms="folder"),
    "RIKA": Person(skin="#E4AD84", skin_shade="#C98E67", hair="#4C2F22", hair_hi="#76503B",
                   hair_line="#2C1A12", eye="#8A4B25", eye_hi="#C98A4E", style="ponytail",
                   outfit="girl_sport", accent=P.CHAR_COLOUR["RIKA"], jaw="girl",
                   arms="hip"),
    "AGNES": Person(skin="#F3CDA8", skin_shade="#E0AA86", hair="#71452F", hair_hi="#9C6B4D",
                    hair_line="#472919", eye="#6A4030", eye_hi="#A8765A", style="bun",
                    outfit="girl_apron", accent=P.CHAR_COLOUR["AGNES"], jaw="girl",
                    arms="clasp"),
    "LENA": Person(skin="#F5D5B8", skin_shade="#E2B394", hair="#3B2F4E", hair_hi="#615079",
                   hair_line="#211A2C", eye="#5C4C86", eye_hi="#9B88C8", style="bob",
                   outfit="girl_hoodie", accent=P.CHAR_COLOUR["LENA"], jaw="girl",
                   arms="down"),
    "SOHIB": Person(skin="#EBBB92", skin_shade="#D59C74", hair="#2F2420", hair_hi="#4E3B33",
                    hair_line="#1B1411", eye="#4A2F25", eye_hi="#8A6048", style="cap",
                    outfit="hoodie", accent=P.CHAR_COLOUR["SOHIB"], jaw="soft",
                    arms="pocket"),
    "KEPSEK": Person(skin="#E6B58E", skin_shade="#CD9670", hair="#BDB6AE", hair_hi="#DAD4CD",
                     hair_line="#7E776F", eye="#3E2A22", eye_hi="#7A5848", style="lowbun",
                     outfit="batik", accent=P.CHAR_COLOUR["KEPSEK"], jaw="soft",
                     arms="down_wide", adult=True),
    "GURU": Person(skin="#EDC09A", skin_shade="#D6A07A", hair="#2A2020", hair_hi="#463634",
                   hair_line="#160F0F", eye="#4B2F24", eye_hi="#8D6450", style="hijab",
                   outfit="khaki", accent=P.CHAR_COLOUR["GURU"], jaw="girl", arms="book",
                   adult=True),
    "IBU": Person(skin="#EDBF98", skin_shade="#D69F78", hair="#2E2523", hair_hi="#4F403C",
                  hair_line="#181110", eye="#4E3226", eye_hi="#8E6652", style="lowbun",
                  outfit="blouse", accent=P.CHAR_COLOUR["IBU"], jaw="soft", arms="clasp",
                  adult=True),
}

GIRLS = ("MITA", "RIKA", "AGNES", "LENA")
GIRL_FACES = ("NORMAL", "HAPPY", "SAD", "ANGRY", "BLUSH", "SURPRISED")
ADULT_FACES = {"KEPSEK": ("NORMAL", "HAPPY", "ANGRY"), "GURU": ("NORMAL", "HAPPY"),
               "IBU": ("NORMAL", "HAPPY")}


# --------------------------------------------------------------------------------------------
# geometry helpers

def _unit(a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    n = math.hypot(dx, dy) or 1.0
    return dx / n, dy / n


def _pt(p):
    return f"{fmt(float(p[0]))},{fmt(float(p[1]))}"


def limb(points, width, fill, outline=P.INK, ow=LINE_W):
    """A rounded limb along a polyline, outlined."""
    return "\n".join([
        polyline(points, outline, width + 2 * ow),
        polyline(points, fill, width),
    ])


def sleeve(s, e, length, w_top, w_end, fill, outline=P.INK, shade=None):
    """A sleeve tube from the shoulder point s along the upper arm towards e."""
    ux, uy = _unit(s, e)
    nx, ny = -uy, ux
    p = (s[0] + ux * length, s[1] + uy * length)
    a = (s[0] + nx * w_top, s[1] + ny * w_top)
    b = (p[0] + nx * w_end, p[1] + ny * w_end)
    c = (p[0] - nx * w_end, p[1] - ny * w_end)
    d = (s[0] - nx * w_top, s[1] - ny * w_top)
    k = w_top * 1.25
    c1 = (d[0] - ux * k, d[1] - uy * k)
    c2 = (a[0] - ux * k, a[1] - uy * k)
    dd = f"M {_pt(a)} L {_pt(b)} L {_pt(c)} L {_pt(d)} C {_pt(c1)} {_pt(c2)} {_pt(a)} Z"
    out = [path(dd, fill, outline, LINE_W)]
    if shade:
        # a flat shade strip along the inner side of the sleeve
        b2 = (p[0] - nx * w_end * 0.35, p[1] - ny * w_end * 0.35)
        d2 = (s[0] - nx * w_top * 0.45, s[1] - ny * w_top * 0.45)
        out.append(poly([d2, b2, c, d], shade))
        out.append(path(dd, None, outline, LINE_W))
    return "\n".join(out)


def hand(wrist, elbow, skin, shade, size=1.0, outline=P.INK):
    ux, uy = _unit(elbow, wrist)
    cx, cy = wrist[0] + ux * 20 * size, wrist[1] + uy * 20 * size
    ang = math.degrees(math.atan2(uy, ux)) - 90
    return "\n".join([
        ellipse(cx, cy, 23 * size, 30 * size, skin, outline, LINE_W, rot=ang),
        ellipse(cx - uy * 4, cy + ux * 4, 10 * size, 16 * size, shade, rot=ang, opacity=0.5),
    ])


ARM_POSES = {
    # (shoulder, elbow, wrist) for the viewer's left arm and right arm
    "down": (((266, 540), (240, 752), (254, 925)), ((534, 540), (560, 752), (546, 925))),
    "down_wide": (((252, 548), (226, 760), (236, 935)), ((548, 548), (574, 760), (564, 935))),
    "folder": (((266, 540), (250, 742), (352, 742)), ((534, 540), (560, 752), (546, 925))),
    "hip": (((266, 540), (240, 752), (254, 925)), ((534, 540), (620, 690), (546, 800))),
    "clasp": (((266, 540), (262, 748), (372, 836)), ((534, 540), (538, 748), (428, 836))),
    "pocket": (((260, 548), (238, 750), (330, 840)), ((540, 548), (562, 750), (470, 840))),
    "book": (((262, 548), (262, 740), (380, 700)), ((538, 548), (548, 760), (440, 720))),
}


# --------------------------------------------------------------------------------------------
# head

def head_shape_d(jaw):
    if jaw == "man":
        return ("M 268,262 C 266,340 284,404 332,432 Q 400,462 468,432 "
                "C 516,404 534,340 532,262 C 532,180 472,138 400,138 C 328,138 268,180 268,262 Z")
    if jaw == "soft":
        return ("M 270,262 C 270,348 298,410 348,436 Q 400,456 452,436 "
                "C 502,410 530,348 530,262 C 530,180 470,138 400,138 C 330,138 270,180 270,262 Z")
    return ("M 272,262 C 272,350 302,408 352,434 Q 400,454 448,434 "
            "C 498,408 528,350 528,262 C 528,180 470,138 400,138 C 330,138 272,180 272,262 Z")


def neck(p):
    return "\n".join([
        path("M 370,400 L 368,492 Q 400,510 432,492 L 430,400 Z", p.skin, P.INK, LINE_W),
        path("M 370,424 Q 400,470 430,424 L 430,462 Q 400,488 370,462 Z", p.skin_shade),
    ])


def ears(p):
    one = "\n".join([
        ellipse(272, 336, 20, 30, p.skin, P.INK, LINE_W),
        path("M 268,322 Q 258,336 270,352", None, p.skin_shade, 4),
    ])
    from svg import mirror_x
    return one + "\n" + mirror_x(one, 400)


def head(doc, p, front_hair):
    """Ears, head skin and the flat shadow that the bangs cast on the forehead."""
    d = head_shape_d(p.jaw)
    out = [ears(p)] if p.style != "hijab" else []
    out.append(path(d, p.skin, P.INK, LINE_W))
    if front_hair:
        casters = [p.hair]
        if p.style == "cap":
            casters.append(mix(P.CHAR_COLOUR["SOHIB"], "#7A4E2A", 0.35))
        ds = []
        for m in re.finditer(r'<path d="([^"]+)" fill="([^"]+)"', front_hair):
            if m.group(2) in casters:
                ds.append(m.group(1))
        if ds:
            clip = doc.clip(f'<path d="{d}"/>')
            out.append(group([path(x, p.skin_shade) for x in ds], transform="translate(0 14)",
                             clip=clip))
    return "\n".join(out)


# --------------------------------------------------------------------------------------------
# hair styles: (back, front)

def hair_highlight(p, y=178, span=(300, 500)):
    a, b = span
    m = (a + b) / 2
    return path(f"M {a},{y + 18} Q {m},{y - 22} {b},{y + 18} L {b - 12},{y + 28} "
                f"Q {m + 40},{y + 2} {m + 16},{y + 14} L {m},{y + 4} L {m - 16},{y + 16} "
                f"Q {m - 40},{y + 4} {a + 12},{y + 28} Z", p.hair_hi, opacity=0.9)


def bangs_d(top, edge, hook=0.35):
    """Bangs: `top` is the outer contour (an SVG path start that ends at the right edge point),
    `edge` the lower edge from right to left as alternating notch and tip points. Each strand
    is drawn with curved sides so the tips read as soft locks of hair."""
    d = [top]
    prev = None
    for i, (x, y) in enumerate(edge):
        if prev is None:
            d.append(f"L {x},{y}")
        else:
            px, py = prev
            if y > py:   # going down into a tip: full curve on the outer side
                c1 = (px - (px - x) * 0.05, py + (y - py) * 0.55)
                c2 = (x + (px - x) * hook, y - (y - py) * 0.12)
            else:        # going back up to a notch
                c1 = (px - (px - x) * 0.18, py - (py - y) * 0.2)
                c2 = (x + (px - x) * 0.05, y + (py - y) * 0.55)
            d.append(f"C {fmt(c1[0])},{fmt(c1[1])} {fmt(c2[0])},{fmt(c2[1])} {x},{y}")
        prev = (x, y)
    d.append("Z")
    return " ".join(d)


def strand_lines(p, pts):
    return "\n".join(path(f"M {a[0]},{a[1]} Q {c[0]},{c[1]} {b[0]},{b[1]}", None, p.hair_line, 3, opacity=0.6)
                     for a, c, b in pts)


def hair(p):
    s = p.style
    hl = p.hair_line
    if s == "long":
        back = path("M 400,116 C 296,116 246,190 246,300 L 238,620 C 234,760 246,860 258,930 "
                    "L 330,912 L 400,934 L 470,912 L 542,930 C 554,860 566,760 562,620 "
                    "L 554,300 C 554,190 504,116 400,116 Z", p.hair, hl, LINE_W)
        front = "\n".join([
            # neat straight bangs, combed into soft even locks
            path(bangs_d("M 258,318 C 250,196 316,120 400,118 C 484,120 550,196 542,318",
                         [(530, 316), (522, 262), (512, 232), (500, 266), (482, 234), (464, 270),
                          (446, 236), (426, 268), (410, 238), (392, 240), (374, 268), (354, 236),
                          (336, 270), (318, 234), (300, 266), (288, 240), (276, 300)]),
                 p.hair, hl, LINE_W),
            strand_lines(p, [((350, 150), (340, 200), (336, 252)), ((450, 150), (460, 200), (464, 252)),
                             ((400, 140), (402, 190), (400, 230))]),
            # side locks falling in front of the shoulders
            path("M 258,300 C 248,400 246,520 258,640 L 276,610 L 288,650 "
                 "C 300,540 298,420 290,320 Z", p.hair, hl, LINE_W),
            path("M 542,300 C 552,400 554,520 542,640 L 524,610 L 512,650 "
                 "C 500,540 502,420 510,320 Z", p.hair, hl, LINE_W),
            hair_highlight(p, 176),
            # a teal hair clip
            rect(476, 200, 42, 12, p.accent, rx=6, stroke=P.INK, sw=3,
                 extra='transform="rotate(-28 497 206)"'),
        ])
        return back, front
    if s == "ponytail":
        back = "\n".join([
            # the high ponytail swinging out behind the head
            path("M 470,170 C 570,120 660,170 650,270 C 644,340 612,400 600,470 "
                 "C 592,420 596,380 586,340 C 570,400 560,430 548,460 C 556,390 560,320 540,260 Z",
                 p.hair, hl, LINE_W),
            path("M 252,300 C 252,200 318,124 400,124 C 482,124 548,200 548,300 "
                 "L 540,390 L 260,390 Z", p.hair, hl, LINE_W),
        ])
        front = "\n".join([
            # short sporty bangs swept to one side
            path("M 256,330 C 246,200 316,118 404,118 C 490,120 552,190 546,320 "
                 "L 534,300 C 532,270 524,250 514,236 L 508,272 C 488,240 460,222 432,214 "
                 "L 438,256 C 412,232 382,222 354,224 L 362,266 C 338,246 316,242 300,248 "
                 "L 290,300 C 282,286 278,300 276,330 Z", p.hair, hl, LINE_W),
            path("M 258,300 C 252,360 256,410 268,448 L 282,420 L 290,440 C 292,390 290,340 286,310 Z",
                 p.hair, hl, LINE_W),
            path("M 542,300 C 548,360 544,410 532,448 L 518,420 L 510,440 C 508,390 510,340 514,310 Z",
                 p.hair, hl, LINE_W),
            hair_highlight(p, 170),
            # coral hair tie at the root of the ponytail
            ellipse(520, 176, 16, 22, p.accent, P.INK, 3, rot=30),
        ])
        return back, front
    if s == "bun":
        back = "\n".join([
            circle(400, 112, 58, p.hair, hl, LINE_W),
            path("M 370,80 Q 400,96 430,80", None, p.hair_hi, 5),
            path("M 254,300 C 252,200 318,128 400,128 C 482,128 548,200 546,300 "
                 "L 536,400 L 264,400 Z", p.hair, hl, LINE_W),
        ])
        front = "\n".join([
            # soft side-swept bangs
            path("M 256,320 C 250,200 318,126 402,126 C 486,128 552,196 544,320 "
                 "L 532,306 C 528,270 516,244 500,230 C 470,252 430,264 386,268 "
                 "L 398,240 C 360,262 320,282 290,292 C 282,300 278,310 276,322 Z",
                 p.hair, hl, LINE_W),
            # loose wisps framing the face
            path("M 262,300 C 254,370 258,430 276,480 C 280,450 286,430 292,420 "
                 "C 290,380 290,340 290,306 Z", p.hair, hl, LINE_W),
            path("M 538,300 C 546,370 542,430 524,480 C 520,450 514,430 508,420 "
                 "C 510,380 510,340 510,306 Z", p.hair, hl, LINE_W),
            hair_highlight(p, 176),
            # a small peach flower pin
            circle(506, 214, 11, P.PEACH, P.INK, 3),
            circle(506, 214, 4, p.accent),
        ])
        return back, front
    if s == "bob":
        back = path("M 400,112 C 292,112 236,186 238,300 C 236,360 240,420 250,470 "
                    "L 272,452 L 290,486 L 314,450 L 340,470 L 460,470 L 486,450 L 510,486 "
                    "L 528,452 L 550,470 C 560,420 564,360 562,300 C 564,186 508,112 400,112 Z",
                    p.hair, hl, LINE_W)
        front = "\n".join([
            # messy, uneven bangs and one stubborn strand sticking up
            path("M 392,120 C 380,84 392,64 420,58 C 404,76 404,96 418,118 Z",
                 p.hair, hl, LINE_W),
            path(bangs_d("M 248,330 C 238,196 310,116 400,114 C 490,116 562,196 552,330",
                         [(542, 318), (532, 270), (518, 236), (508, 280), (490, 226), (472, 268),
                          (452, 222), (428, 272), (414, 236), (392, 276), (376, 226), (352, 266),
                          (338, 232), (316, 278), (304, 240), (284, 290), (272, 270), (262, 326)],
                         hook=0.5),
                 p.hair, hl, LINE_W),
            strand_lines(p, [((330, 170), (320, 220), (318, 262)), ((470, 170), (480, 220), (486, 256)),
                             ((410, 150), (400, 200), (392, 250))]),
            path("M 250,300 C 240,370 244,430 258,476 L 274,444 L 292,470 C 296,420 294,360 288,310 Z",
                 p.hair, hl, LINE_W),
            path("M 550,300 C 560,370 556,430 542,476 L 526,444 L 508,470 C 504,420 506,360 512,310 Z",
                 p.hair, hl, LINE_W),
            hair_highlight(p, 172),
        ])
        return back, front
    if s == "cap":
        back = path("M 262,300 C 258,380 270,420 284,440 L 516,440 C 530,420 542,380 538,300 Z",
                    p.hair, hl, LINE_W)
        cap = P.CHAR_COLOUR["SOHIB"]
        cap_dark = mix(cap, "#7A4E2A", 0.35)
        front = "\n".join([
            # tufts of hair peeking out under the cap
            path("M 262,260 L 258,330 L 276,306 L 284,336 L 298,296 L 306,250 Z", p.hair, hl, LINE_W),
            path("M 538,260 L 542,330 L 524,306 L 516,336 L 502,296 L 494,250 Z", p.hair, hl, LINE_W),
            path("M 300,262 L 318,300 L 334,266 L 352,296 L 368,262 L 300,250 Z", p.hair, hl, LINE_W),
            # the cap: crown, panel seams, button and the brim facing forward
            path("M 256,262 C 250,170 318,112 400,112 C 482,112 550,170 544,262 Z",
                 cap, P.INK, LINE_W),
            path("M 400,112 C 380,160 376,210 378,262", None, cap_dark, 4),
            path("M 400,112 C 420,160 424,210 422,262", None, cap_dark, 4),
            circle(400, 114, 9, cap_dark, P.INK, 3),
            path("M 300,170 Q 330,140 372,130", None, mix(cap, "#FFFFFF", 0.4), 8),
            path("M 244,262 C 290,244 510,244 556,262 C 580,272 584,290 560,292 "
                 "C 480,276 320,276 240,292 C 216,290 220,272 244,262 Z",
                 cap_dark, P.INK, LINE_W),
            # a small teal patch on the crown, no lettering
            circle(452, 196, 20, P.TEAL, P.INK, 3),
            path("M 442,198 L 450,206 L 464,188", None, P.WHITE, 4),
        ])
        return back, front
    if s == "grey":
        back = path("M 270,300 C 266,200 320,140 400,138 C 480,140 534,200 530,300 "
                    "L 520,360 L 280,360 Z", p.hair, hl, LINE_W)
        front = "\n".join([
            # neatly combed grey hair with a side parting and a receding forehead
            path("M 266,320 C 256,210 310,132 400,130 C 492,132 548,210 534,320 "
                 "L 522,300 C 520,250 500,214 470,198 C 430,192 380,196 340,212 "
                 "C 300,230 284,270 280,320 Z", p.hair, hl, LINE_W),
            path("M 336,214 C 360,180 420,166 470,196", None, p.hair_line, 3),
            path("M 300,250 Q 330,200 380,186", None, p.hair_hi, 8),
        ])
        return back, front
    if s == "hijab":
        hij = P.TEAL
        hij_dark = P.TEAL_DARK
        back = path("M 400,110 C 280,110 226,200 228,310 C 230,420 250,480 230,560 "
                    "C 300,610 500,610 570,560 C 550,480 570,420 572,310 "
                    "C 574,200 520,110 400,110 Z", hij, P.INK, LINE_W)
        front = "\n".join([
            # the hijab frames the face and covers the hair; an inner cap shows at the brow
            path("M 400,130 C 318,132 266,196 266,290 C 264,360 280,420 318,458 "
                 "C 300,470 280,500 262,540 C 340,580 460,580 538,540 "
                 "C 520,500 500,470 482,458 C 520,420 536,360 534,290 "
                 "C 534,196 482,132 400,130 Z M 400,186 C 338,188 292,230 292,300 "
                 "C 292,380 330,440 400,446 C 470,440 508,380 508,300 "
                 "C 508,230 462,188 400,186 Z", hij, P.INK, LINE_W,
                 extra='fill-rule="evenodd"'),
            path("M 296,262 C 310,212 350,190 400,188 C 450,190 490,212 504,262 "
                 "C 470,236 440,228 400,228 C 360,228 330,236 296,262 Z", hij_dark),
            path("M 330,150 Q 380,130 440,140", None, mix(hij, "#FFFFFF", 0.35), 8),
            path("M 300,470 Q 400,520 500,470", None, hij_dark, 4),
            circle(510, 470, 8, P.SUN, P.INK, 3),
        ])
        return back, front
    if s == "lowbun":
        back = "\n".join([
            ellipse(400, 436, 70, 46, p.hair, hl, LINE_W),
            path("M 256,300 C 252,196 320,126 400,126 C 480,126 548,196 544,300 "
                 "L 536,420 L 264,420 Z", p.hair, hl, LINE_W),
        ])
        front = "\n".join([
            # hair parted in the middle and swept back into a low bun
            path("M 258,330 C 250,204 318,124 400,124 C 482,124 550,204 542,330 "
                 "L 528,320 C 520,260 490,214 440,196 C 420,200 408,210 400,224 "
                 "C 392,210 380,200 360,196 C 310,214 280,260 272,320 Z",
                 p.hair, hl, LINE_W),
            path("M 262,300 C 256,350 260,392 272,420 L 288,396 C 286,360 286,330 288,310 Z",
                 p.hair, hl, LINE_W),
            path("M 538,300 C 544,350 540,392 528,420 L 512,396 C 514,360 514,330 512,310 Z",
                 p.hair, hl, LINE_W),
            hair_highlight(p, 168, (310, 490)),
        ])
        return back, front
    raise ValueError(s)


# --------------------------------------------------------------------------------------------
# outfits

def girl_uniform(p, sport=False):
    out = []
    # legs below the long grey skirt
    out.append(rect(322, 1240, 58, 180, p.skin, stroke=P.INK, sw=LINE_W))
    out.append(rect(420, 1240, 58, 180, p.skin, stroke=P.INK, sw=LINE_W))
    out.append(rect(322, 1240, 58, 40, p.skin_shade))
    out.append(rect(420, 1240, 58, 40, p.skin_shade))
    # skirt with pleats
    out.append(path("M 292,800 L 508,800 C 530,940 556,1110 580,1290 "
                    "Q 400,1316 220,1290 C 244,1110 270,940 292,800 Z",
                    P.SKIRT, P.INK, LINE_W))
    out.append(path("M 292,800 L 330,800 C 316,960 300,1120 290,1300 Q 250,1296 220,1290 "
                    "C 244,1110 270,940 292,800 Z", P.SKIRT_SHADE))
    for x0, x1 in ((350, 326), (400, 400), (450, 474), (492, 536)):
        out.append(path(f"M {x0},830 L {x1},1296", None, P.SKIRT_SHADE, 4))
    out.append(path("M 292,800 L 508,800 C 530,940 556,1110 580,1290 "
                    "Q 400,1316 220,1290 C 244,1110 270,940 292,800 Z",
                    None, P.INK, LINE_W))
    if sport:
        # a coral track jacket tied around the waist
        out.append(path("M 282,800 C 330,860 470,860 520,800 L 528,840 C 470,900 330,900 274,842 Z",
                        p.accent, P.INK, LINE_W))
        out.append(path("M 372,850 C 350,930 330,990 318,1050 L 356,1060 C 370,990 388,930 404,858 Z",
                        p.accent, P.INK, LINE_W))
        out.append(path("M 420,858 C 440,930 452,990 460,1040 L 428,1048 C 420,990 408,930 396,860 Z",
                        mix(p.accent, "#7A3020", 0.25), P.INK, LINE_W))
        out.append(path("M 290,836 C 340,880 460,880 512,834", None, P.WHITE, 6))
    out.append(shirt(p))
    return "\n".join(out)


def shirt(p, pocket=True):
    out = []
    out.append(path("M 400,480 L 370,470 C 330,484 284,494 258,514 C 244,544 248,600 262,652 "
                    "C 272,712 282,770 288,830 L 512,830 C 518,770 528,712 538,652 "
                    "C 552,600 556,544 542,514 C 516,494 470,484 430,470 Z",
                    P.SHIRT, P.INK, LINE_W))
    # flat shades along the sides and under the collar
    out.append(path("M 262,652 C 272,712 282,770 288,830 L 320,830 C 312,760 300,700 290,640 Z",
                    P.SHIRT_SHADE))
    out.append(path("M 538,652 C 528,712 518,770 512,830 L 480,830 C 488,760 500,700 510,640 Z",
                    P.SHIRT_SHADE))
    out.append(path("M 288,812 L 512,812 L 512,830 L 288,830 Z", P.SHIRT_SHADE))
    out.append(path("M 400,480 L 370,470 C 330,484 284,494 258,514 C 244,544 248,600 262,652 "
                    "C 272,712 282,770 288,830 L 512,830 C 518,770 528,712 538,652 "
                    "C 552,600 556,544 542,514 C 516,494 470,484 430,470 Z",
                    None, P.INK, LINE_W))
    # button placket
    out.append(line(400, 540, 400, 828, P.SHIRT_SHADE, 4))
    for y in (600, 680, 760):
        out.append(circle(406, y, 5, P.WHITE, P.SHIRT_SHADE, 2))
    if pocket:
        # breast pocket with the school badge (a plain shield) and a name plate without text
        out.append(path("M 440,590 L 500,590 L 500,650 Q 470,662 440,650 Z", None, P.SHIRT_SHADE, 4))
        out.append(path("M 458,600 L 482,600 L 482,618 Q 470,630 458,618 Z", "#C9A24A", P.INK, 2.5))
        out.append(rect(306, 600, 58, 16, "#3A3A44", rx=3))
    # pointed collar and the grey tie
    out.append(path("M 368,470 L 338,506 L 394,548 L 400,506 Z", P.SHIRT, P.INK, LINE_W))
    out.append(path("M 432,470 L 462,506 L 406,548 L 400,506 Z", P.SHIRT, P.INK, LINE_W))
    out.append(path("M 388,504 L 412,504 L 408,530 L 392,530 Z", P.TIE, P.INK, 3))
    out.append(path("M 392,530 L 408,530 L 418,660 L 400,680 L 382,660 Z", P.TIE, P.INK, 3))
    out.append(path("M 394,540 L 406,540 L 410,600 Z", mix(P.TIE, "#FFFFFF", 0.25)))
    # belt
    out.append(rect(288, 796, 224, 26, "#3C3A42", stroke=P.INK, sw=3))
    out.append(rect(384, 798, 32, 22, "#C9C3B8", rx=3, stroke=P.INK, sw=2.5))
    return "\n".join(out)


def apron(p):
    a = p.accent
    light = P.PEACH
    return "\n".join([
        # a peach waist apron from the cafe, tied over the uniform
        path("M 296,830 L 504,830 C 514,940 526,1060 536,1170 Q 400,1196 264,1170 "
             "C 274,1060 286,940 296,830 Z", light, P.INK, LINE_W),
        path("M 296,830 L 330,830 C 318,960 306,1080 298,1178 Q 276,1174 264,1170 "
             "C 274,1060 286,940 296,830 Z", P.PEACH_DARK),
        path("M 296,830 L 504,830 C 514,940 526,1060 536,1170 Q 400,1196 264,1170 "
             "C 274,1060 286,940 296,830 Z", None, P.INK, LINE_W),
        rect(284, 812, 232, 26, a, rx=6, stroke=P.INK, sw=3),
        path("M 506,826 C 540,840 556,880 548,920 L 528,912 C 532,880 524,856 506,842 Z",
             a, P.INK, 3),
        path("M 506,826 C 546,820 574,846 578,880 L 558,884 C 552,858 532,842 506,840 Z",
             a, P.INK, 3),
        # pocket with a little coffee cup emblem stitched on
        path("M 350,930 L 450,930 L 446,1000 Q 400,1012 354,1000 Z", None, P.PEACH_DARK, 4),
        path("M 384,952 L 416,952 L 412,980 Q 400,986 388,980 Z", a),
        path("M 416,958 Q 428,962 414,974", None, a, 4),
        path("M 396,944 Q 392,936 398,930", None, a, 3),
    ])


def hoodie_open(p):
    a = p.accent
    dark = mix(a, "#2A1E40", 0.3)
    out = [girl_uniform(p)]
    # the violet hoodie worn open over the shirt, hood bunched behind the neck
    out.append(path("M 330,470 C 300,440 500,440 470,470 C 520,480 540,500 548,520 "
                    "L 252,520 C 260,500 280,480 330,470 Z", a, P.INK, LINE_W))
    out.append(path("M 372,472 C 330,486 284,494 254,514 C 236,560 244,640 258,700 "
                    "C 268,770 272,840 270,890 L 340,900 C 338,820 342,720 352,620 "
                    "C 360,560 370,520 386,494 Z", a, P.INK, LINE_W))
    out.append(path("M 428,472 C 470,486 516,494 546,514 C 564,560 556,640 542,700 "
                    "C 532,770 528,840 530,890 L 460,900 C 462,820 458,720 448,620 "
                    "C 440,560 430,520 414,494 Z", a, P.INK, LINE_W))
    out.append(path("M 258,700 C 268,770 272,840 270,890 L 296,893 C 294,820 292,760 286,700 Z", dark))
    out.append(path("M 542,700 C 532,770 528,840 530,890 L 504,893 C 506,820 508,760 514,700 Z", dark))
    out.append(path("M 270,870 L 340,880 L 340,900 L 270,890 Z", dark))
    out.append(path("M 530,870 L 460,880 L 460,900 L 530,890 Z", dark))
    # drawstrings
    out.append(path("M 372,500 C 366,560 362,600 362,640", None, P.WHITE, 5))
    out.append(path("M 428,500 C 434,560 438,600 438,640", None, P.WHITE, 5))
    out.append(circle(362, 646, 6, P.WHITE, P.INK, 2))
    out.append(circle(438, 646, 6, P.WHITE, P.INK, 2))
    return "\n".join(out)


def headphones_band(p):
    # the band runs behind the neck; only its ends show beside it
    return path("M 322,512 C 316,450 484,450 478,512", None, "#3A3346", 14)


def headphones(p):
    a = p.accent
    out = []
    for cx, rot in ((326, -18), (474, 18)):
        # ear cups resting on the collarbones, seen a little from above
        out.append(ellipse(cx, 512, 36, 26, "#3A3346", P.INK, LINE_W, rot=rot))
        out.append(ellipse(cx, 506, 26, 16, a, P.INK, 2.5, rot=rot))
        out.append(ellipse(cx - 6, 502, 8, 4, P.WHITE, opacity=0.6, rot=rot))
    return "\n".join(out)


def hoodie_closed(p):
    h = P.TEAL
    h_dark = P.TEAL_DARK
    out = []
    # grey trousers of the uniform
    out.append(path("M 300,930 L 398,930 L 394,1420 L 306,1420 Z", P.SKIRT, P.INK, LINE_W))
    out.append(path("M 402,930 L 500,930 L 494,1420 L 406,1420 Z", P.SKIRT, P.INK, LINE_W))
    out.append(path("M 300,930 L 330,930 L 332,1420 L 306,1420 Z", P.SKIRT_SHADE))
    out.append(path("M 402,930 L 430,930 L 430,1420 L 406,1420 Z", P.SKIRT_SHADE))
    out.append(path("M 400,480 C 340,484 276,496 250,520 C 232,580 240,700 250,800 "
                    "C 256,870 262,920 266,960 Q 400,986 534,960 C 538,920 544,870 550,800 "
                    "C 560,700 568,580 550,520 C 524,496 460,484 400,480 Z", h, P.INK, LINE_W))
    out.append(path("M 250,800 C 256,870 262,920 266,960 Q 300,968 320,970 "
                    "C 300,900 290,820 284,720 Z", h_dark))
    out.append(path("M 550,800 C 544,870 538,920 534,960 Q 500,968 480,970 "
                    "C 500,900 510,820 516,720 Z", h_dark))
    out.append(path("M 266,930 Q 400,956 534,930 L 534,960 Q 400,986 266,960 Z", h_dark))
    out.append(path("M 400,480 C 340,484 276,496 250,520 C 232,580 240,700 250,800 "
                    "C 256,870 262,920 266,960 Q 400,986 534,960 C 538,920 544,870 550,800 "
                    "C 560,700 568,580 550,520 C 524,496 460,484 400,480 Z", None, P.INK, LINE_W))
    # hood around the neck, strings, front pouch
    out.append(path("M 320,480 C 300,450 500,450 480,480 C 470,530 330,530 320,480 Z",
                    h_dark, P.INK, LINE_W))
    out.append(path("M 344,488 C 360,512 440,512 456,488", None, P.INK, 3))
    out.append(path("M 376,510 L 370,620", None, P.WHITE, 6))
    out.append(path("M 424,510 L 430,620", None, P.WHITE, 6))
    out.append(circle(370, 626, 6, P.WHITE, P.INK, 2))
    out.append(circle(430, 626, 6, P.WHITE, P.INK, 2))
    # a mustard stripe across the chest
    out.append(path("M 246,660 Q 400,690 554,660 L 556,694 Q 400,724 244,694 Z", P.CHAR_COLOUR["SOHIB"],
                    P.INK, 3))
    return "\n".join(out)


def hoodie_pouch():
    h = P.TEAL
    return "\n".join([
        path("M 308,800 L 492,800 L 520,910 Q 400,930 280,910 Z", h, P.INK, LINE_W),
        path("M 308,800 L 340,800 L 322,918 Q 296,914 280,910 Z", P.TEAL_DARK),
        path("M 308,800 L 492,800 L 520,910 Q 400,930 280,910 Z", None, P.INK, LINE_W),
    ])


def batik(p, doc):
    base = p.accent
    dark = mix(base, "#2A160C", 0.35)
    gold = "#E2B25C"
    out = []
    out.append(path("M 290,880 L 510,880 L 514,1420 L 286,1420 Z", "#3E3A40", P.INK, LINE_W))
    out.append(line(400, 900, 400, 1420, "#2C292E", 4))
    shape = ("M 400,482 C 330,486 262,500 236,526 C 220,590 228,700 240,800 "
             "C 246,860 250,900 252,930 L 548,930 C 550,900 554,860 560,800 "
             "C 572,700 580,590 564,526 C 538,500 470,486 400,482 Z")
    out.append(path(shape, base, P.INK, LINE_W))
    # kawung-style batik motif: rings of four petals
    motif = []
    for row, y in enumerate(range(560, 940, 70)):
        for x in range(250 + (35 if row % 2 else 0), 560, 70):
            for dx, dy in ((0, -14), (0, 14), (-14, 0), (14, 0)):
                rx, ry = (8, 13) if dx == 0 else (13, 8)
                motif.append(ellipse(x + dx, y + dy, rx, ry, gold, opacity=0.85))
            motif.append(circle(x, y, 4, dark))
    out.append(group(motif, clip=doc.clip(f'<path d="{shape}"/>')))
    out.append(path("M 240,800 C 246,860 250,900 252,930 L 300,930 C 290,870 282,800 276,700 Z",
                    dark, opacity=0.6))
    out.append(path("M 560,800 C 554,860 550,900 548,930 L 500,930 C 510,870 518,800 524,700 Z",
                    dark, opacity=0.6))
    out.append(path(shape, None, P.INK, LINE_W))
    # open collar and buttons
    out.append(path("M 366,476 L 344,520 L 400,560 L 456,520 L 434,476 Q 400,492 366,476 Z",
                    base, P.INK, LINE_W))
    out.append(path("M 372,486 L 400,552 L 428,486 Q 400,500 372,486 Z", p.skin, P.INK, 3))
    out.append(line(400, 560, 400, 926, dark, 4))
    for y in (620, 710, 800, 890):
        out.append(circle(406, y, 5, gold, P.INK, 2))
    return "\n".join(out), shape


def khaki(p):
    k = "#C8B08A"
    k_dark = "#AD9470"
    out = []
    out.append(path("M 280,860 L 520,860 C 540,1000 560,1200 576,1420 L 224,1420 "
                    "C 240,1200 260,1000 280,860 Z", "#4B4F5C", P.INK, LINE_W))
    out.append(path("M 280,860 L 320,860 C 304,1000 290,1200 280,1420 L 224,1420 "
                    "C 240,1200 260,1000 280,860 Z", "#3E414C"))
    shape = ("M 400,520 C 330,522 270,534 246,556 C 232,620 240,720 250,800 "
             "C 256,850 262,890 266,920 L 534,920 C 538,890 544,850 550,800 "
             "C 560,720 568,620 554,556 C 530,534 470,522 400,520 Z")
    out.append(path(shape, k, P.INK, LINE_W))
    out.append(path("M 250,800 C 256,850 262,890 266,920 L 300,920 C 292,860 284,790 278,720 Z", k_dark))
    out.append(path("M 550,800 C 544,850 538,890 534,920 L 500,920 C 508,860 516,790 522,720 Z", k_dark))
    out.append(path(shape, None, P.INK, LINE_W))
    out.append(rect(438, 640, 66, 50, None, stroke=k_dark, sw=4))
    out.append(rect(298, 640, 66, 16, "#3A3A44", rx=3))
    return "\n".join(out)


def blouse(p, doc):
    b = p.accent
    light = mix(b, "#FFFFFF", 0.55)
    out = []
    out.append(path("M 286,860 L 514,860 C 534,1000 552,1200 566,1420 L 234,1420 "
                    "C 248,1200 266,1000 286,860 Z", "#5C4A55", P.INK, LINE_W))
    shape = ("M 400,486 C 336,490 276,502 250,526 C 236,590 242,700 252,790 "
             "C 258,850 262,890 266,930 Q 400,950 534,930 C 538,890 542,850 548,790 "
             "C 558,700 564,590 550,526 C 524,502 464,490 400,486 Z")
    out.append(path(shape, light, P.INK, LINE_W))
    flowers = []
    for row, y in enumerate(range(560, 960, 64)):
        for x in range(240 + (32 if row % 2 else 0), 570, 64):
            for k in range(5):
                a = math.radians(k * 72)
                flowers.append(circle(x + 8 * math.cos(a), y + 8 * math.sin(a), 5, b, opacity=0.75))
            flowers.append(circle(x, y, 3.5, P.SUN))
    out.append(group(flowers, clip=doc.clip(f'<path d="{shape}"/>')))
    out.append(path("M 252,790 C 258,850 262,890 266,930 L 300,934 C 292,870 286,800 280,720 Z",
                    b, opacity=0.35))
    out.append(path(shape, None, P.INK, LINE_W))
    out.append(path("M 360,486 Q 400,540 440,486", light, P.INK, LINE_W))
    return "\n".join(out), shape


# --------------------------------------------------------------------------------------------
# arms

def arms(p, pose_name=None, pose=None):
    pose = pose or ARM_POSES[pose_name or p.arms]
    no_hand = pose[2] if len(pose) > 2 else ()
    sleeve_col, sleeve_len, long_sleeve = P.SHIRT, 140, False
    if p.outfit == "girl_hoodie":
        sleeve_col, long_sleeve = p.accent, True
    elif p.outfit == "hoodie":
        sleeve_col, long_sleeve = P.TEAL, True
    elif p.outfit == "batik":
        sleeve_col, sleeve_len = p.accent, 170
    elif p.outfit == "khaki":
        sleeve_col, long_sleeve = "#C8B08A", True
    elif p.outfit == "blouse":
        sleeve_col, sleeve_len = mix(p.accent, "#FFFFFF", 0.55), 150
    out = []
    for side, pts in enumerate(pose[:2]):
        s, e, w = pts
        if long_sleeve:
            out.append(limb([s, e, w], 56, sleeve_col))
            ux, uy = _unit(e, w)
            cuff_a = (w[0] - ux * 18, w[1] - uy * 18)
            out.append(limb([cuff_a, w], 50, mix(sleeve_col, "#000000", 0.12)))
        else:
            out.append(limb([s, e, w], 50, p.skin))
            out.append(sleeve(s, e, sleeve_len, 40, 38, sleeve_col, shade=P.SHIRT_SHADE
                              if sleeve_col == P.SHIRT else mix(sleeve_col, "#000000", 0.15)))
        if p.outfit == "girl_sport" and side == 0:
            ux, uy = _unit(e, w)
            a = (w[0] - ux * 30, w[1] - uy * 30)
            out.append(limb([a, (w[0] - ux * 6, w[1] - uy * 6)], 52, p.accent))
        hidden = side in no_hand or (p.arms == "pocket" and pose_name is None and pose is None)
        if not hidden:
            out.append(hand(w, e, p.skin, p.skin_shade, 1.1))
    return "\n".join(out)


def folder(p):
    # Mita's teal folder held against her side
    return "\n".join([
        path("M 300,640 L 420,630 L 430,800 L 310,812 Z", p.accent, P.INK, LINE_W),
        path("M 312,650 L 412,642 L 420,790 L 320,800 Z", mix(p.accent, "#FFFFFF", 0.2)),
        rect(344, 640, 40, 14, "#C9C3B8", rx=3, stroke=P.INK, sw=2.5),
    ])


def book(p):
    return "\n".join([
        path("M 330,640 L 470,624 L 478,760 L 338,776 Z", P.CORAL, P.INK, LINE_W),
        path("M 338,648 L 350,646 L 358,768 L 346,770 Z", P.CORAL_DARK),
        path("M 380,670 L 450,662", None, P.CREAM, 6),
    ])


# --------------------------------------------------------------------------------------------
# faces

FACE_INK = "#3A2220"
MOUTH_DARK = "#9A3B3E"
TONGUE = "#E77C7E"
BLUSH = "#F3948A"
TEAR = "#9AD6EA"


def _eye_white_d(cx, cy, s, lid_in, lid_out, scale):
    def X(dx):
        return cx + s * dx * scale

    def Y(dy):
        return cy + dy * scale
    ti, to = -30 + lid_in, -32 + lid_out
    return (f"M {fmt(X(-25))},{fmt(Y(0))} C {fmt(X(-24))},{fmt(Y(ti))} {fmt(X(14))},{fmt(Y(to - 2))} "
            f"{fmt(X(28))},{fmt(Y(to + 16))} C {fmt(X(31))},{fmt(Y(8))} {fmt(X(20))},{fmt(Y(30))} "
            f"{fmt(X(0))},{fmt(Y(30))} C {fmt(X(-16))},{fmt(Y(30))} {fmt(X(-26))},{fmt(Y(14))} "
            f"{fmt(X(-25))},{fmt(Y(0))} Z")


def _lash_d(cx, cy, s, lid_in, lid_out, scale, flick=True):
    def X(dx):
        return cx + s * dx * scale

    def Y(dy):
        return cy + dy * scale
    ti, to = -30 + lid_in, -32 + lid_out
    fl = (f"L {fmt(X(38))},{fmt(Y(to + 18))} L {fmt(X(29))},{fmt(Y(to + 23))} " if flick
          else f"L {fmt(X(30))},{fmt(Y(to + 22))} ")
    return (f"M {fmt(X(-27))},{fmt(Y(2))} C {fmt(X(-26))},{fmt(Y(ti - 6))} {fmt(X(14))},{fmt(Y(to - 9))} "
            f"{fmt(X(30))},{fmt(Y(to + 14))} {fmt(fl)}"
            f"C {fmt(X(14))},{fmt(Y(to + 4))} {fmt(X(-20))},{fmt(Y(ti + 2))} {fmt(X(-22))},{fmt(Y(2))} Z")


def eye_open(doc, p, cx, cy, s, lid_in=0, lid_out=0, look=(0, 0), iris_k=1.0, scale=1.0,
             lash=FACE_INK):
    white_d = _eye_white_d(cx, cy, s, lid_in, lid_out, scale)
    clip = doc.clip(f'<path d="{white_d}"/>')
    lx, ly = look
    ic = (cx + lx * scale, cy + (5 + ly) * scale)
    rx, ry = 19 * iris_k * scale, 25 * iris_k * scale
    iris = [
        ellipse(ic[0], ic[1], rx, ry, p.eye),
        ellipse(ic[0], ic[1] - 3 * scale, rx * 0.52, ry * 0.55, mix(p.eye, "#120808", 0.55)),
        ellipse(ic[0], ic[1] + ry * 0.55, rx * 0.75, ry * 0.38, p.eye_hi, opacity=0.85),
        path(f"M {fmt(cx - 30 * scale)},{fmt(cy - 40 * scale)} L {fmt(cx + 30 * scale)},{fmt(cy - 40 * scale)} "
             f"L {fmt(cx + 30 * scale)},{fmt(cy - 14 * scale + lid_out * scale)} "
             f"Q {fmt(cx)},{fmt(cy - 2 * scale)} {fmt(cx - 30 * scale)},{fmt(cy - 14 * scale + lid_in * scale)} Z",
             "#7A5A6A", opacity=0.18),
        circle(ic[0] - 7 * scale * iris_k, ic[1] - 10 * scale * iris_k, 7 * scale * max(iris_k, 0.7), P.WHITE),
        circle(ic[0] + 7 * scale * iris_k, ic[1] + 12 * scale * iris_k, 3.5 * scale, P.WHITE),
    ]
    return "\n".join([
        path(white_d, P.WHITE),
        group(iris, clip=clip),
        path(white_d, None, mix(lash, p.skin, 0.4), 2.5),
        path(_lash_d(cx, cy, s, lid_in, lid_out, scale, flick=not getattr(p, "adult", False)), lash),
        path(f"M {fmt(cx + s * 10 * scale)},{fmt(cy + 31 * scale)} Q {fmt(cx + s * 20 * scale)},"
             f"{fmt(cy + 28 * scale)} {fmt(cx + s * 25 * scale)},{fmt(cy + 18 * scale)}", None, lash, 3),
    ])


def eye_closed_happy(cx, cy, scale=1.0, lash=FACE_INK):
    return path(f"M {fmt(cx - 26 * scale)},{fmt(cy + 8 * scale)} Q {fmt(cx)},{fmt(cy - 24 * scale)} "
                f"{fmt(cx + 26 * scale)},{fmt(cy + 8 * scale)}", None, lash, 7 * max(scale, 0.8))


def eye_closed_calm(cx, cy, scale=1.0, lash=FACE_INK):
    return path(f"M {fmt(cx - 24 * scale)},{fmt(cy)} Q {fmt(cx)},{fmt(cy + 14 * scale)} "
                f"{fmt(cx + 24 * scale)},{fmt(cy)}", None, lash, 6 * max(scale, 0.8))


def brow(cx, cy, s, inner, outer, arch=8, col=FACE_INK, w=6):
    a = (cx - s * 22, cy + inner)
    b = (cx + s * 28, cy + outer)
    m = (cx + s * 4, min(a[1], b[1]) - arch)
    return path(f"M {_pt(a)} Q {_pt(m)} {_pt(b)}", None, col, w)


def mouth(kind):
    x, y = MOUTH
    if kind == "smile":
        return path(f"M {x - 15},{y - 2} Q {x},{y + 10} {x + 15},{y - 2}", None, MOUTH_DARK, 4.5)
    if kind == "soft":
        return path(f"M {x - 11},{y} Q {x},{y + 6} {x + 11},{y}", None, MOUTH_DARK, 4)
    if kind == "open_smile":
        d = f"M {x - 24},{y - 6} Q {x},{y - 2} {x + 24},{y - 6} Q {x + 20},{y + 24} {x},{y + 26} Q {x - 20},{y + 24} {x - 24},{y - 6} Z"
        return "\n".join([
            path(d, MOUTH_DARK, FACE_INK, 3),
            path(f"M {x - 12},{y + 18} Q {x},{y + 8} {x + 12},{y + 18} Q {x},{y + 26} {x - 12},{y + 18} Z", TONGUE),
            path(f"M {x - 20},{y - 3} Q {x},{y + 1} {x + 20},{y - 3} L {x + 18},{y + 3} Q {x},{y + 7} {x - 18},{y + 3} Z", P.WHITE),
        ])
    if kind == "frown":
        return path(f"M {x - 14},{y + 6} Q {x},{y - 4} {x + 14},{y + 6}", None, MOUTH_DARK, 4.5)
    if kind == "angry":
        d = f"M {x - 18},{y + 8} Q {x},{y - 8} {x + 18},{y + 8} Q {x},{y + 4} {x - 18},{y + 8} Z"
        return "\n".join([
            path(d, MOUTH_DARK, FACE_INK, 3),
            path(f"M {x - 12},{y + 1} Q {x},{y - 5} {x + 12},{y + 1}", None, P.WHITE, 3),
        ])
    if kind == "o":
        return "\n".join([
            ellipse(x, y + 6, 10, 13, MOUTH_DARK, FACE_INK, 3),
            ellipse(x, y + 12, 6, 5, TONGUE),
        ])
    if kind == "wavy":
        return path(f"M {x - 14},{y + 2} Q {x - 7},{y - 4} {x},{y + 2} Q {x + 7},{y + 8} {x + 14},{y + 2}",
                    None, MOUTH_DARK, 4)
    if kind == "grin":
        d = f"M {x - 30},{y - 8} Q {x},{y - 2} {x + 30},{y - 8} Q {x + 24},{y + 26} {x},{y + 28} Q {x - 24},{y + 26} {x - 30},{y - 8} Z"
        return "\n".join([
            path(d, MOUTH_DARK, FACE_INK, 3),
            path(f"M {x - 14},{y + 20} Q {x},{y + 10} {x + 14},{y + 20} Q {x},{y + 28} {x - 14},{y + 20} Z", TONGUE),
            path(f"M {x - 26},{y - 5} Q {x},{y + 1} {x + 26},{y - 5} L {x + 23},{y + 3} Q {x},{y + 8} {x - 23},{y + 3} Z", P.WHITE),
        ])
    raise ValueError(kind)


def nose(p):
    return path("M 404,356 Q 398,366 406,370", None, p.skin_shade, 3.5)


def cheeks(opacity=0.4, hatch=False):
    out = [ellipse(322, 380, 28, 13, BLUSH, opacity=opacity),
           ellipse(478, 380, 28, 13, BLUSH, opacity=opacity)]
    if hatch:
        for cx in (322, 478):
            for dx in (-14, 0, 14):
                out.append(line(cx + dx - 4, 388, cx + dx + 5, 372, "#E06A66", 3))
    return "\n".join(out)


def tear(x, y):
    return "\n".join([
        path(f"M {x},{y} Q {x + 10},{y + 18} {x},{y + 24} Q {x - 10},{y + 18} {x},{y} Z", TEAR, FACE_INK, 2),
        circle(x - 2, y + 16, 2.5, P.WHITE),
    ])


def sweat(x, y):
    return "\n".join([
        path(f"M {x},{y} Q {x + 14},{y + 24} {x},{y + 32} Q {x - 14},{y + 24} {x},{y} Z", TEAR, FACE_INK, 2.5),
        circle(x - 3, y + 22, 3, P.WHITE),
    ])


def anger_mark(x, y, col=P.CORAL_DARK):
    parts = []
    for ang in (0, 90, 180, 270):
        parts.append(group(path("M 6,-16 Q 6,-6 16,-6", None, col, 6),
                           transform=f"rotate({ang})"))
    return group(parts, transform=f"translate({x} {y})")


def glasses(col="#2E4A50", rect_shape=False):
    out = []
    for cx in (346, 454):
        if rect_shape:
            out.append(rect(cx - 40, 306, 80, 52, P.WHITE, rx=10, stroke=col, sw=5, opacity=None,
                            extra='fill-opacity="0.12"'))
        else:
            out.append(rect(cx - 42, 298, 84, 68, P.WHITE, rx=24, stroke=col, sw=5,
                            extra='fill-opacity="0.12"'))
        out.append(line(cx + 14, 310, cx + 28, 326, P.WHITE, 4, opacity=0.8))
    out.append(path("M 388,326 Q 400,318 412,326", None, col, 5))
    out.append(line(304, 322, 276, 316, col, 5))
    out.append(line(496, 322, 524, 316, col, 5))
    return "\n".join(out)


def girl_face(doc, p, expr):
    L, R = EYE_L, EYE_R
    by = 286   # brow baseline
    hair_ink = mix(p.hair_line, FACE_INK, 0.5)
    out = []
    if expr == "NORMAL":
        out += [cheeks(0.35),
                eye_open(doc, p, *L, -1), eye_open(doc, p, *R, 1),
                nose(p), mouth("smile"),
                brow(L[0], by, -1, 2, 0, col=hair_ink), brow(R[0], by, 1, 2, 0, col=hair_ink)]
    elif expr == "HAPPY":
        out += [cheeks(0.55),
                eye_closed_happy(*L), eye_closed_happy(*R),
                nose(p), mouth("open_smile"),
                brow(L[0], by - 6, -1, 0, 2, arch=10, col=hair_ink),
                brow(R[0], by - 6, 1, 0, 2, arch=10, col=hair_ink)]
    elif expr == "SAD":
        out += [cheeks(0.3),
                eye_open(doc, p, *L, -1, lid_in=2, lid_out=12, look=(0, 5)),
                eye_open(doc, p, *R, 1, lid_in=2, lid_out=12, look=(0, 5)),
                tear(R[0] + 24, R[1] + 26),
                nose(p), mouth("frown"),
                brow(L[0], by, -1, -10, 6, arch=2, col=hair_ink),
                brow(R[0], by, 1, -10, 6, arch=2, col=hair_ink)]
    elif expr == "ANGRY":
        out += [cheeks(0.3),
                eye_open(doc, p, *L, -1, lid_in=16, lid_out=6, iris_k=0.9),
                eye_open(doc, p, *R, 1, lid_in=16, lid_out=6, iris_k=0.9),
                nose(p), mouth("angry"),
                brow(L[0], by + 4, -1, 12, -8, arch=0, col=hair_ink, w=7),
                brow(R[0], by + 4, 1, 12, -8, arch=0, col=hair_ink, w=7),
                anger_mark(534, 196)]
    elif expr == "BLUSH":
        out += [cheeks(0.85, hatch=True),
                eye_open(doc, p, *L, -1, lid_in=9, lid_out=9, look=(-8, 3)),
                eye_open(doc, p, *R, 1, lid_in=9, lid_out=9, look=(-8, 3)),
                nose(p), mouth("wavy"),
                brow(L[0], by, -1, -6, 4, arch=3, col=hair_ink),
                brow(R[0], by, 1, -6, 4, arch=3, col=hair_ink)]
    elif expr == "SURPRISED":
        out += [cheeks(0.3),
                eye_open(doc, p, *L, -1, lid_in=-4, lid_out=-4, iris_k=0.72, scale=1.06),
                eye_open(doc, p, *R, 1, lid_in=-4, lid_out=-4, iris_k=0.72, scale=1.06),
                nose(p), mouth("o"),
                brow(L[0], by - 12, -1, 0, 0, arch=12, col=hair_ink),
                brow(R[0], by - 12, 1, 0, 0, arch=12, col=hair_ink),
                sweat(536, 262)]
    else:
        raise ValueError(expr)
    if getattr(p, "glasses", False):
        # glasses sit in front of the eyes but under the brows
        out.insert(len(out) - (3 if expr in ("ANGRY", "SURPRISED") else 2), glasses())
    return "\n".join(out)


def adult_face(doc, p, expr, name):
    L, R = EYE_L, EYE_R
    sc = 0.8
    hair_ink = mix(p.hair_line, FACE_INK, 0.3)
    out = []
    if name == "KEPSEK":
        brow_col, bw = "#8F887F", 7
    else:
        brow_col, bw = hair_ink, 6
    if expr == "NORMAL":
        out += [cheeks(0.22), eye_open(doc, p, *L, -1, lid_in=6, lid_out=6, scale=sc),
                eye_open(doc, p, *R, 1, lid_in=6, lid_out=6, scale=sc), nose(p),
                mouth("soft" if name != "KEPSEK" else "smile"),
                brow(L[0], 290, -1, 2, 2, arch=6, col=brow_col, w=bw),
                brow(R[0], 290, 1, 2, 2, arch=6, col=brow_col, w=bw)]
    elif expr == "HAPPY":
        out += [cheeks(0.4), eye_closed_happy(*L, scale=sc), eye_closed_happy(*R, scale=sc),
                nose(p), mouth("open_smile"),
                brow(L[0], 284, -1, 0, 2, arch=9, col=brow_col, w=bw),
                brow(R[0], 284, 1, 0, 2, arch=9, col=brow_col, w=bw)]
    elif expr == "ANGRY":
        out += [cheeks(0.2), eye_open(doc, p, *L, -1, lid_in=18, lid_out=8, scale=sc, iris_k=0.85),
                eye_open(doc, p, *R, 1, lid_in=18, lid_out=8, scale=sc, iris_k=0.85), nose(p),
                mouth("angry"),
                brow(L[0], 294, -1, 12, -8, arch=0, col=brow_col, w=bw + 1),
                brow(R[0], 294, 1, 12, -8, arch=0, col=brow_col, w=bw + 1),
                anger_mark(536, 206)]
    # smile lines of a grown-up face
    out.append(path("M 322,348 Q 330,356 342,356", None, p.skin_shade, 3))
    out.append(path("M 478,348 Q 470,356 458,356", None, p.skin_shade, 3))
    if name == "KEPSEK":  # Ibu Kepala Sekolah: grey hair in a low bun, her reading glasses
        out.append(glasses("#6B4A2E", rect_shape=True))
    return "\n".join(out)


def face_markup(doc, name, expr):
    p = CAST[name]
    if name in GIRLS:
        return girl_face(doc, p, expr)
    if name == "SOHIB":
        L, R = EYE_L, EYE_R
        return "\n".join([
            cheeks(0.45),
            eye_open(doc, p, *L, -1, lid_in=4, lid_out=2, iris_k=0.95),
            eye_open(doc, p, *R, 1, lid_in=4, lid_out=2, iris_k=0.95),
            nose(p), mouth("grin"),
            brow(L[0], 296, -1, 0, 0, arch=10, col=FACE_INK, w=8),
            brow(R[0], 296, 1, 0, 0, arch=10, col=FACE_INK, w=8),
            # a plaster on the cheek, the mark of an everyday adventurer
            group([rect(-16, -7, 32, 14, "#F1D2A8", rx=5, stroke=FACE_INK, sw=2.5),
                   circle(-6, 0, 1.6, "#B98E6A"), circle(6, 0, 1.6, "#B98E6A")],
                  transform="translate(486 382) rotate(-20)"),
        ])
    return adult_face(doc, p, expr, name)


# --------------------------------------------------------------------------------------------
# whole figures

def body_markup(doc, name, pose_name=None, pose=None, mid="", front=""):
    """Everything of the base layer of one character except the face features."""
    p = CAST[name]
    hair_back, hair_front = hair(p)
    out = [hair_back]
    arms_behind = False
    o = p.outfit
    if o in ("girl", "girl_sport"):
        out.append(girl_uniform(p, sport=(o == "girl_sport")))
    elif o == "girl_apron":
        out.append(girl_uniform(p))
        out.append(apron(p))
    elif o == "girl_hoodie":
        out.append(hoodie_open(p))
    elif o == "hoodie":
        out.append(hoodie_closed(p))
    elif o == "batik":
        out.append(batik(p, doc)[0])
    elif o == "khaki":
        out.append(khaki(p))
    elif o == "blouse":
        out.append(blouse(p, doc)[0])
    if o == "girl_hoodie":
        out.append(headphones_band(p))
    out.append(neck(p))
    if o == "girl_hoodie":
        out.append(headphones(p))
    shadow_hair = hair_front if p.style not in ("hijab",) else None
    out.append(head(doc, p, shadow_hair))
    out.append(hair_front)
    out.append(mid)
    if not arms_behind:
        out.append(arms(p, pose_name, pose))
    if p.arms == "folder" and pose_name is None and pose is None:
        out.append(folder(p))
    if p.arms == "book" and pose_name is None and pose is None:
        out.append(book(p))
    if p.arms == "pocket" and pose_name is None and pose is None:
        out.append(hoodie_pouch())
    out.append(front)
    return "\n".join(o for o in out if o)


def figure_markup(doc, name, expr="NORMAL", pose_name=None, pose=None, mid="", front=""):
    """Base and face together, in frame coordinates (for story pictures)."""
    parts = [body_markup(doc, name, pose_name, pose, mid, front)]
    if name != "SOHIB":
        parts.append(face_markup(doc, name, expr))
    elif name == "SOHIB":
        parts.append(face_markup(doc, name, "HAPPY"))
    return "\n".join(parts)
