#!/usr/bin/env python3
"""Writes the water's two wave layers (by day and by night) into assets/sprites/upgrades.

The layers scroll by one wave length and start again, so their crests repeat exactly
every WIDTH / WAVES units; they are drawn here from that rule rather than by hand.
Run from the repository root: python3 tools/upgrades/generate_water.py
"""

from pathlib import Path

OUT = Path("assets/sprites/upgrades")
WIDTH, HEIGHT, WAVES = 1900, 620, 19
WAVE = WIDTH / WAVES
CREST, TROUGH = 8, 30  # y of the crest tops and the troughs, from the top edge


def crest_line(phase):
    """The wavy top edge from left to right; `phase` shifts the crests by a share of a wave."""
    x0 = -phase * WAVE
    d = [f"M{x0:.1f},{TROUGH}"]
    for i in range(WAVES + 1):
        a = x0 + i * WAVE
        q = WAVE / 4
        d.append(f"C{a + q:.1f},{TROUGH} {a + q:.1f},{CREST} {a + 2 * q:.1f},{CREST}")
        d.append(f"C{a + 3 * q:.1f},{CREST} {a + 3 * q:.1f},{TROUGH} {a + WAVE:.1f},{TROUGH}")
    return " ".join(d)


def layer(name, top, bottom, opacity, foam, foam_opacity, phase, sparkles):
    line = crest_line(phase)
    body = f"{line} L{WIDTH + WAVE:.1f},{HEIGHT} L{-WAVE:.1f},{HEIGHT} Z"
    glints = []
    # Short light dashes in the water, once a wave so the scroll hides the seam.
    for i in range(-1, WAVES + 1):
        for dx, y, w in sparkles:
            x = i * WAVE + dx
            glints.append(f'<rect x="{x:.1f}" y="{y}" width="{w}" height="5" rx="2.5" fill="#FFFFFF" fill-opacity="0.22"/>')
    svg = f'''<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" viewBox="0 0 {WIDTH} {HEIGHT}">
  <defs>
    <linearGradient id="water" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="{top}" stop-opacity="{opacity[0]}"/><stop offset="0.3" stop-color="{top}" stop-opacity="{opacity[1]}"/><stop offset="1" stop-color="{bottom}" stop-opacity="{opacity[2]}"/></linearGradient>
  </defs>
  <path d="{body}" fill="url(#water)"/>
  <path d="{line}" fill="none" stroke="{foam}" stroke-opacity="{foam_opacity}" stroke-width="6" stroke-linecap="round"/>
  {"".join(glints)}
</svg>
'''
    (OUT / f"{name}.svg").write_text(svg)


BACK_GLINTS = [(30, 70, 30)]
FRONT_GLINTS = [(70, 62, 34), (20, 140, 20)]
layer("water_back", "#63C9F2", "#2C86C9", (1, 1, 1), "#BDEBFF", 0.9, 0, BACK_GLINTS)
layer("water_front", "#9BE1FB", "#3B9BDB", (0.6, 0.32, 0.5), "#FFFFFF", 0.85, 0.5, FRONT_GLINTS)
layer("water_back_night", "#2F79A8", "#163E63", (1, 1, 1), "#6FB6DE", 0.8, 0, BACK_GLINTS)
layer("water_front_night", "#4A9BCB", "#1D5582", (0.55, 0.3, 0.5), "#A9DDF7", 0.7, 0.5, FRONT_GLINTS)
