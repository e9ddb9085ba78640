"""Drawing kit of the characters: outlines (which are also the colliders) and the
flat parts painted on them (faces, patches, stripes), in game units with y up and
the origin at the bottom-left of the body. generate_shapes.py turns each figure
into its picture and its template.

SVG kept to what the game's rasteriser draws: paths, circles, ellipses, solid
fills, top-to-bottom gradients in percentages, opacity; no clip paths, so every
part is drawn inside the outline by construction.
"""
import math

INK = "#2B2B3A"     # eyes, mouths
WHITE = "#FFFFFF"
BLUSH = "#FF8FA3"


# ---------------------------------------------------------------- outlines

def arc(cx, cy, r, a0, a1, n, ry=None):
    """Points on an ellipse arc from angle a0 to a1 (degrees, counter-clockwise), both ends included."""
    ry = r if ry is None else ry
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def rounded_box(w, h, top=0, bottom=8, n=4):
    """A box with rounded corners, counter-clockwise from the bottom edge. The bottom
    stays flat between its corners, so the figure stands."""
    pts = []
    pts += arc(bottom, bottom, bottom, 180, 270, n) if bottom else [(0, 0)]
    pts += arc(w - bottom, bottom, bottom, 270, 360, n) if bottom else [(w, 0)]
    pts += arc(w - top, h - top, top, 0, 90, n) if top else [(w, h)]
    pts += arc(top, h - top, top, 90, 180, n) if top else [(0, h)]
    return dedupe(pts)


def body(w, top_profile, bottom=8, right=(), n=4):
    """Outline of a body w wide whose top is `top_profile` (points from left to right);
    `right` adds points up the right side and is mirrored on the left. The bottom
    corners are rounded by `bottom`."""
    pts = arc(bottom, bottom, bottom, 180, 270, n) + arc(w - bottom, bottom, bottom, 270, 360, n)
    pts += list(right)
    pts += list(reversed(top_profile))
    pts += [(w - x, y) for (x, y) in reversed(right)]
    return dedupe(pts)


def round_ears(w, h, x0, x1, height):
    """A top edge at h with a round ear over [x0, x1] and its mirror image; also the
    two ears' points, for painting them."""
    left = bump(x0, x1, h - 6, height)
    right = bump(w - x1, w - x0, h - 6, height)
    return [(0, h - 4)] + left + [(x1 + 2, h), (w - x1 - 2, h)] + right + [(w, h - 4)], left, right


def bump(x0, x1, base, height, n=6):
    """A rounded bump over [x0, x1] standing on `base`, left to right."""
    cx, r = (x0 + x1) / 2, (x1 - x0) / 2
    return arc(cx, base, r, 180, 0, n, ry=height)


def spikes(x0, x1, base, height, count, tips=None):
    """A row of `count` spikes over [x0, x1], left to right."""
    step = (x1 - x0) / count
    pts = []
    for i in range(count):
        pts.append((x0 + i * step, base))
        pts.append((x0 + (i + 0.5) * step, base + (tips[i] if tips else height)))
    pts.append((x1, base))
    return pts


def dedupe(pts):
    out = []
    for p in pts:
        if not out or math.dist(out[-1], p) > 0.5:
            out.append(p)
    if len(out) > 1 and math.dist(out[0], out[-1]) <= 0.5:
        out.pop()
    return [(round(x, 2), round(y, 2)) for (x, y) in out]


def scaled(points, sx, sy, cx, cy):
    return [(cx + (x - cx) * sx, cy + (y - cy) * sy) for (x, y) in points]


# ---------------------------------------------------------------- painting

class Canvas:
    """Turns figure coordinates (y up) into the picture's (y down) and collects SVG."""

    def __init__(self, min_x, max_y):
        self.min_x, self.max_y = min_x, max_y
        self.defs, self.items, self.gradients = [], [], {}

    def p(self, x, y):
        return x - self.min_x, self.max_y - y

    def gradient(self, top, bottom):
        key = (top, bottom)
        if key not in self.gradients:
            gid = f"g{len(self.gradients)}"
            self.gradients[key] = gid
            self.defs.append(f'<linearGradient id="{gid}" x1="0%" y1="0%" x2="0%" y2="100%">'
                             f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
                             "</linearGradient>")
        return f"url(#{self.gradients[key]})"

    def svg(self):
        defs = "  <defs>" + "".join(self.defs) + "</defs>\n" if self.defs else ""
        return defs + "".join("  " + item + "\n" for item in self.items)


def fill_of(canvas, fill):
    return canvas.gradient(*fill) if isinstance(fill, tuple) else fill


def rounded_d(points, radius):
    """SVG path data of a closed outline (picture coordinates), every corner rounded."""
    n = len(points)
    parts = []
    for i in range(n):
        a, b, c = points[i - 1], points[i], points[(i + 1) % n]
        la, lc = math.dist(a, b), math.dist(b, c)
        r = min(radius, la / 2.2, lc / 2.2)
        p1 = (b[0] + (a[0] - b[0]) * r / la, b[1] + (a[1] - b[1]) * r / la)
        p2 = (b[0] + (c[0] - b[0]) * r / lc, b[1] + (c[1] - b[1]) * r / lc)
        parts.append(("M" if i == 0 else "L") + f"{p1[0]:.2f},{p1[1]:.2f}")
        parts.append(f"Q{b[0]:.2f},{b[1]:.2f} {p2[0]:.2f},{p2[1]:.2f}")
    return " ".join(parts) + " Z"


def extra(opacity=1, stroke=None, width=0):
    attrs = f' opacity="{opacity:g}"' if opacity != 1 else ""
    if stroke:
        attrs += f' stroke="{stroke}" stroke-width="{width:g}" stroke-linejoin="round"'
    return attrs


class Shape:
    """A filled polygon with rounded corners."""

    def __init__(self, points, fill, radius=6, opacity=1, stroke=None, width=0):
        self.points, self.fill, self.radius = points, fill, radius
        self.opacity, self.stroke, self.width = opacity, stroke, width

    def draw(self, c):
        pts = [c.p(x, y) for (x, y) in self.points]
        c.items.append(f'<path d="{rounded_d(pts, self.radius)}" fill="{fill_of(c, self.fill)}"'
                       f'{extra(self.opacity, self.stroke, self.width)}/>')


class Ellipse:
    def __init__(self, x, y, rx, ry=None, fill=WHITE, opacity=1, angle=0, stroke=None, width=0):
        self.x, self.y, self.rx, self.ry = x, y, rx, rx if ry is None else ry
        self.fill, self.opacity, self.angle = fill, opacity, angle
        self.stroke, self.width = stroke, width

    def draw(self, c):
        x, y = c.p(self.x, self.y)
        turn = f' transform="rotate({-self.angle:g} {x:.1f} {y:.1f})"' if self.angle else ""
        c.items.append(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{self.rx:.1f}" ry="{self.ry:.1f}" '
                       f'fill="{fill_of(c, self.fill)}"{extra(self.opacity, self.stroke, self.width)}{turn}/>')


class Line:
    """A stroked quadratic curve (or a straight line without `via`), round ends."""

    def __init__(self, a, b, via=None, color=INK, width=4, opacity=1):
        self.a, self.b, self.via = a, b, via
        self.color, self.width, self.opacity = color, width, opacity

    def draw(self, c):
        (ax, ay), (bx, by) = c.p(*self.a), c.p(*self.b)
        if self.via:
            vx, vy = c.p(*self.via)
            d = f"M{ax:.1f},{ay:.1f} Q{vx:.1f},{vy:.1f} {bx:.1f},{by:.1f}"
        else:
            d = f"M{ax:.1f},{ay:.1f} L{bx:.1f},{by:.1f}"
        op = f' opacity="{self.opacity:g}"' if self.opacity != 1 else ""
        c.items.append(f'<path d="{d}" fill="none" stroke="{self.color}" stroke-width="{self.width:g}" '
                       f'stroke-linecap="round"{op}/>')


# ---------------------------------------------------------------- faces

def eyes(kind, cx, cy, gap, r, ink=INK, white=WHITE, look=(0.12, -0.1)):
    """A pair of eyes `gap` from the middle: "dot", "round" (white with a pupil),
    "big", "happy" (closed arcs), "sleepy" (half closed)."""
    parts = []
    for side in (-1, 1):
        x = cx + side * gap
        if kind == "dot":
            parts += [Ellipse(x, cy, r * 0.9, r, ink), Ellipse(x + r * 0.3, cy + r * 0.35, r * 0.32, fill=white)]
        elif kind in ("round", "big"):
            pupil = 0.55 if kind == "round" else 0.68
            px, py = x + r * look[0] * 2, cy + r * look[1] * 2
            parts += [Ellipse(x, cy, r, fill=white), Ellipse(px, py, r * pupil, fill=ink),
                      Ellipse(px + r * pupil * 0.35, py + r * pupil * 0.4, r * pupil * 0.35, fill=white)]
            if kind == "big":
                parts.append(Ellipse(px - r * pupil * 0.4, py - r * pupil * 0.45, r * pupil * 0.16, fill=white))
        elif kind == "happy":
            parts.append(Line((x - r, cy - r * 0.3), (x + r, cy - r * 0.3), via=(x, cy + r * 1.2), color=ink,
                              width=max(3, r * 0.5)))
        elif kind == "sleepy":
            parts += [Shape(arc(x, cy, r, 180, 360, 6), ink, radius=2),
                      Line((x - r * 1.1, cy), (x + r * 1.1, cy), color=ink, width=max(3, r * 0.35))]
    return parts


def mouth(kind, cx, cy, w, ink=INK, tongue="#FF7A8A"):
    """"smile", "open" (with a tongue), "cat" (two small arcs), "o", "grin" (open with
    teeth), "fang" (smile with a tooth), "flat"."""
    t = max(3, w * 0.14)
    if kind == "smile":
        return [Line((cx - w / 2, cy), (cx + w / 2, cy), via=(cx, cy - w * 0.55), color=ink, width=t)]
    if kind == "open":
        shape = [(cx - w / 2, cy)] + arc(cx, cy, w / 2, 180, 360, 8, ry=w * 0.55)[1:-1] + [(cx + w / 2, cy)]
        return [Shape(shape, ink, radius=3),
                Shape(arc(cx, cy - w * 0.55 + w * 0.16, w * 0.26, 0, 180, 6, ry=w * 0.14), tongue, radius=2)]
    if kind == "cat":
        return [Line((cx - w / 2, cy + w * 0.12), (cx, cy + w * 0.08), via=(cx - w / 4, cy - w * 0.32), color=ink,
                     width=t * 0.8),
                Line((cx, cy + w * 0.08), (cx + w / 2, cy + w * 0.12), via=(cx + w / 4, cy - w * 0.32), color=ink,
                     width=t * 0.8)]
    if kind == "o":
        return [Ellipse(cx, cy, w * 0.3, w * 0.36, ink)]
    if kind == "grin":
        shape = [(cx - w / 2, cy)] + arc(cx, cy, w / 2, 180, 360, 10, ry=w * 0.5)[1:-1] + [(cx + w / 2, cy)]
        teeth = [(cx - w * 0.36, cy - 1), (cx + w * 0.36, cy - 1), (cx + w * 0.3, cy - w * 0.16),
                 (cx - w * 0.3, cy - w * 0.16)]
        return [Shape(shape, ink, radius=3), Shape(teeth, WHITE, radius=2)]
    if kind == "fang":
        return [Line((cx - w / 2, cy), (cx + w / 2, cy), via=(cx, cy - w * 0.5), color=ink, width=t),
                Shape([(cx + w * 0.1, cy - w * 0.2), (cx + w * 0.3, cy - w * 0.14), (cx + w * 0.2, cy - w * 0.42)],
                      WHITE, radius=1.5)]
    if kind == "flat":
        return [Line((cx - w / 2, cy), (cx + w / 2, cy), color=ink, width=t)]
    raise ValueError(kind)


def cheeks(cx, cy, gap, r, color=BLUSH, opacity=0.55):
    return [Ellipse(cx + side * gap, cy, r, r * 0.6, color, opacity) for side in (-1, 1)]


# ---------------------------------------------------------------- figures

class Figure:
    """One character: its outline (the collider too), the colours of its body, the
    parts painted on it, and its template values."""

    def __init__(self, outline, fill, parts, *, special=None, button=None, edge=None, radius=6, mass=1.0):
        self.outline = outline
        self.fill = fill                      # (top, bottom) of the body's shade
        self.parts = parts
        self.special = special or fill[1]     # aim and debris colour
        self.button = button or fill[0]       # the main menu's character button
        self.edge = edge                      # a thin darker edge for pale bodies
        self.radius = radius
        self.mass = mass

    def size(self):
        xs = [p[0] for p in self.outline]
        ys = [p[1] for p in self.outline]
        return max(xs) - min(xs), max(ys) - min(ys)

    def picture(self):
        xs = [p[0] for p in self.outline]
        ys = [p[1] for p in self.outline]
        c = Canvas(min(xs), max(ys))
        Shape(self.outline, self.fill, self.radius, stroke=self.edge, width=3 if self.edge else 0).draw(c)
        for part in self.parts:
            part.draw(c)
        return c.svg()
