#!/usr/bin/env python3
"""Writes the shape pictures (assets/sprites/shapes/*.svg) and the shape templates
(assets/prefabs/shapes/*.json) from the outlines below.

A maintainer's tool: run it after changing an outline and commit what it writes.
Outlines are in game units with y up; pictures are drawn at their size in units with
rounded corners, a soft top-to-bottom shade and a thin darker edge, white so the play
state's colour tint gives each shape its colour. Characters (characters.py) carry
their own colours and faces, and their catalogue is written too.
"""
import json
import math
import os
import re

import characters

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
SPRITES = os.path.join(ROOT, "assets", "sprites", "shapes")
PREFABS = os.path.join(ROOT, "assets", "prefabs", "shapes")

# The aim band is the "aim" picture (400 units high) stretched 2.3 times: its centre
# sits this far below the bottom of the shape.
AIM_HALF_HEIGHT = 400 * 2.3 / 2


def cells(*rows, size):
    """Outline of a union of grid cells given as text rows ('#' = cell), top row first."""
    filled = set()
    for r, row in enumerate(rows):
        for c, ch in enumerate(row):
            if ch == "#":
                filled.add((c, len(rows) - 1 - r))
    # Boundary edges, each directed with the filled cell on its left (counter-clockwise).
    edges = {}
    for (x, y) in filled:
        if (x, y - 1) not in filled: edges[(x, y)] = (x + 1, y)
        if (x + 1, y) not in filled: edges[(x + 1, y)] = (x + 1, y + 1)
        if (x, y + 1) not in filled: edges[(x + 1, y + 1)] = (x, y + 1)
        if (x - 1, y) not in filled: edges[(x, y + 1)] = (x, y)
    start = min(edges)
    loop, p = [start], edges[start]
    while p != start:
        loop.append(p)
        p = edges[p]
    # Drop points in the middle of straight runs.
    pts = []
    n = len(loop)
    for i in range(n):
        a, b, c = loop[i - 1], loop[i], loop[(i + 1) % n]
        if (b[0] - a[0]) * (c[1] - b[1]) - (b[1] - a[1]) * (c[0] - b[0]) != 0:
            pts.append(b)
    return [(x * size, y * size) for (x, y) in pts]


def rect(w, h):
    return [(0, 0), (w, 0), (w, h), (0, h)]


def centred(points):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    cx, cy = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
    return [(round(x - cx, 2), round(y - cy, 2)) for (x, y) in points]


def signed_area(points):
    return sum(points[i - 1][0] * points[i][1] - points[i][0] * points[i - 1][1] for i in range(len(points))) / 2


def rounded_path(points, radius, w, h):
    """SVG path of an outline centred on the origin (units, y up), every corner rounded."""
    def svg(p):
        return (p[0] + w / 2, h / 2 - p[1])
    n = len(points)
    parts = []
    for i in range(n):
        a, b, c = points[i - 1], points[i], points[(i + 1) % n]
        la = math.dist(a, b)
        lc = math.dist(b, c)
        r = min(radius, la / 2.2, lc / 2.2)
        p1 = (b[0] + (a[0] - b[0]) * r / la, b[1] + (a[1] - b[1]) * r / la)
        p2 = (b[0] + (c[0] - b[0]) * r / lc, b[1] + (c[1] - b[1]) * r / lc)
        s1, sb, s2 = svg(p1), svg(b), svg(p2)
        parts.append(("M" if i == 0 else "L") + f"{s1[0]:.2f},{s1[1]:.2f}")
        parts.append(f"Q{sb[0]:.2f},{sb[1]:.2f} {s2[0]:.2f},{s2[1]:.2f}")
    return " ".join(parts) + " Z"


def size_of(points):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return max(xs) - min(xs), max(ys) - min(ys)


def write_svg(name, body, w, h):
    os.makedirs(SPRITES, exist_ok=True)
    with open(os.path.join(SPRITES, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w:g}" height="{h:g}" viewBox="0 0 {w:g} {h:g}">\n')
        f.write(body)
        f.write("</svg>\n")


def plain_picture(name, points, radius):
    w, h = size_of(points)
    d = rounded_path(centred(points), radius, w, h)
    body = (
        '  <defs><linearGradient id="shade" x1="0%" y1="0%" x2="0%" y2="100%">'
        '<stop offset="0" stop-color="#FFFFFF"/><stop offset="1" stop-color="#E4E4E4"/>'
        "</linearGradient></defs>\n"
        f'  <path d="{d}" fill="url(#shade)" stroke="#D2D2D2" stroke-width="3" stroke-linejoin="round"/>\n'
    )
    write_svg(name, body, w, h)


# name: (outline, corner radius, mass)
C = 70   # cell of the ordinary pieces
T = 60   # cell of the block pieces
GOOD = {
    "square": (rect(140, 140), 14, 1.0),
    "square_small": (rect(112, 112), 12, 0.8),
    "block_wide": (rect(210, 105), 14, 1.1),
    "block_flat": (rect(280, 70), 12, 1.1),
    "block_big": (rect(210, 140), 14, 1.3),
    "block_short": (rect(175, 105), 14, 1.0),
}
BAD = {
    "triangle": ([(0, 0), (160, 0), (80, 140)], 12, 0.9),
    "triangle_right": ([(0, 0), (140, 0), (0, 140)], 12, 0.9),
    "piece_l": (cells("#.", "#.", "##", size=C), 12, 1.1),
    "piece_j": (cells(".#", ".#", "##", size=C), 12, 1.1),
    "piece_t": (cells("###", ".#.", size=C), 12, 1.1),
    "piece_s": (cells(".##", "##.", size=C), 12, 1.1),
    "piece_z": (cells("##.", ".##", size=C), 12, 1.1),
    "trapezoid": ([(0, 0), (210, 0), (160, 90), (50, 90)], 12, 1.0),
    "rhombus": ([(0, 0), (150, 0), (210, 110), (60, 110)], 12, 1.0),
}
BALK = {
    "balk_long": (rect(350, 56), 12, 1.2),
    "balk_longer": (rect(420, 50), 12, 1.3),
    "balk_thick": (rect(300, 64), 12, 1.2),
}
DANGER = {
    "pillar": (rect(56, 240), 12, 1.0),
    "cross": (cells(".#.", "###", ".#.", size=T), 12, 1.2),
    "cup": (cells("#.#", "###", size=T), 12, 1.2),
    "stairs": (cells("#..", "##.", "###", size=T), 12, 1.3),
    "chevron": ([(0, 0), (80, 60), (160, 0), (160, 60), (80, 120), (0, 60)], 10, 1.0),
}
TETROMINO = {
    "tetromino_i": (cells("####", size=T), 10, 1.1),
    "tetromino_o": (cells("##", "##", size=T), 10, 1.1),
    "tetromino_t": (cells("###", ".#.", size=T), 10, 1.1),
    "tetromino_s": (cells(".##", "##.", size=T), 10, 1.1),
    "tetromino_z": (cells("##.", ".##", size=T), 10, 1.1),
    "tetromino_j": (cells("#..", "###", size=T), 10, 1.1),
    "tetromino_l": (cells("..#", "###", size=T), 10, 1.1),
}
BONUS = {
    "bonus_balk_1": (rect(360, 44), 12, 1.5),
    "bonus_balk_2": (rect(440, 44), 12, 1.7),
    "bonus_balk_3": (rect(520, 48), 12, 1.9),
    "bonus_balk_4": (rect(600, 52), 12, 2.1),
}
DEBRIS = {
    "debris_triangle": ([(0, 0), (30, 0), (15, 26)], 4, 0.05),
    "debris_square": (rect(22, 22), 4, 0.05),
    "debris_shard": ([(0, 0), (34, 6), (12, 20)], 3, 0.05),
}


def shape_prefab(name, points, mass, *, special=False, special_color="#FFFFFF", button_color="#FFFFFF",
                 frozen_rotation=False):
    w, h = size_of(points)
    local = centred(points)
    if signed_area(local) < 0:
        local.reverse()
    return {
        "name": name,
        "sprite": {"picture": "shapes/" + name},
        "body": {"bodyType": "dynamic", "mass": mass, "freezeRotation": frozen_rotation},
        "collider": {"paths": [[list(p) for p in local]]},
        "components": [{
            "type": "ShapeController",
            "aimOffsetY": round(-h / 2 - AIM_HALF_HEIGHT, 1),
            "special": special,
            "specialColor": special_color,
            "buttonColor": button_color,
        }],
    }


def debris_prefab(name, points, mass):
    local = centred(points)
    if signed_area(local) < 0:
        local.reverse()
    return {
        "name": name,
        "sprite": {"picture": "shapes/" + name},
        "body": {"bodyType": "dynamic", "mass": mass},
        # Debris flies out of a hard hit through the tower: it must not jostle the
        # shape whose landing is being judged, nor pile up on the pedestal.
        "collider": {"paths": [[list(p) for p in local]], "isTrigger": True},
        "components": [{"type": "OutOfBoundsDestructor"}],
    }


def write_characters():
    """Every character's picture and template, and the catalogue that lists them in
    order (free character n is character_n, paid character n is character_paid_n)."""
    free = ["shapes/none_icon"]
    paid = []
    for number, make in enumerate(characters.FREE, start=1):
        free.append("shapes/" + write_character(f"character_{number}", make()))
    for number, make in enumerate(characters.PAID):
        paid.append("shapes/" + write_character(f"character_paid_{number}", make()))
    catalogue = {"name": "Shapes", "components": [{
        "type": "Shapes", "specialShapes": free, "specialShapesPaid": paid, "noneIcon": "shapes/none_icon"}]}
    with open(os.path.join(PREFABS, "characters.json"), "w") as f:
        f.write(json.dumps(catalogue, indent=2) + "\n")
    return free, paid


def write_character(name, figure):
    w, h = figure.size()
    write_svg(name, figure.picture(), w, h)
    write_prefab(name, shape_prefab(name, figure.outline, figure.mass, special=True, special_color=figure.special,
                                    button_color=figure.button))
    return name


def write_prefab(name, data):
    os.makedirs(PREFABS, exist_ok=True)
    text = json.dumps(data, indent=2)
    # One point per line keeps the outlines readable.
    text = re.sub(r"\[\s+(-?[\d.]+),\s+(-?[\d.]+)\s+\]", r"[\1, \2]", text)
    with open(os.path.join(PREFABS, name + ".json"), "w") as f:
        f.write(text + "\n")


def main():
    for table in (GOOD, BAD, BALK, DANGER, TETROMINO, BONUS):
        for name, (points, radius, mass) in table.items():
            plain_picture(name, points, radius)
            write_prefab(name, shape_prefab(name, points, mass, frozen_rotation=table is BONUS))
    for name, (points, radius, mass) in DEBRIS.items():
        plain_picture(name, points, radius)
        write_prefab(name, debris_prefab(name, points, mass))
    free, paid = write_characters()
    lists = {
        "goodShapes": list(GOOD), "badShapes": list(BAD), "balkShapes": list(BALK),
        "dangerShapes": list(DANGER), "trailerShapes": list(TETROMINO), "bonusBalks": list(BONUS),
        "particles": list(DEBRIS), "specialShapes": free, "specialShapesPaid": paid,
    }
    print(json.dumps(lists, indent=1))


if __name__ == "__main__":
    main()
