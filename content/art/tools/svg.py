"""Tiny helpers for writing hand-made SVG sources.

Every picture is one self-contained SVG document: gradients and clip paths live in the
document's own <defs>, so rsvg-convert needs nothing but the file itself.
"""

import math


class Doc:
    """One SVG document: collects defs and hands out ids that are unique inside it."""

    def __init__(self, width, height, view_box=None):
        self.width = width
        self.height = height
        self.view_box = view_box or (0, 0, width, height)
        self.defs = []
        self.body = []
        self._next_id = 0

    def new_id(self, stem):
        self._next_id += 1
        return f"{stem}{self._next_id}"

    def add(self, *parts):
        for part in parts:
            if part:
                self.body.append(part)

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, user_space=False):
        """A linear gradient; stops is a list of (offset, colour[, opacity]). Returns url(#id)."""
        gid = self.new_id("g")
        units = ' gradientUnits="userSpaceOnUse"' if user_space else ""
        self.defs.append(
            f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}"{units}>'
            + "".join(_stop(s) for s in stops)
            + "</linearGradient>"
        )
        return f"url(#{gid})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, user_space=False):
        gid = self.new_id("r")
        units = ' gradientUnits="userSpaceOnUse"' if user_space else ""
        self.defs.append(
            f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}"{units}>'
            + "".join(_stop(s) for s in stops)
            + "</radialGradient>"
        )
        return f"url(#{gid})"

    def clip(self, shape):
        """A clip path from raw SVG shape markup. Returns the clip-path attribute value."""
        cid = self.new_id("c")
        self.defs.append(f'<clipPath id="{cid}">{shape}</clipPath>')
        return f"url(#{cid})"

    def text(self):
        vb = " ".join(fmt(v) for v in self.view_box)
        out = [
            '<?xml version="1.0" encoding="UTF-8"?>',
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
            f'viewBox="{vb}">',
        ]
        if self.defs:
            out.append("<defs>")
            out.extend(self.defs)
            out.append("</defs>")
        out.extend(self.body)
        out.append("</svg>")
        return "\n".join(out) + "\n"


def _stop(s):
    off, col = s[0], s[1]
    op = f' stop-opacity="{s[2]}"' if len(s) > 2 else ""
    return f'<stop offset="{off}" stop-color="{col}"{op}/>'


def fmt(v):
    if isinstance(v, float):
        s = f"{v:.1f}"
        return s[:-2] if s.endswith(".0") else s
    return str(v)


def attrs(fill=None, stroke=None, sw=None, opacity=None, extra=""):
    a = []
    a.append(f'fill="{fill}"' if fill else 'fill="none"')
    if stroke:
        a.append(f'stroke="{stroke}"')
        a.append(f'stroke-width="{fmt(sw if sw is not None else 4)}"')
        a.append('stroke-linejoin="round" stroke-linecap="round"')
    if opacity is not None:
        a.append(f'opacity="{opacity}"')
    if extra:
        a.append(extra)
    return " ".join(a)


def path(d, fill=None, stroke=None, sw=None, opacity=None, extra=""):
    return f'<path d="{d}" {attrs(fill, stroke, sw, opacity, extra)}/>'


def rect(x, y, w, h, fill=None, rx=0, stroke=None, sw=None, opacity=None, extra=""):
    r = f' rx="{fmt(rx)}"' if rx else ""
    return (f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}"{r} '
            f'{attrs(fill, stroke, sw, opacity, extra)}/>')


def circle(cx, cy, r, fill=None, stroke=None, sw=None, opacity=None, extra=""):
    return (f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" '
            f'{attrs(fill, stroke, sw, opacity, extra)}/>')


def ellipse(cx, cy, rx, ry, fill=None, stroke=None, sw=None, opacity=None, rot=0, extra=""):
    t = f' transform="rotate({fmt(rot)} {fmt(cx)} {fmt(cy)})"' if rot else ""
    return (f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}"{t} '
            f'{attrs(fill, stroke, sw, opacity, extra)}/>')


def line(x1, y1, x2, y2, stroke, sw=4, opacity=None):
    op = f' opacity="{opacity}"' if opacity is not None else ""
    return (f'<line x1="{fmt(x1)}" y1="{fmt(y1)}" x2="{fmt(x2)}" y2="{fmt(y2)}" stroke="{stroke}" '
            f'stroke-width="{fmt(sw)}" stroke-linecap="round"{op}/>')


def poly(points, fill=None, stroke=None, sw=None, opacity=None, closed=True, extra=""):
    d = "M " + " L ".join(f"{fmt(x)},{fmt(y)}" for x, y in points) + (" Z" if closed else "")
    return path(d, fill, stroke, sw, opacity, extra)


def polyline(points, stroke, sw, opacity=None, cap="round"):
    d = "M " + " L ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)
    op = f' opacity="{opacity}"' if opacity is not None else ""
    return (f'<path d="{d}" fill="none" stroke="{stroke}" stroke-width="{fmt(sw)}" '
            f'stroke-linejoin="round" stroke-linecap="{cap}"{op}/>')


def group(content, transform=None, opacity=None, clip=None, extra=""):
    a = []
    if transform:
        a.append(f'transform="{transform}"')
    if opacity is not None:
        a.append(f'opacity="{opacity}"')
    if clip:
        a.append(f'clip-path="{clip}"')
    if extra:
        a.append(extra)
    if isinstance(content, (list, tuple)):
        content = "\n".join(c for c in content if c)
    return f'<g {" ".join(a)}>\n{content}\n</g>' if a else f"<g>\n{content}\n</g>"


def mirror_x(content, axis):
    """The content mirrored about the vertical line x = axis."""
    return group(content, transform=f"matrix(-1 0 0 1 {fmt(2 * axis)} 0)")


def star(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def lerp(a, b, t):
    return a + (b - a) * t


def mix(c1, c2, t):
    """Blend two #rrggbb colours; t = 0 gives c1."""
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(lerp(x, y, t)):02x}" for x, y in zip(a, b))


class Rng:
    """A small deterministic random source, so regenerated sources stay byte-identical."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF or 1

    def next(self):
        x = self.state
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.state = x
        return x / 0xFFFFFFFF

    def uniform(self, a, b):
        return a + (b - a) * self.next()

    def choice(self, seq):
        return seq[int(self.next() * len(seq)) % len(seq)]
