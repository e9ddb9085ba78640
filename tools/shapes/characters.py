"""The characters, in catalogue order: FREE[n] is free character n (1 to 29; the
"no character" entry 0 is the none icon), PAID[n] paid character n. Each is a small
friendly figure on a stackable body: a flat bottom, a top a square can rest on, and
an outline with no deep notches. Units, y up, origin at the bottom-left of the body.
"""
from character_kit import (BLUSH, INK, WHITE, Ellipse, Figure, Line, Shape, arc, body, bump, cheeks, eyes, mouth,
                            round_ears, rounded_box, scaled, spikes)


def sunny():
    w = h = 140
    return Figure(rounded_box(w, h, top=24, bottom=14), ("#FFD66B", "#F5B63E"),
                  eyes("round", 70, 76, 20, 10.5) + mouth("smile", 70, 52, 30) + cheeks(70, 54, 40, 9, "#F58E6E", 0.7),
                  button="#F5C24E", radius=8)


def kitty():
    w, h = 160, 118
    top = [(0, h), (10, h + 48), (58, h), (102, h), (150, h + 48), (w, h)]
    inner = lambda s: [(80 + s * 68, h + 4), (80 + s * 70, h + 34), (80 + s * 42, h + 4)]
    whiskers = []
    for s in (-1, 1):
        for dy in (-5, 6):
            whiskers.append(Line((80 + s * 46, 50 + dy * 0.4), (80 + s * 66, 50 + dy * 1.4), color="#6B76A6",
                                 width=2.6))
    return Figure(body(w, top, bottom=10), ("#C9D1EC", "#98A4D2"),
                  [Shape(inner(-1), "#FFB3C4", radius=4), Shape(inner(1), "#FFB3C4", radius=4)]
                  + [Ellipse(80, 38, 46, 30, "#E6EAF8")]
                  + eyes("round", 80, 76, 26, 11.5) + whiskers
                  + [Shape([(73, 55), (87, 55), (80, 47)], "#FF8FA8", radius=2)] + mouth("cat", 80, 44, 24)
                  + cheeks(80, 52, 46, 9), button="#A9B4DE")


def froggy():
    w, h = 200, 96
    top = [(0, h)] + bump(22, 88, h, 38) + bump(112, 178, h, 38) + [(w, h)]
    return Figure(body(w, top, bottom=14), ("#A9E56F", "#66BF45"),
                  [Ellipse(100, 26, 72, 20, "#C8F29A")]
                  + eyes("big", 100, h + 10, 45, 20, look=(0.05, -0.05)) + mouth("smile", 100, 58, 70)
                  + cheeks(100, 60, 68, 11, "#FFA3A3", 0.9), button="#86D45A")


def piggy():
    w, h = 176, 128
    top = [(0, h), (8, h + 34), (50, h), (126, h), (168, h + 34), (w, h)]
    ear = lambda s: [(88 + s * 80, h + 2), (88 + s * 78, h + 24), (88 + s * 50, h + 2)]
    return Figure(body(w, top, bottom=14), ("#FFC7D5", "#F79AB3"),
                  [Shape(ear(-1), "#F580A0", radius=3), Shape(ear(1), "#F580A0", radius=3)]
                  + eyes("dot", 88, 92, 36, 8)
                  + [Ellipse(88, 58, 32, 22, "#F77C9C"), Ellipse(78, 58, 5.5, 8, "#B8466A"),
                     Ellipse(98, 58, 5.5, 8, "#B8466A")]
                  + mouth("smile", 88, 26, 20) + cheeks(88, 62, 58, 10, "#FF6F91", 0.45), button="#F7A8BE")


def bear():
    w, h = 166, 140
    top, _, _ = round_ears(w, h, 2, 58, 38)
    return Figure(body(w, top, bottom=14), ("#D9A77C", "#B07950"),
                  [Ellipse(30, h + 8, 14, 12, "#F0C9A0"), Ellipse(136, h + 8, 14, 12, "#F0C9A0")]
                  + eyes("dot", 83, 94, 32, 8.5)
                  + [Ellipse(83, 52, 38, 29, "#F2D2AE"), Ellipse(83, 64, 12, 8.5, "#5A3A2A")]
                  + [Line((83, 56), (83, 46), color="#5A3A2A", width=3.5)]
                  + mouth("cat", 83, 44, 26, ink="#5A3A2A") + cheeks(83, 70, 58, 9), button="#C99068")


def penguin():
    w, h = 132, 168
    return Figure(rounded_box(w, h, top=30, bottom=14), ("#7A9EDD", "#4E70B6"),
                  [Ellipse(66, 70, 48, 64, "#F5F7FC")]
                  + eyes("round", 66, 132, 22, 10)
                  + [Shape([(52, 114), (80, 114), (66, 98)], "#FFAA3B", radius=4)]
                  + cheeks(66, 100, 36, 8, BLUSH, 0.6)
                  + [Ellipse(44, 9, 18, 7, "#FFAA3B"), Ellipse(88, 9, 18, 7, "#FFAA3B")], button="#6A8FD4")


def panda():
    w, h = 166, 138
    top, ear_l, ear_r = round_ears(w, h, 4, 56, 36)
    black = "#3B3B48"
    patch = lambda pts: Shape(pts + [(pts[-1][0], pts[-1][1] - 10), (pts[0][0], pts[0][1] - 10)], black, radius=6)
    return Figure(body(w, top, bottom=14), ("#FFFFFF", "#E3E4EA"),
                  [patch(ear_l), patch(ear_r),
                   Ellipse(52, 84, 20, 16, black, angle=-25), Ellipse(114, 84, 20, 16, black, angle=25)]
                  + eyes("round", 83, 86, 31, 8.5, ink=black)
                  + [Ellipse(83, 60, 10, 7, black)] + mouth("cat", 83, 50, 22, ink=black)
                  + cheeks(83, 56, 52, 9), edge="#CFD0DA", button="#BFC3D3", special="#9EA3B8")


def robot():
    w, h = 150, 140
    bolt = [(w, 52), (w + 14, 58), (w + 14, 86), (w, 92)]
    screen = rounded_box(104, 70, top=14, bottom=14)
    return Figure(body(w, [(0, h), (w, h)], bottom=10, right=bolt), ("#CFDAE6", "#95A9C0"),
                  [Shape([(x + 23, y + 40) for (x, y) in screen], "#2F3C4E", radius=4)]
                  + [Ellipse(x, y, 5, fill="#7E91A9") for (x, y) in ((14, 14), (136, 14), (14, 126), (136, 126))]
                  + [Ellipse(52, 84, 12, 12, "#6FF0FF"), Ellipse(98, 84, 12, 12, "#6FF0FF"),
                     Ellipse(55, 87, 4, fill=WHITE), Ellipse(101, 87, 4, fill=WHITE)]
                  + mouth("smile", 75, 62, 34, ink="#6FF0FF")
                  + [Shape([(40, 22), (110, 22), (110, 30), (40, 30)], "#7E91A9", radius=3)],
                  button="#A9BBD0", special="#8398B2", radius=5)


def monster():
    w, h = 170, 134
    top = [(0, h), (22, h), (36, h + 36), (54, h), (116, h), (134, h + 36), (148, h), (w, h)]
    horn = lambda x: Shape([(x - 14, h - 6), (x - 14, h), (x, h + 36), (x + 18, h), (x + 18, h - 6)], "#FFF0D2",
                           radius=4)
    return Figure(body(w, top, bottom=14), ("#C9A6F7", "#9A6FE0"),
                  [horn(36), horn(134)]
                  + [Ellipse(30, 40, 9, 9, "#DCC6FA"), Ellipse(146, 60, 7, 7, "#DCC6FA"), Ellipse(140, 28, 5, 5, "#DCC6FA")]
                  + [Ellipse(85, 88, 30, 30, WHITE), Ellipse(88, 85, 15, 15, "#3A2D5C"), Ellipse(93, 91, 5, fill=WHITE)]
                  + mouth("grin", 85, 46, 58), button="#B48BEF")


def owl():
    w, h = 150, 150
    top = [(0, h + 28), (36, h), (114, h), (w, h + 28)]
    ring = "#F1FFFC"
    chevrons = [Line((75 + s * 16, y + 8), (75, y), via=(75 + s * 8, y + 2), color="#5FBFB2", width=3.5)
                for y in (24, 40) for s in (-1, 1)]
    return Figure(body(w, top, bottom=14), ("#7FD9CC", "#3FAE9F"),
                  [Ellipse(75, 34, 44, 30, "#B8EEE6")] + chevrons
                  + [Ellipse(46, 102, 29, 29, ring), Ellipse(104, 102, 29, 29, ring)]
                  + [Ellipse(46, 100, 14, fill=INK), Ellipse(104, 100, 14, fill=INK),
                     Ellipse(51, 105, 5, fill=WHITE), Ellipse(109, 105, 5, fill=WHITE)]
                  + [Shape([(65, 80), (85, 80), (75, 62)], "#FFB347", radius=3)]
                  + cheeks(75, 72, 52, 8), button="#5CC6B8")


def fox():
    w, h = 160, 122
    top = [(0, h), (12, h + 54), (56, h), (104, h), (148, h + 54), (w, h)]
    tip = lambda s: Shape([(80 + s * 74.6, h + 36), (80 + s * 68, h + 54), (80 + s * 57.4, h + 36)], "#6B3E2E",
                          radius=3)
    white = [(10, 10), (150, 10), (152, 58), (112, 70), (80, 46), (48, 70), (8, 58)]
    return Figure(body(w, top, bottom=12), ("#FFAE62", "#F27A33"),
                  [tip(-1), tip(1), Shape(white, "#FFF6EC", radius=14)]
                  + eyes("dot", 80, 84, 30, 8.5)
                  + [Ellipse(80, 50, 10, 7, INK)] + mouth("cat", 80, 38, 22)
                  + cheeks(80, 56, 52, 9), button="#F79048")


def pudding():
    w, h = 184, 130
    left = lambda y: 26 * y / h
    drip = [(left(96), 96), (38, 92)] + arc(50, 90, 12, 180, 360, 4) + [(70, 94)] + arc(88, 86, 14, 180, 360, 4) \
        + [(112, 94)] + arc(128, 92, 10, 180, 360, 4) + [(146, 94), (w - left(96), 96)]
    caramel = [(left(h), h)] + drip + [(w - left(h), h)]
    return Figure([(0, 0), (w, 0), (w - left(h), h), (left(h), h)], ("#FFEDA8", "#FFCB62"),
                  [Shape(caramel, ("#C2743A", "#9C5325"), radius=5)]
                  + eyes("happy", 92, 56, 28, 9) + mouth("open", 92, 40, 26) + cheeks(92, 44, 50, 10, "#FF9B7A"),
                  button="#F7C45C", special="#E3A43F", radius=8)


def toast():
    w, h = 150, 112
    top = [(0, h)] + bump(0, 75, h, 34, 8)[1:-1] + [(75, h)] + bump(75, 150, h, 34, 8)[1:-1] + [(w, h)]
    outline = body(w, top, bottom=10)
    return Figure(outline, ("#E8A863", "#C98141"),
                  [Shape(scaled(outline, 0.84, 0.83, 75, 70), ("#FFEBC2", "#FDD99A"), radius=8)]
                  + [Shape([(92, 108), (118, 112), (114, 132), (88, 128)], "#FFE066", radius=6)]
                  + eyes("dot", 75, 66, 24, 7.5) + mouth("smile", 75, 44, 24) + cheeks(75, 48, 42, 8),
                  button="#E09A55")


def hedgehog():
    w, h = 176, 100
    top = spikes(0, w, h, 36, 7, tips=[26, 34, 38, 40, 38, 34, 26])
    return Figure(body(w, top, bottom=14), ("#9C7354", "#72513A"),
                  [Ellipse(88, 44, 68, 40, ("#F8E2C4", "#EBC79C"))]
                  + eyes("dot", 88, 56, 28, 7.5)
                  + [Ellipse(88, 40, 9, 6.5, INK)] + mouth("smile", 88, 26, 20)
                  + cheeks(88, 40, 46, 8), button="#A87C5A", special="#8A6244")


def sheep():
    w, h = 170, 122
    top = [(0, h - 8)] + bump(0, 44, h - 8, 22) + bump(44, 86, h, 24) + bump(86, 128, h, 24) + \
        bump(128, w, h - 8, 22) + [(w, h - 8)]
    right = arc(w, 40, 14, -90, 90, 5, ry=20) + arc(w, 82, 14, -90, 90, 5, ry=20)
    face_c = "#5F5A66"
    return Figure(body(w, top, bottom=12, right=right), ("#FFFFFF", "#EDE9E2"),
                  [Ellipse(42, 74, 18, 9, face_c, angle=20), Ellipse(128, 74, 18, 9, face_c, angle=-20),
                   Ellipse(85, 62, 38, 42, face_c)]
                  + eyes("round", 85, 72, 15, 8.5)
                  + mouth("smile", 85, 44, 18, ink="#F4EEF6") + cheeks(85, 52, 26, 6, "#FF9FB5", 0.7),
                  edge="#D8D2C8", button="#D9D4CC", special="#B9B2A8")


def whale():
    w, h = 200, 100
    front = arc(44, h - 44, 44, 90, 180, 5)
    tail = [(w - 10, 0), (w + 8, 18), (w + 30, 62), (w + 46, 96), (w + 22, 84), (w + 6, 100), (w - 2, 78)]
    outline = [(10, 0)] + tail + [(w - 10, h)] + front[:-1] + [(0, 40), (0, 10)]
    belly = [(14, 6), (w - 14, 6), (w - 20, 26), (150, 34), (60, 34), (10, 28)]
    return Figure(outline, ("#86CDF9", "#4B9DE2"),
                  [Shape(belly, "#DFF3FF", radius=12)]
                  + eyes("dot", 64, 62, 22, 7.5) + mouth("smile", 64, 44, 24) + cheeks(64, 48, 38, 8)
                  + [Ellipse(x, y, 3, fill="#BDE4FF") for (x, y) in ((120, 76), (136, 84), (150, 72))],
                  button="#62B3EF")


def crab():
    w, h = 190, 88
    claw = [(0, h), (0, h + 22), (6, h + 40), (18, h + 50), (26, h + 28), (36, h + 44), (48, h + 38), (54, h + 20),
            (56, h)]
    right = [(w - x, y) for (x, y) in reversed(claw)]
    paint = lambda pts: Shape(pts + [(pts[-1][0], h - 8), (pts[0][0], h - 8)], ("#FF7A6B", "#E5483E"), radius=5)
    return Figure(body(w, claw + right, bottom=14), ("#FF9383", "#EC5C50"),
                  [paint(claw), paint(right), Ellipse(14, h + 22, 5, 8, "#FFB3A6", angle=-20),
                   Ellipse(w - 14, h + 22, 5, 8, "#FFB3A6", angle=20)]
                  + eyes("round", 95, 58, 26, 12) + mouth("open", 95, 34, 24)
                  + cheeks(95, 36, 52, 9, "#FFD0C0", 0.6)
                  + [Ellipse(x, 12, 9, 5, "#D9473F") for x in (30, 52, 138, 160)], button="#F7796A")


def turtle():
    w, h = 196, 104
    outline = [(8, 0), (w - 10, 0), (w, 10), (w, 26), (w - 26, h - 12), (w - 44, h), (78, h), (60, h - 14),
               (48, 72), (26, 76), (4, 66), (0, 44), (0, 8)]
    shell = [(52, 26), (w - 6, 26), (w - 28, h - 14), (w - 46, h - 3), (80, h - 3), (62, h - 16)]
    hexes = [Shape([(cx - 14, cy), (cx - 7, cy + 12), (cx + 7, cy + 12), (cx + 14, cy), (cx + 7, cy - 12),
                    (cx - 7, cy - 12)], "#3F9E7A", radius=4) for (cx, cy) in ((96, 56), (128, 66), (160, 56),
                                                                                (112, 84), (144, 84))]
    return Figure(outline, ("#F6DDA8", "#E6BF7C"),
                  [Shape(shell, ("#6FD1A6", "#3FAA7E"), radius=14)] + hexes
                  + [Shape([(6, 4), (w - 12, 4), (w - 10, 24), (12, 24)], "#E9C488", radius=10)]
                  + eyes("dot", 26, 54, 9, 5.5) + mouth("smile", 22, 40, 14) + cheeks(22, 44, 13, 4.5),
                  button="#5CC497", special="#3FAA7E")


def ice_cube():
    w, h = 142, 136
    outline = rounded_box(w, h, top=18, bottom=12)
    return Figure(outline, ("#DDF6FF", "#9EDDF7"),
                  [Shape([(14, h - 20), (w - 30, h - 14), (w - 40, h - 28), (20, h - 34)], WHITE, opacity=0.7,
                         radius=6),
                   Shape([(w - 20, 30), (w - 12, 40), (w - 14, 90), (w - 22, 84)], WHITE, opacity=0.5, radius=4)]
                  + eyes("happy", 71, 74, 22, 9, ink="#3A6E8C") + mouth("o", 71, 50, 18, ink="#3A6E8C")
                  + cheeks(71, 56, 40, 9, "#FF9FC0", 0.5)
                  + [Shape([(112, 118), (119, 104), (105, 104)], "#7FD2F5", radius=2), Ellipse(112, 102, 7, 6, "#7FD2F5")],
                  edge="#8CCDE8", button="#9ADAF5", special="#6CC3E8")


def mushroom():
    w, h = 184, 150
    stem_w = 112
    sx = (w - stem_w) / 2
    outline = [(sx + 8, 0), (sx + stem_w - 8, 0), (sx + stem_w, 10), (sx + stem_w + 2, 70), (w, 74), (w, 96),
               (w - 26, 138), (w - 60, h), (60, h), (26, 138), (0, 96), (0, 74), (sx - 2, 70), (sx, 10)]
    cap = [(0, 74), (w, 74), (w, 96), (w - 26, 138), (w - 60, h), (60, h), (26, 138), (0, 96)]
    spots = [Ellipse(x, y, r, r * 0.85, WHITE, 0.95) for (x, y, r) in ((50, 112, 14), (92, 132, 12), (134, 108, 16),
                                                                      (96, 96, 8), (160, 92, 7), (20, 88, 7))]
    return Figure(outline, ("#FFF3E0", "#F2D9B8"),
                  [Shape(cap, ("#FF7B6B", "#E5483E"), radius=10)] + spots
                  + eyes("round", 92, 46, 18, 8.5) + mouth("smile", 92, 26, 18) + cheeks(92, 30, 32, 7),
                  button="#F2685B", special="#E5483E", radius=8)


def mouse():
    w, h = 152, 112
    ear = lambda x0: bump(x0, x0 + 70, h - 14, 60, 8)
    # The ears stand out past the sides; the outline keeps to the body's width.
    top = [(0, h - 14)] + [p for p in ear(-14) if p[0] >= 0] + [(60, h), (92, h)] + \
        [p for p in ear(96) if p[0] <= w] + [(w, h - 14)]
    return Figure(body(w, top, bottom=14), ("#D3D6E0", "#A9AEBF"),
                  [Ellipse(20, h + 16, 22, 24, "#FFC0CF"), Ellipse(132, h + 16, 22, 24, "#FFC0CF")]
                  + eyes("big", 76, 66, 24, 11)
                  + [Ellipse(76, 44, 8, 6, "#FF8FA8")] + mouth("cat", 76, 34, 20)
                  + [Line((76 + s * 26, 44 + d), (76 + s * 54, 44 + d * 2.2), color="#7F8497", width=2.4)
                     for s in (-1, 1) for d in (-4, 5)]
                  + cheeks(76, 46, 44, 8), button="#BCC0CF", special="#9AA0B4")


def lion():
    w, h = 172, 146
    top = [(0, h - 30)] + bump(0, 58, h - 26, 22, 5)[1:] + bump(58, 114, h - 6, 6, 5)[1:] + \
        bump(114, w, h - 26, 22, 5)[1:]
    right = [(w, 10)] + arc(w, 44, 12, -80, 80, 4, ry=26)[1:-1] + [(w, 78)] + arc(w, 100, 10, -80, 80, 4, ry=18)[1:-1]
    face = rounded_box(112, 98, top=40, bottom=36)
    return Figure(body(w, top, bottom=14, right=right), ("#F2A24A", "#D9772A"),
                  [Shape([(x + 30, y + 14) for (x, y) in face], ("#FFD98A", "#FBC565"), radius=8)]
                  + [Ellipse(46, 104, 10, 9, "#FBC565"), Ellipse(126, 104, 10, 9, "#FBC565")]
                  + eyes("dot", 86, 78, 22, 7.5)
                  + [Shape([(76, 62), (96, 62), (86, 52)], "#8A4B2B", radius=3)] + mouth("cat", 86, 46, 22,
                                                                                          ink="#8A4B2B")
                  + cheeks(86, 54, 38, 8), button="#F0A04A", special="#D9772A")


def cow():
    w, h = 168, 128
    top = [(0, h), (14, h), (4, h + 24), (22, h + 30), (36, h), (132, h), (146, h + 30), (164, h + 24), (154, h),
           (w, h)]
    horn = lambda s: Shape([(84 + s * 70, h - 4), (84 + s * 80, h + 24), (84 + s * 62, h + 30), (84 + s * 48, h),
                            (84 + s * 48, h - 4)], "#FFF4D9", radius=4)
    spot = "#8A5A44"
    return Figure(body(w, top, bottom=14), ("#FFFDF8", "#EFE8DC"),
                  [horn(-1), horn(1)]
                  + [Shape([(0 + 10, 96), (40, 118), (56, 96), (34, 78), (8, 80)], spot, radius=12),
                     Shape([(128, 40), (158, 34), (160, 66), (140, 70)], spot, radius=12),
                     Ellipse(22, 34, 10, 9, spot)]
                  + eyes("dot", 84, 86, 28, 8)
                  + [Ellipse(84, 42, 44, 26, "#FFB9C4"), Ellipse(70, 44, 6, 8, "#C7687A"),
                     Ellipse(98, 44, 6, 8, "#C7687A")] + mouth("smile", 84, 26, 20)
                  + cheeks(84, 68, 50, 9), edge="#DCD2C2", button="#D8C4AE", special="#8A5A44")


def bee():
    w, h = 164, 116
    wing = lambda x0: bump(x0, x0 + 54, h, 40, 6)
    top = [(0, h), (14, h)] + wing(14)[1:-1] + [(68, h), (96, h)] + wing(96)[1:-1] + [(150, h), (w, h)]
    stripe = lambda y: Shape([(0, y), (w, y), (w, y + 16), (0, y + 16)], "#3A3340", radius=3)
    vein = lambda x0: Line((x0 + 27, h + 4), (x0 + 27, h + 28), color="#BFE3F5", width=3)
    return Figure(body(w, top, bottom=14), ("#FFE36B", "#FFC62E"),
                  [Shape(wing(14) + [(68, h - 4), (14, h - 4)], "#E9F8FF", radius=6),
                   Shape(wing(96) + [(150, h - 4), (96, h - 4)], "#E9F8FF", radius=6), vein(14), vein(96),
                   stripe(16), stripe(44)]
                  + eyes("round", 82, 88, 26, 10.5) + mouth("smile", 82, 71, 20)
                  + cheeks(82, 74, 48, 8, "#FF9F6B", 0.6), button="#FFD245", special="#E8A91E")


def tiger():
    w, h = 166, 134
    top, _, _ = round_ears(w, h, 8, 52, 28)
    stripe = "#4A3328"
    side = lambda s, y, l: Shape([(83 + s * 83, y), (83 + s * 83, y + 12), (83 + s * (83 - l), y + 6)], stripe,
                                 radius=3)
    return Figure(body(w, top, bottom=14), ("#FFB054", "#F58A2C"),
                  [Ellipse(30, h + 4, 10, 9, "#FFE0C0"), Ellipse(136, h + 4, 10, 9, "#FFE0C0")]
                  + [side(s, y, l) for s in (-1, 1) for (y, l) in ((82, 30), (56, 26), (30, 22))]
                  + [Shape([(70, h - 2), (96, h - 2), (83, h - 26)], stripe, radius=3)]
                  + [Ellipse(83, 46, 44, 30, "#FFF3E4")]
                  + eyes("round", 83, 86, 28, 10)
                  + [Ellipse(83, 56, 9, 7, "#E0566A")] + mouth("cat", 83, 46, 22)
                  + cheeks(83, 62, 50, 8), button="#F99A3C")


def koala():
    w, h = 150, 112
    ear = [(w, h - 34)] + arc(w - 6, h + 2, 36, -80, 183, 10)
    return Figure(body(w, [], bottom=14, right=ear), ("#C5CAD6", "#9298AC"),
                  [Ellipse(w - 2, h + 4, 20, 20, "#F4E6F0"), Ellipse(2, h + 4, 20, 20, "#F4E6F0")]
                  + eyes("dot", 75, 80, 32, 7.5)
                  + [Shape([(x + 59, y + 34) for (x, y) in rounded_box(32, 40, top=14, bottom=15)], "#4A4556",
                           radius=4),
                     Ellipse(70, 66, 4, 5, "#8A8498")]
                  + mouth("smile", 75, 26, 16) + cheeks(75, 56, 50, 9), button="#AFB5C6", special="#8389A0")


def bunny():
    w, h = 150, 120
    ear = lambda x0: [(x0, h), (x0 - 4, h + 44), (x0 + 6, h + 62), (x0 + 22, h + 64), (x0 + 32, h + 48),
                      (x0 + 34, h)]
    top = [(0, h)] + ear(20) + ear(96) + [(w, h)]
    inner = lambda x0: Shape([(x0 + 8, h + 4), (x0 + 5, h + 42), (x0 + 12, h + 54), (x0 + 20, h + 54),
                              (x0 + 25, h + 44), (x0 + 26, h + 4)], "#FFB8CA", radius=6)
    return Figure(body(w, top, bottom=14), ("#FFFFFF", "#F1E9EF"),
                  [inner(20), inner(96)]
                  + eyes("big", 75, 72, 26, 11, ink="#5A3D52")
                  + [Shape([(69, 54), (81, 54), (75, 47)], "#FF8FAF", radius=2)] + mouth("cat", 75, 44, 20,
                                                                                        ink="#5A3D52")
                  + cheeks(75, 54, 46, 10), edge="#E0D2DC", button="#F5C6D6", special="#E9A7BE")


def dino():
    w, h = 176, 112
    plates = [(0, h), (30, h)] + [(44, h + 26), (58, h)] + [(72, h + 32), (88, h)] + [(102, h + 32), (118, h)] + \
        [(132, h + 26), (146, h), (w, h)]
    plate = lambda a, tip, b: Shape([(a, h - 4), (a, h), tip, (b, h), (b, h - 4)], "#FFB35C", radius=4)
    return Figure(body(w, plates, bottom=14), ("#8EE0B0", "#4DBD85"),
                  [plate(30, (44, h + 26), 58), plate(58, (72, h + 32), 88), plate(88, (102, h + 32), 118),
                   plate(118, (132, h + 26), 146)]
                  + [Ellipse(88, 30, 64, 22, "#C9F2D8")]
                  + [Ellipse(x, y, 6, 5, "#6FD39C") for (x, y) in ((30, 84), (150, 90), (140, 64))]
                  + eyes("round", 88, 76, 28, 11) + mouth("open", 88, 52, 30)
                  + cheeks(88, 56, 52, 9, "#FFA3B5", 0.9),
                  button="#6ACF9A")


def king():
    w, h = 160, 124
    crown = [(0, h), (18, h), (30, h + 40), (52, h + 14), (80, h + 46), (108, h + 14), (130, h + 40), (142, h),
             (w, h)]
    gold = ("#FFE27A", "#F5B72E")
    band = [(18, h - 14), (142, h - 14)] + [(142, h), (130, h + 40), (108, h + 14), (80, h + 46), (52, h + 14),
                                            (30, h + 40), (18, h)]
    return Figure(body(w, crown, bottom=14), ("#B6A4F2", "#8068D6"),
                  [Shape(band, gold, radius=4),
                   Ellipse(80, h + 4, 8, 8, "#FF5A7A"), Ellipse(44, h + 2, 6, 6, "#5AD2FF"),
                   Ellipse(116, h + 2, 6, 6, "#5AD2FF"),
                   Ellipse(80, 38, 54, 30, "#F0E8FF")]
                  + eyes("round", 80, 78, 26, 10)
                  + [Line((56, 52), (79, 56), via=(66, 44), color="#5A4A8A", width=7),
                     Line((81, 56), (104, 52), via=(94, 44), color="#5A4A8A", width=7)]
                  + mouth("smile", 80, 38, 16) + cheeks(80, 62, 48, 8), button="#9A86E6", special="#F5B72E")


# ------------------------------------------------------------ paid characters

def unicorn():
    w, h = 156, 124
    tip = h + 34
    top = [(0, h), (12, tip), (42, h), (60, h), (78, tip), (96, h), (114, h), (w - 12, tip), (w, h)]
    mane = [(0, 30), (0, h), (40, h), (62, h - 2), (54, h - 16), (36, h - 22), (24, h - 40), (26, h - 64),
            (16, h - 80), (8, h - 94)]
    return Figure(body(w, top, bottom=14), ("#FFFFFF", "#F3EDFA"),
                  [Shape(mane, ("#FF9ED8", "#A98BFF"), radius=10),
                   Shape([(120, h - 2), (w - 12, h + 24), (144, h - 2)], "#FFC2E2", radius=3),
                   Shape([(60, h - 2), (78, tip), (96, h - 2)], ("#FFF3A6", "#FFC94A"), radius=3),
                   Line((68, h + 8), (90, h + 14), color="#F0B43A", width=2.5),
                   Line((73, h + 21), (85, h + 24), color="#F0B43A", width=2.5)]
                  + eyes("big", 92, 72, 24, 10, ink="#4C3A6A")
                  + mouth("smile", 92, 44, 18, ink="#4C3A6A") + cheeks(92, 54, 42, 9),
                  edge="#E2D6F0", button="#E7B8F5", special="#C79BFF")


def dragon():
    w, h = 168, 126
    top = [(0, h), (16, h), (28, h + 34), (48, h), (120, h), (140, h + 34), (152, h), (w, h)]
    wing = [(w, 40), (w + 22, 60), (w + 20, 94), (w + 6, 84), (w, 96)]
    belly = [(44, 8), (124, 8), (116, 58), (52, 58)]
    return Figure(body(w, top, bottom=14, right=wing), ("#72E0C8", "#2FB39A"),
                  [Shape(belly, ("#FFF0B8", "#FFD97A"), radius=16)]
                  + [Line((56, y), (112, y), color="#F2C35E", width=3) for y in (24, 40)]
                  + [Shape([(22, h - 2), (28, h + 34), (48, h - 2)], "#FFE9A8", radius=3),
                     Shape([(120, h - 2), (140, h + 34), (146, h - 2)], "#FFE9A8", radius=3)]
                  + [Ellipse(70, 76, 5, 3.5, "#1E7A68"), Ellipse(98, 76, 5, 3.5, "#1E7A68")]
                  + eyes("round", 84, 94, 28, 11) + mouth("fang", 84, 72, 28),
                  button="#4CCBB0", radius=6)


def astronaut():
    w, h = 150, 150
    outline = rounded_box(w, h, top=44, bottom=14, n=6)
    visor = rounded_box(110, 74, top=32, bottom=26, n=5)
    return Figure(outline, ("#FFFFFF", "#DDE3EE"),
                  [Shape([(x + 20, y + 52) for (x, y) in visor], ("#3B4A7A", "#1F2A4E"), radius=4),
                   Shape([(34, 112), (70, 118), (62, 108), (38, 102)], WHITE, opacity=0.5, radius=6),
                   Shape([(30, 18), (120, 18), (120, 38), (30, 38)], "#FF7A5C", radius=6),
                   Ellipse(48, 28, 4, fill=WHITE), Ellipse(62, 28, 4, fill="#FFE066")]
                  + eyes("round", 75, 90, 22, 9, ink="#1F2A4E", white="#EAF4FF")
                  + mouth("smile", 75, 70, 18, ink="#EAF4FF") + cheeks(75, 74, 38, 7, "#FF9FB5", 0.5),
                  edge="#C9D0DE", button="#C9D3E6", special="#8797B8")


def ninja():
    w, h = 150, 140
    outline = rounded_box(w, h, top=30, bottom=14)
    tails = [Shape([(w - 16, 108), (w - 2, 100), (w - 4, 82), (w - 20, 96)], "#FF4F5E", radius=4)]
    return Figure(outline, ("#5D6BD8", "#3E48A8"),
                  [Shape([(0, 88), (w, 88), (w, 112), (0, 112)], "#FF4F5E", radius=4)] + tails
                  + [Shape([(18, 50), (132, 50), (132, 84), (18, 84)], "#FFE2C6", radius=14)]
                  + eyes("dot", 75, 68, 24, 7.5)
                  + [Line((38, 82), (62, 76), color=INK, width=4), Line((112, 82), (88, 76), color=INK, width=4)]
                  + [Ellipse(75, 100, 8, 8, "#FFD24A")], button="#4F5CC8", special="#3E48A8")


def pirate():
    w, h = 156, 136
    top = [(0, h - 12), (20, h + 6), (78, h + 14), (136, h + 6), (w, h - 12)]
    scarf = [(0, h - 44), (w, h - 44), (w, h - 12), (136, h + 6), (78, h + 14), (20, h + 6), (0, h - 12)]
    dots = [Ellipse(x, y, 5, fill=WHITE) for (x, y) in ((30, 118), (62, 130), (96, 130), (128, 118), (46, 102),
                                                        (112, 102))]
    return Figure(body(w, top, bottom=14), ("#FFD8B5", "#F2B98C"),
                  [Shape(scarf, ("#FF5A5A", "#D9363E"), radius=8)] + dots
                  + [Line((30, 102), (118, 62), color=INK, width=4)]
                  + [Ellipse(52, 74, 14, 12, INK)]
                  + eyes("dot", 78, 74, 26, 7.5)[2:]
                  + [Shape([(44, 24), (112, 24), (104, 50), (78, 40), (52, 50)], "#8A5A3C", radius=8)]
                  + mouth("smile", 78, 50, 22) + cheeks(78, 54, 54, 8), button="#E8484C", special="#D9363E")


def viking():
    w, h = 156, 126
    top = [(0, h), (-4, h + 22), (-16, h + 50), (8, h + 32), (28, h + 14), (78, h + 24), (128, h + 14),
           (148, h + 32), (172, h + 50), (160, h + 22), (w, h)]
    helmet = [(0, h - 26), (w, h - 26), (w, h), (128, h + 14), (78, h + 24), (28, h + 14), (0, h)]
    horn = lambda s: Shape([(78 + s * 78, h), (78 + s * 82, h + 22), (78 + s * 94, h + 50), (78 + s * 70, h + 32),
                            (78 + s * 54, h + 16), (78 + s * 60, h + 2)], "#FFF4DA", radius=4)
    beard = [(14, 8), (142, 8), (142, 56), (118, 62), (96, 50), (60, 50), (38, 62), (14, 56)]
    return Figure(body(w, top, bottom=14), ("#FFD8B5", "#F2B98C"),
                  [horn(-1), horn(1), Shape(helmet, ("#C5CEDA", "#8E9BB0"), radius=6),
                   Ellipse(40, h - 12, 4, fill="#E8EEF5"), Ellipse(78, h - 10, 4, fill="#E8EEF5"),
                   Ellipse(116, h - 12, 4, fill="#E8EEF5"),
                   Shape(beard, ("#FF9A3C", "#E8701E"), radius=14)]
                  + eyes("dot", 78, 78, 26, 7.5)
                  + [Ellipse(78, 62, 11, 8, "#EFA278")] + mouth("smile", 78, 44, 20, ink="#8A3E12"),
                  button="#F08A3A", special="#E8701E")


def vampire():
    w, h = 150, 136
    collar = [(w, 24), (w + 16, 70), (w, 60)]
    hair = [(0, h - 28), (0, h), (50, h), (75, h - 18), (100, h), (w, h), (w, h - 28), (116, h - 20), (75, h - 34),
            (34, h - 20)]
    return Figure(body(w, [(0, h), (w, h)], bottom=14, right=collar), ("#E4DDF4", "#C4B8E6"),
                  [Shape(hair, "#3A2F4E", radius=6),
                   Shape([(0, 6), (w, 6), (w + 16, 70), (110, 40), (75, 20), (40, 40), (-16, 70)], "#B1263A",
                         radius=6)]
                  + eyes("round", 75, 78, 24, 10, ink="#B1263A")
                  + mouth("fang", 75, 54, 30)
                  + [Shape([(64, 50), (70, 50), (67, 42)], WHITE, radius=1)]
                  + cheeks(75, 60, 46, 8, "#C890C8", 0.5), button="#9C7CD6", special="#B1263A")


def mummy():
    w, h = 144, 146
    outline = rounded_box(w, h, top=26, bottom=12)
    wraps = [Line((2, y), (w - 2, y + d), color="#D9CDB0", width=4) for (y, d) in ((26, 8), (48, -6), (118, 6),
                                                                                  (132, -8))]
    return Figure(outline, ("#FBF4E2", "#E7DCC0"),
                  wraps + [Shape([(10, 64), (w - 10, 58), (w - 10, 106), (10, 102)], "#4A3F36", radius=14)]
                  + [Ellipse(48, 82, 13, 13, WHITE), Ellipse(96, 82, 10, 10, WHITE),
                     Ellipse(50, 80, 6, fill="#6BCB5A"), Ellipse(97, 80, 5, fill="#6BCB5A")]
                  + [Line((20, 40), (60, 34), color="#D9CDB0", width=3), Line((84, 34), (126, 40), color="#D9CDB0",
                                                                              width=3)]
                  + mouth("smile", 72, 36, 16, ink="#8A7A5C"),
                  edge="#D6C9A8", button="#E0D2AC", special="#B5A47C")


def yeti():
    w, h = 162, 144
    top = [(0, h - 16)] + bump(0, 40, h - 16, 16, 4)[1:] + bump(40, 81, h - 2, 14, 4)[1:] + \
        bump(81, 122, h - 2, 14, 4)[1:] + bump(122, w, h - 16, 16, 4)[1:]
    right = [(w, 14)] + arc(w, 46, 8, -80, 80, 3, ry=22)[1:-1] + [(w, 70)] + arc(w, 96, 8, -80, 80, 3, ry=20)[1:-1]
    face = rounded_box(104, 78, top=34, bottom=30)
    return Figure(body(w, top, bottom=14, right=right), ("#FFFFFF", "#DDEBF7"),
                  [Shape([(x + 29, y + 26) for (x, y) in face], ("#8FC4F2", "#6AA9E6"), radius=6)]
                  + eyes("round", 81, 82, 20, 10, ink="#24406A")
                  + mouth("grin", 81, 56, 40, ink="#24406A") + cheeks(81, 60, 40, 7, "#FFB0C8", 0.7),
                  edge="#C9DCEC", button="#B9D8F2", special="#6AA9E6")


def alien():
    w, h = 156, 124
    right = [(w, 60), (w + 22, 96), (w, 92)]
    top = arc(34, h - 34, 34, 180, 90, 5) + arc(w - 34, h - 34, 34, 90, 0, 5)
    return Figure(body(w, top, bottom=14, right=right),
                  ("#B9F27A", "#7DD13F"),
                  [Ellipse(52, 78, 22, 28, INK, angle=30), Ellipse(104, 78, 22, 28, INK, angle=-30),
                   Ellipse(58, 86, 7, 9, WHITE, angle=30), Ellipse(98, 86, 7, 9, WHITE, angle=-30)]
                  + mouth("o", 78, 36, 16) + cheeks(78, 48, 52, 8, "#6FD2A0", 0.9)
                  + [Ellipse(78, 114, 6, fill="#D9FFA8")], button="#98E05A", special="#6CC232")


def devil():
    w, h = 160, 128
    top = [(0, h), (10, h), (18, h + 34), (44, h), (116, h), (142, h + 34), (150, h), (w, h)]
    return Figure(body(w, top, bottom=14), ("#FF7C6E", "#E0403E"),
                  [Shape([(12, h - 2), (18, h + 34), (44, h - 2)], "#FFE08A", radius=3),
                   Shape([(116, h - 2), (142, h + 34), (148, h - 2)], "#FFE08A", radius=3),
                   Line((38, 100), (66, 90), color="#8A1E24", width=5), Line((122, 100), (94, 90), color="#8A1E24",
                                                                             width=5)]
                  + eyes("round", 80, 78, 24, 10, ink="#8A1E24")
                  + mouth("fang", 80, 50, 40, ink="#8A1E24")
                  + cheeks(80, 56, 48, 9, "#FFB0A0", 0.6), button="#EF5A50", special="#E0403E")


def chef():
    w, h = 150, 110
    hat = [(8, h), (4, h + 24)] + bump(4, 54, h + 24, 30, 4)[1:] + bump(50, 100, h + 34, 26, 4)[1:] + \
        bump(96, 146, h + 24, 30, 4)[1:] + [(142, h)]
    top = [(0, h), (8, h)] + hat[1:] + [(w, h)]
    toque = [(8, h - 16), (142, h - 16), (142, h)] + list(reversed(hat[1:-1])) + [(8, h)]
    return Figure(body(w, top, bottom=14), ("#FFD8B5", "#F2B98C"),
                  [Shape(toque, ("#FFFFFF", "#E9EDF2"), radius=6, stroke="#D6DCE4", width=2),
                   Line((14, h - 8), (136, h - 8), color="#D6DCE4", width=3)]
                  + eyes("happy", 75, 64, 24, 8)
                  + [Line((46, 36), (74, 40), via=(58, 26), color="#5A3A2A", width=8),
                     Line((76, 40), (104, 36), via=(92, 26), color="#5A3A2A", width=8)]
                  + [Ellipse(75, 46, 8, 7, "#F08A6A")] + cheeks(75, 50, 44, 8, "#FF8F8F", 0.5),
                  button="#FFC79A", special="#E9A472")


FREE = [sunny, kitty, froggy, piggy, bear, penguin, panda, robot, monster, owl, fox, pudding, toast, hedgehog, sheep,
        whale, crab, turtle, ice_cube, mushroom, mouse, lion, cow, bee, tiger, koala, bunny, dino, king]
PAID = [unicorn, dragon, astronaut, ninja, pirate, viking, vampire, mummy, yeti, alien, devil, chef]
