#!/usr/bin/env python3
"""Writes the pictures of the two shops and of the desktop store's confirmation sheet.

    tools/shop_art/generate_shop_art.py            # into assets/sprites/shop and .../services

Every picture is drawn at its size in virtual units. Card, pill and button bases are
grey-white, to be tinted by the sprite colour as the other button bases are; coins,
booster icons and marks carry their own colours. Only what SDL_image's SVG rasteriser
draws: paths, basic shapes, linear gradients, opacity.
"""

import math
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
SHOP = os.path.join(ROOT, "assets", "sprites", "shop")
SERVICES = os.path.join(ROOT, "assets", "sprites", "services")


def svg(width, height, body, defs=""):
    defs_block = f"  <defs>\n{defs}  </defs>\n" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n{defs_block}{body}</svg>\n')


def gradient(name, top, bottom, top_opacity=1, bottom_opacity=1, horizontal=False):
    x2, y2 = ("100%", "0%") if horizontal else ("0%", "100%")
    return (f'    <linearGradient id="{name}" x1="0%" y1="0%" x2="{x2}" y2="{y2}">'
            f'<stop offset="0" stop-color="{top}" stop-opacity="{top_opacity}"/>'
            f'<stop offset="1" stop-color="{bottom}" stop-opacity="{bottom_opacity}"/></linearGradient>\n')


def write(folder, name, text):
    with open(os.path.join(folder, name + ".svg"), "w") as f:
        f.write(text)


# --- tinted bases -----------------------------------------------------------------

def tinted_base(width, height, radius, pressed=False, lip=9):
    """A raised card or button face on its darker lip; the pressed one sits lower."""
    if pressed:
        defs = (gradient("face", "#E2E2E2", "#D4D4D4") + gradient("lip", "#ADADAD", "#9C9C9C") +
                gradient("shine", "#FFFFFF", "#FFFFFF", 0.4, 0))
        face_y, lip_y = 3 + lip * 0.7, 3 + lip
    else:
        defs = (gradient("face", "#FAFAFA", "#E4E4E4") + gradient("lip", "#BDBDBD", "#A9A9A9") +
                gradient("shine", "#FFFFFF", "#FFFFFF", 0.8, 0))
        face_y, lip_y = 3, 3 + lip
    w, h = width - 6, height - 6 - lip
    shine_h = min(h * 0.42, 110)
    shine_r = min(radius * 0.8, shine_h / 2)
    body = (f'  <rect x="3" y="{lip_y:.1f}" width="{w}" height="{h}" rx="{radius}" ry="{radius}" fill="url(#lip)"/>\n'
            f'  <rect x="3" y="{face_y:.1f}" width="{w}" height="{h}" rx="{radius}" ry="{radius}" fill="url(#face)"/>\n'
            f'  <rect x="{3 + radius * 0.45:.1f}" y="{face_y + 5:.1f}" width="{w - radius * 0.9:.1f}" '
            f'height="{shine_h:.1f}" rx="{shine_r:.1f}" ry="{shine_r:.1f}" fill="url(#shine)"/>\n')
    return svg(width, height, body, defs)


def flat_pill(width, height):
    """A flat pill (a tag inside a card), grey-white to be tinted."""
    r = height / 2
    defs = gradient("face", "#FFFFFF", "#E8E8E8") + gradient("edge", "#C9C9C9", "#B5B5B5")
    body = (f'  <rect x="2" y="6" width="{width - 4}" height="{height - 8}" rx="{r - 3}" ry="{r - 3}" fill="url(#edge)"/>\n'
            f'  <rect x="2" y="2" width="{width - 4}" height="{height - 8}" rx="{r - 3}" ry="{r - 3}" fill="url(#face)"/>\n')
    return svg(width, height, body, defs)


# --- coins --------------------------------------------------------------------------

COIN_DEFS = (gradient("rim", "#FFE066", "#F2A516") + gradient("cface", "#F5AC1E", "#FFD84D") +
             gradient("side", "#E08E0B", "#C97C06", horizontal=True) + gradient("top", "#FFE57A", "#F7B52A"))
STAR = [(28, 17.6), (30.88, 24.64), (38.46, 25.2), (32.66, 30.11), (34.47, 37.5), (28, 33.5), (21.53, 37.5),
        (23.34, 30.11), (17.54, 25.2), (25.12, 24.64)]


def face_coin(cx, cy, size, tilt=0):
    """The coin of ui/coin (56 units) seen from the front, centred at (cx, cy)."""
    s = size / 56
    star = " ".join(f"{x:.2f},{y:.2f}" for x, y in STAR)
    star_low = " ".join(f"{x:.2f},{y + 1.2:.2f}" for x, y in STAR)
    return (f'  <g transform="translate({cx - 28 * s:.2f},{cy - 28 * s:.2f}) rotate({tilt} {28 * s:.2f} {28 * s:.2f}) '
            f'scale({s:.4f})">\n'
            '    <circle cx="28" cy="29.5" r="26" fill="#D2870A"/>\n'
            '    <circle cx="28" cy="27" r="26" fill="url(#rim)"/>\n'
            '    <circle cx="28" cy="27" r="19.5" fill="url(#cface)"/>\n'
            f'    <polygon points="{star_low}" fill="#D98E0E" stroke="#D98E0E" stroke-width="2.6" stroke-linejoin="round"/>\n'
            f'    <polygon points="{star}" fill="#FFF3C4" stroke="#FFF3C4" stroke-width="2.6" stroke-linejoin="round"/>\n'
            '    <path d="M6.08,20.72 A22.8,22.8 0 0 1 16.6,7.25" fill="none" stroke="#FFFFFF" stroke-opacity="0.8" '
            'stroke-width="3.2" stroke-linecap="round"/>\n'
            '  </g>\n')


def coin_stack(cx, base, count, rx=36, ry=11.5, step=11):
    """`count` coins lying flat, one on the other; `base` is the centre of the lowest coin's top."""
    parts = []
    for i in range(count):
        y = base - i * step
        parts.append(f'  <path d="M{cx - rx},{y:.1f} L{cx - rx},{y + step:.1f} A{rx},{ry} 0 0 0 {cx + rx},{y + step:.1f} '
                     f'L{cx + rx},{y:.1f} Z" fill="url(#side)"/>\n')
        parts.append(f'  <path d="M{cx - rx + 2},{y + step * 0.55:.1f} A{rx - 2},{ry} 0 0 0 {cx + rx - 2},{y + step * 0.55:.1f}" '
                     f'fill="none" stroke="#B96F04" stroke-opacity="0.45" stroke-width="1.5"/>\n')
        parts.append(f'  <ellipse cx="{cx}" cy="{y:.1f}" rx="{rx}" ry="{ry}" fill="url(#top)"/>\n')
        parts.append(f'  <ellipse cx="{cx}" cy="{y:.1f}" rx="{rx * 0.72:.1f}" ry="{ry * 0.62:.1f}" fill="none" '
                     f'stroke="#E59A12" stroke-opacity="0.7" stroke-width="2"/>\n')
        parts.append(f'  <path d="M{cx - rx * 0.62:.1f},{y - ry * 0.35:.1f} A{rx * 0.7:.1f},{ry * 0.6:.1f} 0 0 1 '
                     f'{cx - rx * 0.05:.1f},{y - ry * 0.8:.1f}" fill="none" stroke="#FFFFFF" stroke-opacity="0.75" '
                     f'stroke-width="2.2" stroke-linecap="round"/>\n')
    return "".join(parts)


def sparkle(cx, cy, r, color="#FFFFFF", opacity=1):
    k = r * 0.28
    return (f'  <path d="M{cx},{cy - r} Q{cx + k},{cy - k} {cx + r},{cy} Q{cx + k},{cy + k} {cx},{cy + r} '
            f'Q{cx - k},{cy + k} {cx - r},{cy} Q{cx - k},{cy - k} {cx},{cy - r} Z" fill="{color}" fill-opacity="{opacity}"/>\n')


def pile(width, height, stacks, faces, sparkles=()):
    """Stacks are (x, base, count) from back to front; faces (x, y, size, tilt) go in front."""
    body = f'  <ellipse cx="{width / 2}" cy="{height - 9}" rx="{width / 2 - 6}" ry="9" fill="#000000" fill-opacity="0.16"/>\n'
    for x, base, count in stacks:
        body += coin_stack(x, base, count)
    for x, y, size, tilt in faces:
        body += face_coin(x, y, size, tilt)
    for x, y, r in sparkles:
        body += sparkle(x, y, r)
    return svg(width, height, body, COIN_DEFS)


PILES = {
    # Growing piles: three coins and a loose one; two stacks; three; a heap with sparkles.
    "pack_1": pile(150, 130, [(62, 100, 3)], [(104, 90, 54, 12)], [(128, 30, 9)]),
    "pack_2": pile(200, 160, [(60, 125, 4), (118, 130, 3)], [(150, 112, 62, 14)], [(30, 40, 9), (170, 38, 11)]),
    "pack_3": pile(250, 190, [(78, 118, 6), (140, 120, 5), (52, 158, 3), (112, 162, 3)],
                   [(178, 140, 66, 14), (196, 80, 50, -10)], [(28, 58, 10), (226, 30, 12)]),
    "pack_4": pile(300, 220, [(84, 110, 7), (150, 104, 8), (216, 112, 7), (54, 172, 4), (118, 180, 4), (184, 182, 3)],
                   [(236, 160, 72, 12), (252, 94, 56, -12), (40, 120, 52, -16)],
                   [(22, 46, 11), (150, 14, 12), (280, 40, 13), (276, 198, 8)]),
}


# --- booster icons ------------------------------------------------------------------

def disc(size=160):
    c = size / 2
    return (f'  <circle cx="{c}" cy="{c + 4}" r="{c - 6}" fill="#000000" fill-opacity="0.14"/>\n'
            f'  <circle cx="{c}" cy="{c}" r="{c - 6}" fill="#FFFFFF"/>\n')


def block(x, y, size, top, bottom, rotate=0, name="blk"):
    r = size * 0.16
    c = size / 2
    return (f'  <g transform="translate({x - c:.1f},{y - c:.1f}) rotate({rotate} {c:.1f} {c:.1f})">\n'
            f'    <rect x="0" y="4" width="{size}" height="{size}" rx="{r:.1f}" ry="{r:.1f}" fill="#000000" fill-opacity="0.14"/>\n'
            f'    <rect x="0" y="0" width="{size}" height="{size}" rx="{r:.1f}" ry="{r:.1f}" fill="url(#{name})"/>\n'
            f'    <rect x="{size * 0.14:.1f}" y="{size * 0.1:.1f}" width="{size * 0.72:.1f}" height="{size * 0.3:.1f}" '
            f'rx="{size * 0.14:.1f}" ry="{size * 0.14:.1f}" fill="#FFFFFF" fill-opacity="0.3"/>\n'
            '  </g>\n')


def booster_rainbow():
    # The bonus beam it brings: a rainbow arc over a beam.
    colors = ["#F0576A", "#F5A532", "#F7D046", "#45C47A", "#58B4E8", "#9175D9"]
    body = disc()
    cx, cy, r, band = 80, 100, 56, 8
    for i, color in enumerate(colors):
        rr = r - i * band
        body += (f'  <path d="M{cx - rr},{cy} A{rr},{rr} 0 0 1 {cx + rr},{cy}" fill="none" stroke="{color}" '
                 f'stroke-width="{band + 0.6}"/>\n')
    body += ('  <rect x="26" y="100" width="108" height="26" rx="10" ry="10" fill="#000000" fill-opacity="0.14"/>\n'
             '  <rect x="26" y="96" width="108" height="26" rx="10" ry="10" fill="url(#beam)"/>\n'
             '  <rect x="34" y="99" width="92" height="8" rx="4" ry="4" fill="#FFFFFF" fill-opacity="0.5"/>\n')
    body += sparkle(128, 40, 10, "#F7D046") + sparkle(34, 46, 7, "#58B4E8")
    defs = gradient("beam", "#FFE57A", "#F5A532")
    return svg(160, 160, body, defs)


def booster_drop():
    # The shape in hand thrown away: a block heading down, past a dashed line.
    body = disc()
    body += block(80, 58, 52, "", "", -14, "blk")
    body += ('  <path d="M44,92 L116,92" stroke="#C9D3D9" stroke-width="5" stroke-linecap="round" stroke-dasharray="10 9"/>\n'
             '  <path d="M80,96 L80,126" stroke="#F0576A" stroke-width="12" stroke-linecap="round"/>\n'
             '  <path d="M60,112 L80,134 L100,112" fill="none" stroke="#F0576A" stroke-width="12" '
             'stroke-linecap="round" stroke-linejoin="round"/>\n')
    defs = gradient("blk", "#A68DE6", "#7F62CC")
    return svg(160, 160, body, defs)


def booster_rotate():
    # A quarter turn: a block inside a turning arrow.
    body = disc()
    body += block(80, 82, 50, "", "", 0, "blk")
    cx, cy, r = 80, 82, 50
    a0, a1 = math.radians(-150), math.radians(120)
    x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
    body += (f'  <path d="M{x0:.1f},{y0:.1f} A{r},{r} 0 1 1 {x1:.1f},{y1:.1f}" fill="none" stroke="#58B4E8" '
             f'stroke-width="11" stroke-linecap="round"/>\n')
    # The arrow head at the end of the arc, pointing along it.
    tx, ty = -math.sin(a1), math.cos(a1)  # direction of travel (clockwise on screen)
    nx, ny = math.cos(a1), math.sin(a1)
    hx, hy = x1 + tx * 14, y1 + ty * 14
    p1 = (x1 - tx * 4 + nx * 16, y1 - ty * 4 + ny * 16)
    p2 = (x1 - tx * 4 - nx * 16, y1 - ty * 4 - ny * 16)
    body += (f'  <path d="M{p1[0]:.1f},{p1[1]:.1f} L{hx:.1f},{hy:.1f} L{p2[0]:.1f},{p2[1]:.1f} Z" fill="#58B4E8" '
             f'stroke="#58B4E8" stroke-width="5" stroke-linejoin="round"/>\n')
    defs = gradient("blk", "#FFC35C", "#F29A1F")
    return svg(160, 160, body, defs)


# --- the store's sheet ---------------------------------------------------------------

def store_sheet():
    w, h, r = 1000, 700, 56
    body = (f'  <path d="M0,{r} A{r},{r} 0 0 1 {r},0 L{w - r},0 A{r},{r} 0 0 1 {w},{r} L{w},{h} L0,{h} Z" fill="#FFFFFF"/>\n'
            f'  <rect x="{w / 2 - 44}" y="18" width="88" height="10" rx="5" ry="5" fill="#D5DBE0"/>\n'
            f'  <rect x="60" y="138" width="{w - 120}" height="3" rx="1.5" ry="1.5" fill="#EEF1F3"/>\n')
    return svg(w, h, body)


def store_button():
    w, h = 820, 120
    body = (f'  <rect x="0" y="0" width="{w}" height="{h}" rx="{h / 2}" ry="{h / 2}" fill="#FFFFFF"/>\n')
    return svg(w, h, body)


def main():
    os.makedirs(SHOP, exist_ok=True)
    write(SHOP, "pack_card_up", tinted_base(420, 420, 44))
    write(SHOP, "pack_card_down", tinted_base(420, 420, 44, pressed=True))
    write(SHOP, "booster_card_up", tinted_base(880, 250, 48))
    write(SHOP, "booster_card_down", tinted_base(880, 250, 48, pressed=True))
    write(SHOP, "offer_card_up", tinted_base(880, 150, 52))
    write(SHOP, "offer_card_down", tinted_base(880, 150, 52, pressed=True))
    write(SHOP, "price_pill", flat_pill(300, 92))
    for name, text in PILES.items():
        write(SHOP, name, text)
    write(SHOP, "booster_rainbow", booster_rainbow())
    write(SHOP, "booster_drop", booster_drop())
    write(SHOP, "booster_rotate", booster_rotate())
    write(SERVICES, "store_sheet", store_sheet())
    write(SERVICES, "store_button", store_button())


if __name__ == "__main__":
    main()
