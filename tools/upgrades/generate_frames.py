#!/usr/bin/env python3
"""Writes the flip-book pictures of the scene upgrades into assets/sprites/upgrades:
the sparrow (pictures 0 to 12 perched, 13 to 20 flying), the two flocks' wing beats and
the airship's propeller. Each series is one drawing with a few parameters per picture,
so its pictures stay in register; run from the repository root:

    python3 tools/upgrades/generate_frames.py
"""

from pathlib import Path

OUT = Path("assets/sprites/upgrades")


def svg(width, height, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n  <defs>\n{defs}  </defs>\n{body}</svg>\n')


def gradient(name, top, bottom, horizontal=False):
    x2, y2 = ("100%", "0%") if horizontal else ("0%", "100%")
    return (f'    <linearGradient id="{name}" x1="0%" y1="0%" x2="{x2}" y2="{y2}">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>\n')


# --- the sparrow -----------------------------------------------------------------------
# Drawn facing left, 160 x 340 units; its feet are 58 units above the picture's centre,
# so a sparrow placed 58 units under the pedestal's top stands on it. The empty lower
# part keeps that centre; the room above is for the raised wings.

SPARROW_SIZE = (160, 340)
SPARROW_DROP = 30  # the drawing below is made with its feet at y 82: moved down to 112

SPARROW_DEFS = (gradient("back", "#C28A5A", "#9B6A43") + gradient("belly", "#FBF1E1", "#EBD6B8")
                + gradient("wing", "#A8744A", "#7E5234") + gradient("cap", "#A97A52", "#8C6040"))

# head (dx, dy, degrees), tail degrees, body bob, eye open, for the thirteen perched pictures
PERCHED = [
    (0, 0, 0, 0, 0, True), (0, 1, 0, 0, 1, True), (-2, 6, -14, 0, 2, True), (-4, 10, -26, 0, 2, True),
    (-1, 4, -8, 0, 1, True), (0, 0, 0, 0, 0, True), (0, 0, 0, 0, 0, False), (0, 0, 0, 0, 0, True),
    (0, 0, 0, -14, 0, True), (0, 0, 0, -24, 0, True), (0, 0, 0, -8, 0, True), (1, -3, 10, 0, 0, True),
    (0, 0, 0, 0, 0, True),
]
# wing degrees (0 level, negative up) and how long it looks, for the eight flying pictures
FLYING = [(-70, 1.0), (-45, 0.9), (-10, 0.75), (25, 0.7), (45, 0.8), (20, 0.75), (-15, 0.8), (-50, 0.95)]


def sparrow_head(dx, dy, turn, eye_open):
    eye = ('<circle cx="50" cy="27" r="3.6" fill="#2E2420"/><circle cx="48.8" cy="25.8" r="1.2" fill="#FFFFFF"/>'
           if eye_open else '<path d="M46,27 Q50,30 54,27" fill="none" stroke="#2E2420" stroke-width="2.4" stroke-linecap="round"/>')
    return (f'  <g transform="translate({dx},{dy}) rotate({turn},62,40)">\n'
            '    <circle cx="58" cy="32" r="20" fill="url(#cap)"/>\n'
            '    <path d="M40,30 Q44,46 60,50 Q74,50 78,40 Q66,44 56,38 Q48,34 40,30 Z" fill="#F6EBDD"/>\n'
            '    <path d="M46,40 Q52,52 64,52 L66,46 Q56,46 50,38 Z" fill="#4E3B2D"/>\n'
            '    <path d="M44,22 Q56,14 72,22 Q60,20 48,26 Z" fill="#8E949B" fill-opacity="0.55"/>\n'
            '    <path d="M40,29 L30,33 L40,36 Z" fill="#F2B03A" stroke="#F2B03A" stroke-width="2" stroke-linejoin="round"/>\n'
            f'    {eye}\n'
            '  </g>\n')


def sparrow_tail(degrees, spread=1.0):
    return (f'  <g transform="rotate({degrees},110,56)">\n'
            f'    <path d="M104,50 L146,{44 - 6 * spread:.0f} Q152,{48 - 4 * spread:.0f} 148,{54 + 2 * spread:.0f} L106,64 Z" fill="#8A5A39"/>\n'
            '    <path d="M106,54 L140,50" stroke="#6E4428" stroke-width="2" stroke-linecap="round"/>\n'
            '  </g>\n')


def sparrow_body(bob):
    return (f'  <g transform="translate(0,{bob})">\n'
            '    <ellipse cx="86" cy="54" rx="36" ry="25" fill="url(#back)"/>\n'
            '    <path d="M56,58 Q64,80 90,79 Q110,76 116,62 Q96,70 76,66 Q62,62 56,58 Z" fill="url(#belly)"/>\n'
            '  </g>\n')


def perched_wing(bob):
    return (f'  <g transform="translate(0,{bob})">\n'
            '    <path d="M72,46 Q92,34 118,48 Q114,62 94,66 Q78,64 72,46 Z" fill="url(#wing)"/>\n'
            '    <path d="M82,50 Q96,46 110,52" fill="none" stroke="#F1DFC4" stroke-width="3" stroke-linecap="round"/>\n'
            '    <path d="M86,58 Q98,56 108,58" fill="none" stroke="#5F3E26" stroke-width="2.5" stroke-linecap="round"/>\n'
            '  </g>\n')


def legs():
    return ('  <path d="M80,76 L78,82 M92,76 L94,82" stroke="#D4905F" stroke-width="4" stroke-linecap="round"/>\n'
            '  <path d="M72,82 L84,82 M88,82 L100,82" stroke="#D4905F" stroke-width="3.5" stroke-linecap="round"/>\n')


def flying_wing(degrees, length, near):
    fill = "url(#wing)" if near else "#8C5D3B"
    stripes = ('    <path d="M92,44 Q112,40 128,42" fill="none" stroke="#F1DFC4" stroke-width="3" stroke-linecap="round"/>\n'
               if near else "")
    return (f'  <g transform="rotate({degrees},90,46) translate(90,46) scale({length},1) translate(-90,-46)">\n'
            f'    <path d="M84,44 Q110,30 150,36 Q158,38 150,44 L142,46 L150,50 L138,52 L144,56 Q116,60 86,52 Z" fill="{fill}"/>\n'
            f'{stripes}  </g>\n')


def write_sparrow_picture(index, body):
    placed = f'  <g transform="translate(0,{SPARROW_DROP})">\n{body}  </g>\n'
    (OUT / f"sparrow_{index:02d}.svg").write_text(svg(*SPARROW_SIZE, placed, SPARROW_DEFS))


def write_sparrow():
    for i, (hx, hy, turn, tail, bob, eye) in enumerate(PERCHED):
        body = sparrow_tail(tail) + legs() + sparrow_body(bob) + perched_wing(bob) + sparrow_head(hx, hy + bob, turn, eye)
        write_sparrow_picture(i, body)
    for k, (wing, length) in enumerate(FLYING):
        # In flight the sparrow leans into its climb, legs tucked and tail spread.
        body = ('  <g transform="rotate(12,86,54)">\n' + flying_wing(wing * 0.8 - 8, length * 0.85, False)
                + sparrow_tail(-6, 1.6) + sparrow_body(0) + sparrow_head(0, 0, 6, True)
                + flying_wing(wing, length, True) + '  </g>\n')
        write_sparrow_picture(13 + k, body)


# --- the flocks ------------------------------------------------------------------------
# Gulls (the first flock) fly left; swallows (the second) fly right. Four wing beats each.
# The gulls' greys keep them visible on the white day sky.

BEATS = [-38, -12, 18, -4]  # wing angle of each picture, degrees; negative is up


def gull(angle):
    defs = gradient("body", "#FFFFFF", "#CCD8E0") + gradient("wing", "#F1F5F8", "#AEBFCB")
    far = (f'  <g transform="rotate({-angle * 0.8},62,34)">\n'
           '    <path d="M60,32 Q76,18 96,20 Q112,22 122,14 Q116,30 98,34 Q80,38 62,38 Z" fill="#A3B4C0"/>\n'
           '  </g>\n')
    near = (f'  <g transform="rotate({angle},58,36)">\n'
            '    <path d="M56,34 Q44,16 24,16 Q10,16 0,8 Q4,26 22,32 Q40,40 58,42 Z" fill="url(#wing)"/>\n'
            '    <path d="M0,8 Q4,18 12,22 L18,16 Q8,14 0,8 Z" fill="#4F5D68"/>\n'
            '  </g>\n')
    body = (far
            + '  <path d="M84,36 L104,30 L102,40 Z" fill="#DDE5EA"/>\n'
            + '  <ellipse cx="62" cy="38" rx="28" ry="11" fill="url(#body)"/>\n'
            + '  <circle cx="34" cy="34" r="10" fill="#FFFFFF"/>\n'
            + '  <path d="M25,34 L14,37 L25,39 Z" fill="#F6B73C"/>\n'
            + '  <circle cx="31" cy="32" r="2.2" fill="#2E3A44"/>\n'
            + near)
    return svg(124, 70, body, defs)


def swallow(angle):
    defs = gradient("back", "#4C6FC1", "#2F4A8E") + gradient("belly", "#FFFFFF", "#EDE9E2")
    far = (f'  <g transform="rotate({-angle * 0.8},44,30)">\n'
           '    <path d="M46,28 Q30,14 10,12 Q22,24 26,30 Q36,34 46,34 Z" fill="#26407A"/>\n'
           '  </g>\n')
    near = (f'  <g transform="rotate({angle},48,32)">\n'
            '    <path d="M50,30 Q64,12 92,6 Q80,22 74,30 Q62,38 50,38 Z" fill="url(#back)"/>\n'
            '  </g>\n')
    body = (far
            + '  <path d="M24,34 L0,26 L14,36 L0,46 Z" fill="#2F4A8E"/>\n'
            + '  <ellipse cx="48" cy="36" rx="26" ry="10" fill="url(#back)"/>\n'
            + '  <path d="M30,38 Q48,48 70,40 Q56,44 40,40 Z" fill="url(#belly)"/>\n'
            + '  <circle cx="74" cy="33" r="9" fill="#35509A"/>\n'
            + '  <path d="M70,38 Q76,44 82,38 Z" fill="#E8674E"/>\n'
            + '  <path d="M82,32 L92,34 L82,36 Z" fill="#3A3F48"/>\n'
            + '  <circle cx="77" cy="31" r="2" fill="#FFFFFF"/>\n'
            + near)
    return svg(96, 60, body, defs)


def write_flocks():
    for i, angle in enumerate(BEATS):
        (OUT / f"gull_{i}.svg").write_text(gull(angle))
        (OUT / f"swallow_{i}.svg").write_text(swallow(angle))


# --- the airship -----------------------------------------------------------------------

def airship(blade):
    defs = (gradient("hull", "#7FD6E6", "#3FA7C6") + gradient("stripe", "#FFD766", "#F2B531")
            + gradient("car", "#FFFFFF", "#DCE4EA") + gradient("fin", "#F77C7C", "#E25A67"))
    # The propeller at the tail: one blade pair seen at three turns.
    heights = [(30, 1.0), (18, 0.7), (6, 0.45)][blade]
    body = (
        '  <path d="M44,60 L8,26 Q4,20 12,20 L54,38 Z" fill="url(#fin)"/>\n'
        '  <path d="M44,100 L8,134 Q4,140 12,140 L54,122 Z" fill="url(#fin)"/>\n'
        '  <ellipse cx="210" cy="80" rx="180" ry="62" fill="url(#hull)"/>\n'
        '  <path d="M58,66 Q210,54 366,66 L370,80 Q210,70 52,80 Z" fill="url(#stripe)"/>\n'
        '  <path d="M52,80 Q210,70 370,80 L366,92 Q210,84 58,94 Z" fill="#FFFFFF" fill-opacity="0.45"/>\n'
        '  <ellipse cx="250" cy="46" rx="110" ry="14" fill="#FFFFFF" fill-opacity="0.35"/>\n'
        '  <path d="M30,80 L52,80" stroke="#E25A67" stroke-width="10" stroke-linecap="round"/>\n'
        '  <path d="M160,138 L180,154 M260,138 L240,154" stroke="#7A8894" stroke-width="4" stroke-linecap="round"/>\n'
        '  <rect x="164" y="146" width="96" height="30" rx="12" ry="12" fill="url(#car)"/>\n'
        '  <circle cx="188" cy="161" r="7" fill="#8ED8F5"/><circle cx="212" cy="161" r="7" fill="#8ED8F5"/>\n'
        '  <circle cx="236" cy="161" r="7" fill="#8ED8F5"/>\n'
        f'  <ellipse cx="24" cy="80" rx="6" ry="{heights[0]}" fill="#6B5E78" fill-opacity="{heights[1]}"/>\n'
        '  <circle cx="24" cy="80" r="6" fill="#F2B51D"/>\n')
    return svg(400, 180, body, defs)


def write_airship():
    for i in range(3):
        (OUT / f"airship_{i}.svg").write_text(airship(i))


if __name__ == "__main__":
    OUT.mkdir(parents=True, exist_ok=True)
    write_sparrow()
    write_flocks()
    write_airship()
