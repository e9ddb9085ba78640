#!/usr/bin/env python3
"""Writes the looks that the play state switches between into assets/sprites/upgrades:
the lighthouse's four stages and the two boats, each by day and by night, and the five
pedestals. A day and a night look are one drawing with two palettes, and the stages of a
line share their ground, so they are drawn here rather than by hand. Run from the
repository root: python3 tools/upgrades/generate_scenery.py
"""

from pathlib import Path

OUT = Path("assets/sprites/upgrades")


def svg(width, height, body, defs):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n  <defs>\n{defs}  </defs>\n{body}</svg>\n')


def vertical(name, top, bottom, top_opacity=1, bottom_opacity=1):
    return (f'    <linearGradient id="{name}" x1="0%" y1="0%" x2="0%" y2="100%">'
            f'<stop offset="0" stop-color="{top}" stop-opacity="{top_opacity}"/>'
            f'<stop offset="1" stop-color="{bottom}" stop-opacity="{bottom_opacity}"/></linearGradient>\n')


def horizontal(name, left, middle, right):
    return (f'    <linearGradient id="{name}" x1="0%" y1="0%" x2="100%" y2="0%">'
            f'<stop offset="0" stop-color="{left}"/><stop offset="0.45" stop-color="{middle}"/>'
            f'<stop offset="1" stop-color="{right}"/></linearGradient>\n')


def glow(name, color):
    return (f'    <radialGradient id="{name}" cx="50%" cy="50%" r="50%" fx="50%" fy="50%">'
            f'<stop offset="0" stop-color="{color}" stop-opacity="0.75"/>'
            f'<stop offset="0.35" stop-color="{color}" stop-opacity="0.35"/>'
            f'<stop offset="1" stop-color="{color}" stop-opacity="0"/></radialGradient>\n')


DAY = dict(night=False, wall_l="#FFFFFF", wall_m="#FAFAFA", wall_r="#DCE1E6", band="#EF5B62", band_dark="#C9434C",
           rock_top="#B9C3CB", rock="#95A2AC", rock_dark="#7D8A95", grass="#8ECF6A", grass_dark="#6DB552",
           frame="#3F4A57", glass_top="#E4F6FF", glass="#9FD8F2", roof="#EF5B62", roof_dark="#C9434C",
           gold="#F5C842", gold_dark="#D9A521", window="#9FD8F2", door="#8E6A4F", house="#FBF5EA", house_dark="#E6DCCB")
NIGHT = dict(DAY, night=True, wall_l="#E9ECEF", wall_m="#E2E6EA", wall_r="#B9C1C9", band="#D94E58", band_dark="#B03A45",
             rock_top="#8E99A3", rock="#6E7A85", rock_dark="#5A6570", grass="#6CAF55", grass_dark="#558F44",
             glass_top="#FFF6C9", glass="#FFD864", window="#FFD25E", house="#E9E2D6", house_dark="#C9BFAF")

# --- the lighthouse --------------------------------------------------------------------
# 240 x 760 units, placed at (350, -384): the sea's surface crosses it 544 units from the
# top, so the island shows above the water and the rest of the rock goes under it.

LH_W, LH_H, CX = 240, 760, 140


def island(p, wide):
    left = 20 if wide else 50
    return (f'  <path d="M{left},560 Q{left + 10},500 {left + 40},488 Q70,462 110,468 Q150,450 186,470 Q222,478 234,520 '
            f'L236,640 L{left},640 Z" fill="url(#rock)"/>\n'
            f'  <path d="M{left + 40},488 Q70,462 110,468 Q150,450 186,470 Q210,476 222,492 Q186,478 150,478 '
            f'Q108,474 {left + 40},496 Z" fill="{p["rock_top"]}"/>\n'
            f'  <path d="M{left + 30},530 Q{left + 70},520 {left + 100},536" fill="none" stroke="{p["rock_dark"]}" '
            f'stroke-width="5" stroke-linecap="round" stroke-opacity="0.6"/>\n'
            f'  <path d="M172,520 Q196,512 214,528" fill="none" stroke="{p["rock_dark"]}" stroke-width="5" '
            f'stroke-linecap="round" stroke-opacity="0.6"/>\n')


def grass(p, x0, x1, y):
    return (f'  <path d="M{x0},{y + 6} Q{(x0 + x1) / 2},{y - 10} {x1},{y + 6} Q{(x0 + x1) / 2},{y + 2} {x0},{y + 6} Z" '
            f'fill="{p["grass"]}"/>\n')


def tower(p, base, top, half_base, half_top, bands):
    """A tapered tower; `bands` lists (y0, y1) of its red rings."""
    def x_at(y, side):
        share = (base - y) / (base - top)
        half = half_base + (half_top - half_base) * share
        return CX + side * half
    out = (f'  <path d="M{x_at(base, -1):.1f},{base} L{x_at(top, -1):.1f},{top} L{x_at(top, 1):.1f},{top} '
           f'L{x_at(base, 1):.1f},{base} Z" fill="url(#wall)"/>\n')
    for y0, y1 in bands:
        out += (f'  <path d="M{x_at(y1, -1):.1f},{y1} L{x_at(y0, -1):.1f},{y0} L{x_at(y0, 1):.1f},{y0} '
                f'L{x_at(y1, 1):.1f},{y1} Z" fill="url(#band)"/>\n')
    # A soft shade down its right side.
    out += (f'  <path d="M{CX + 6:.1f},{base} L{CX + 4:.1f},{top} L{x_at(top, 1):.1f},{top} L{x_at(base, 1):.1f},{base} Z" '
            f'fill="#1F2A36" fill-opacity="0.08"/>\n')
    return out


def window(p, x, y, w=12, h=18):
    return f'  <rect x="{x - w / 2}" y="{y}" width="{w}" height="{h}" rx="{w / 2}" ry="{w / 2}" fill="{p["window"]}"/>\n'


def gallery(p, y, half):
    posts = "".join(f'<rect x="{CX - half + 4 + i * (2 * half - 8) / 6:.1f}" y="{y - 14}" width="3" height="14" '
                    f'fill="{p["frame"]}"/>' for i in range(7))
    return (f'  {posts}\n'
            f'  <rect x="{CX - half}" y="{y - 16}" width="{2 * half}" height="4" rx="2" fill="{p["frame"]}"/>\n'
            f'  <rect x="{CX - half - 4}" y="{y}" width="{2 * half + 8}" height="9" rx="4" fill="{p["frame"]}"/>\n')


def lantern(p, bottom, height, half, dome, dome_color="roof"):
    """The lamp room on top of the tower, its dome and finial; at night, its glow."""
    top = bottom - height
    out = ""
    if p["night"]:
        r = half * 3.2
        out += f'  <circle cx="{CX}" cy="{top + height / 2}" r="{r:.0f}" fill="url(#glow)"/>\n'
    out += (f'  <rect x="{CX - half}" y="{top}" width="{2 * half}" height="{height}" rx="4" fill="{p["frame"]}"/>\n'
            f'  <rect x="{CX - half + 5}" y="{top + 4}" width="{2 * half - 10}" height="{height - 8}" rx="3" '
            f'fill="url(#glass)"/>\n'
            f'  <rect x="{CX - 2}" y="{top + 4}" width="4" height="{height - 8}" fill="{p["frame"]}" fill-opacity="0.7"/>\n')
    if p["night"]:
        out += f'  <circle cx="{CX}" cy="{top + height / 2}" r="{half * 0.45:.1f}" fill="#FFFFFF" fill-opacity="0.9"/>\n'
    c, d = (p["gold"], p["gold_dark"]) if dome_color == "gold" else (p["roof"], p["roof_dark"])
    out += (f'  <path d="M{CX - half - 6},{top + 2} Q{CX - half},{top - dome} {CX},{top - dome - 4} '
            f'Q{CX + half},{top - dome} {CX + half + 6},{top + 2} Z" fill="{c}"/>\n'
            f'  <path d="M{CX + 4},{top - dome - 3} Q{CX + half},{top - dome} {CX + half + 6},{top + 2} L{CX + 8},{top + 2} Z" '
            f'fill="{d}"/>\n'
            f'  <rect x="{CX - 2}" y="{top - dome - 18}" width="4" height="16" rx="2" fill="{p["frame"]}"/>\n'
            f'  <circle cx="{CX}" cy="{top - dome - 20}" r="5" fill="{p["gold"]}"/>\n')
    return out


def cottage(p, x, base, w, h):
    roof = base - h
    return (f'  <rect x="{x}" y="{roof}" width="{w}" height="{h}" rx="4" fill="{p["house"]}"/>\n'
            f'  <rect x="{x + w * 0.55}" y="{roof}" width="{w * 0.45}" height="{h}" rx="4" fill="{p["house_dark"]}"/>\n'
            f'  <path d="M{x - 8},{roof + 4} L{x + w / 2},{roof - h * 0.6} L{x + w + 8},{roof + 4} Z" fill="{p["roof"]}" '
            f'stroke="{p["roof"]}" stroke-width="6" stroke-linejoin="round"/>\n'
            f'  <rect x="{x + w * 0.18}" y="{roof + h * 0.3}" width="{w * 0.26}" height="{h * 0.3}" rx="3" fill="{p["window"]}"/>\n'
            f'  <rect x="{x + w * 0.58}" y="{roof + h * 0.4}" width="{w * 0.24}" height="{h * 0.6}" rx="3" fill="{p["door"]}"/>\n')


def tree(p, x, base, h):
    return (f'  <rect x="{x - 4}" y="{base - h * 0.35}" width="8" height="{h * 0.35}" rx="3" fill="#9A7150"/>\n'
            f'  <ellipse cx="{x}" cy="{base - h * 0.62}" rx="{h * 0.28}" ry="{h * 0.38}" fill="{p["grass"]}"/>\n'
            f'  <ellipse cx="{x + h * 0.08}" cy="{base - h * 0.55}" rx="{h * 0.16}" ry="{h * 0.26}" fill="{p["grass_dark"]}" '
            f'fill-opacity="0.6"/>\n')


def lighthouse_defs(p):
    return (horizontal("wall", p["wall_l"], p["wall_m"], p["wall_r"]) + vertical("band", p["band"], p["band_dark"])
            + vertical("rock", p["rock"], p["rock_dark"]) + vertical("glass", p["glass_top"], p["glass"])
            + glow("glow", "#FFE58A"))


def lighthouse(stage, p):
    if stage == 1:
        body = (island(p, False) + grass(p, 96, 184, 462)
                + tower(p, 472, 330, 30, 23, [(360, 376)])
                + window(p, CX, 400) + lantern(p, 330, 26, 20, 18))
    elif stage == 2:
        body = (island(p, False) + grass(p, 90, 196, 462)
                + tower(p, 474, 244, 38, 27, [(266, 300), (340, 374), (414, 448)])
                + window(p, CX, 310) + window(p, CX, 384) + gallery(p, 244, 36) + lantern(p, 228, 34, 24, 22))
    elif stage == 3:
        body = (island(p, True) + grass(p, 40, 130, 468) + grass(p, 160, 222, 470)
                + cottage(p, 36, 476, 58, 44)
                + tower(p, 478, 176, 40, 28, [(196, 226), (286, 316), (376, 406)])
                + window(p, CX, 240) + window(p, CX, 330) + window(p, CX, 420)
                + gallery(p, 176, 38) + lantern(p, 160, 40, 27, 26))
    else:
        body = (island(p, True) + grass(p, 36, 132, 468) + grass(p, 150, 230, 470)
                + cottage(p, 30, 478, 62, 48) + tree(p, 212, 478, 70)
                + tower(p, 480, 124, 44, 29, [(144, 168), (214, 238), (298, 322), (382, 406)])
                + window(p, CX, 184) + window(p, CX, 256) + window(p, CX, 340) + window(p, CX, 424, 14, 24)
                + gallery(p, 290, 46)
                + gallery(p, 124, 40) + lantern(p, 108, 46, 30, 30, "gold")
                + f'  <path d="M{CX + 2},26 L{CX + 30},32 L{CX + 2},40 Z" fill="{p["band"]}"/>\n')
    return svg(LH_W, LH_H, body, lighthouse_defs(p))


# --- the boats -------------------------------------------------------------------------
# 270 x 300 units at (-370, -530); the surface crosses them 195 units from the top. Bow left.
# Each is drawn with its deck at y 174, then lifted by RIDE so that a good part of the hull
# rides above the waves, and made a little smaller about its keel so that the bow stays
# inside the view.

RIDE = 18
SIZE = 0.9


def boat_svg(body, p):
    place = f"translate(135,{234 - RIDE}) scale({SIZE}) translate(-135,-234)"
    return svg(270, 300, f'  <g transform="{place}">\n{body}  </g>\n', boat_defs(p))

def boat_defs(p):
    return (vertical("hull", "#FFFFFF" if not p["night"] else "#E6EAEE", "#D8DFE5" if not p["night"] else "#B8C1C9")
            + vertical("sail", "#FFFFFF" if not p["night"] else "#EEF0F2", "#E3E9EE" if not p["night"] else "#C4CCD3")
            + vertical("keel", p["band"], p["band_dark"]) + vertical("navy", "#41598F", "#2D3F69")
            + vertical("deck", "#D9B98E", "#C19C6C") + glow("glow", "#FFE58A"))


def boat_1(p):
    lamp = ""
    if p["night"]:
        lamp = ('  <circle cx="132" cy="26" r="42" fill="url(#glow)"/>\n'
                '  <circle cx="132" cy="26" r="6" fill="#FFF3B8"/>\n')
    body = (
        '  <rect x="130" y="18" width="6" height="168" rx="3" fill="#8E6A4F"/>\n'
        '  <path d="M142,30 Q196,96 232,168 L142,168 Z" fill="url(#sail)"/>\n'
        '  <path d="M142,92 Q176,126 200,168 L142,168 Z" fill="#5BB8E6" fill-opacity="0.55"/>\n'
        '  <path d="M124,40 Q86,112 56,168 L124,168 Z" fill="url(#sail)"/>\n'
        '  <path d="M136,18 L164,26 L136,34 Z" fill="url(#keel)"/>\n'
        + lamp +
        '  <path d="M24,176 Q28,174 34,174 L246,174 Q254,174 252,182 L238,220 Q232,234 214,234 L70,234 Q48,234 38,216 Z" '
        'fill="url(#hull)"/>\n'
        '  <path d="M30,186 L250,186 L247,196 L34,196 Z" fill="#5BB8E6"/>\n'
        '  <path d="M40,214 Q48,232 70,234 L214,234 Q232,234 238,220 L241,212 Z" fill="url(#keel)"/>\n'
        f'  <circle cx="96" cy="206" r="6" fill="{p["window"] if p["night"] else "#5BB8E6"}"/>\n'
        f'  <circle cx="124" cy="206" r="6" fill="{p["window"] if p["night"] else "#5BB8E6"}"/>\n')
    return boat_svg(body, p)


def boat_2(p):
    lit = p["window"] if p["night"] else "#8ED8F5"
    windows = "".join(f'<rect x="{x}" y="134" width="18" height="14" rx="5" fill="{lit}"/>' for x in range(72, 200, 28))
    upper = "".join(f'<rect x="{x}" y="98" width="16" height="13" rx="5" fill="{lit}"/>' for x in range(100, 180, 26))
    portholes = "".join(f'<circle cx="{x}" cy="194" r="5.5" fill="{lit}"/>' for x in range(48, 236, 30))
    glow_back = '  <ellipse cx="140" cy="130" rx="120" ry="60" fill="url(#glow)" fill-opacity="0.7"/>\n' if p["night"] else ""
    body = (
        glow_back
        + '  <rect x="198" y="44" width="4" height="56" rx="2" fill="#5C6670"/>\n'
        '  <path d="M202,46 L226,52 L202,58 Z" fill="url(#keel)"/>\n'
        '  <path d="M80,56 L114,56 L110,96 L84,96 Z" fill="url(#keel)"/>\n'
        '  <path d="M80,56 L114,56 L113,66 L81,66 Z" fill="#2F3A46"/>\n'
        '  <rect x="86" y="88" width="118" height="32" rx="10" fill="url(#hull)"/>\n'
        f'  {upper}\n'
        '  <rect x="56" y="122" width="178" height="38" rx="10" fill="url(#hull)"/>\n'
        f'  {windows}\n'
        '  <path d="M10,158 L262,158 Q266,158 264,164 L248,214 Q242,232 222,232 L54,232 Q34,232 26,214 Z" fill="url(#navy)"/>\n'
        '  <path d="M12,166 L263,166 L260,176 L15,176 Z" fill="#FFFFFF" fill-opacity="0.9"/>\n'
        f'  {portholes}\n'
        '  <path d="M30,214 Q36,230 54,232 L222,232 Q242,232 248,214 L250,208 Z" fill="url(#keel)"/>\n')
    return boat_svg(body, p)


# --- the pedestals ---------------------------------------------------------------------
# 480 x 700 units, the shape of the first pedestal (the collider is its whole box): a top
# slab 66 units deep and a body 412 wide. Only its upper part shows above the water, so
# each look puts its finery there.

def pedestal(slab_top, slab_bottom, trim, body_l, body_m, body_r, lines, extra=""):
    defs = (vertical("slab", slab_top, slab_bottom) + vertical("trim", trim, trim)
            + horizontal("body", body_l, body_m, body_r)
            + vertical("shade", "#000000", "#000000", 0.14, 0))
    body = (
        '  <rect x="34" y="60" width="412" height="640" fill="url(#body)"/>\n'
        '  <rect x="34" y="88" width="412" height="30" fill="url(#shade)"/>\n'
        + "".join(f'  <path d="M54,{y} L426,{y}" stroke="{lines}" stroke-width="4" stroke-linecap="round"/>\n'
                  for y in (238, 388, 538))
        + extra +
        '  <rect x="16" y="58" width="448" height="30" rx="8" ry="8" fill="url(#trim)"/>\n'
        '  <path d="M0,2 Q0,0 2,0 L478,0 Q480,0 480,2 L480,54 Q480,66 468,66 L12,66 Q0,66 0,54 Z" fill="url(#slab)"/>\n'
        '  <path d="M10,9 L470,9" stroke="#FFFFFF" stroke-opacity="0.8" stroke-width="5" stroke-linecap="round"/>\n')
    return svg(480, 700, body, defs)


def bricks(color, rows):
    out = ""
    for i, (y0, y1) in enumerate(rows):
        offset = 0 if i % 2 == 0 else 69
        for x in range(103 + offset, 430, 138):
            out += f'  <path d="M{x},{y0 + 14} L{x},{y1 - 14}" stroke="{color}" stroke-width="4" stroke-linecap="round"/>\n'
    return out


def flutes(color, top, bottom):
    return "".join(f'  <rect x="{x}" y="{top}" width="12" height="{bottom - top}" rx="6" fill="{color}"/>\n'
                   for x in range(62, 430, 46))


def gem(cx, cy, r, fill, light):
    return (f'  <path d="M{cx},{cy - r} L{cx + r * 0.8},{cy} L{cx},{cy + r} L{cx - r * 0.8},{cy} Z" fill="{fill}"/>\n'
            f'  <path d="M{cx},{cy - r} L{cx + r * 0.8},{cy} L{cx},{cy} Z" fill="{light}" fill-opacity="0.6"/>\n')


def write_pedestals():
    rows = [(88, 238), (238, 388), (388, 538), (538, 700)]
    looks = {
        # warm sandstone blocks
        1: pedestal("#FBE7C2", "#EED3A0", "#E4C48E", "#F3DBAE", "#F8E6C4", "#E0BE86", "#D7B27A",
                    bricks("#DDBB86", rows)),
        # marble with fluted columns and a golden rim
        2: pedestal("#F4F8FB", "#D9E3EB", "#F2C84B", "#E6EDF3", "#F7FAFC", "#C6D3DE", "#C9D5E0",
                    flutes("#D2DDE6", 130, 690)
                    + '  <rect x="34" y="100" width="412" height="16" fill="#F2C84B"/>\n'),
        # jade with gold bands
        3: pedestal("#9FE3CC", "#71C9AE", "#E9B93C", "#6FC6AA", "#8ED9BF", "#4FA88F", "#4A9E86",
                    '  <rect x="34" y="100" width="412" height="14" fill="#E9B93C"/>\n'
                    '  <rect x="34" y="214" width="412" height="10" fill="#E9B93C" fill-opacity="0.85"/>\n'
                    + "".join(gem(x, 160, 22, "#F5D35C", "#FFF4C2") for x in (120, 240, 360))),
        # white marble, a golden crown of a slab and violet gems
        4: pedestal("#FFE27A", "#F2BE2E", "#F5C842", "#F4F1FA", "#FFFFFF", "#DAD3EA", "#DCD5EC",
                    flutes("#E6E0F2", 240, 690)
                    + '  <rect x="34" y="100" width="412" height="120" fill="#EFE9F8"/>\n'
                    '  <rect x="34" y="214" width="412" height="14" fill="#F5C842"/>\n'
                    + "".join(gem(x, 158, 30, "#9C6BE0", "#E3D2FF") for x in (150, 330))
                    + gem(240, 158, 40, "#E0507A", "#FFD0DE")),
    }
    for i, text in looks.items():
        (OUT / f"pedestal_{i}.svg").write_text(text)


if __name__ == "__main__":
    OUT.mkdir(parents=True, exist_ok=True)
    for stage in range(1, 5):
        (OUT / f"lighthouse_{stage}.svg").write_text(lighthouse(stage, DAY))
        (OUT / f"lighthouse_{stage}_night.svg").write_text(lighthouse(stage, NIGHT))
    for name, draw in (("boat_1", boat_1), ("boat_2", boat_2)):
        (OUT / f"{name}.svg").write_text(draw(DAY))
        (OUT / f"{name}_night.svg").write_text(draw(NIGHT))
    write_pedestals()
