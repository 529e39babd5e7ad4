#!/usr/bin/env python3
"""Draws the program's own pictures with ImageMagick: the 500 x 300 background
of the main window (a section through laminated overburden above a coal seam
with a mined panel and the subsidence trough over it) and the program icon
(a coloured code grid). Run from this folder; writes images/*.png."""

import math
import subprocess

W, H = 500, 300
SURFACE = 42            # ground level at the edges
SEAM_TOP, SEAM_BOTTOM = 232, 248
PANEL = (170, 330)      # mined panel, x range
TROUGH = 9              # subsidence at the surface over the panel centre


def trough(x, depth_fraction):
    """Subsidence profile, dying out with distance above the seam."""
    centre = (PANEL[0] + PANEL[1]) / 2
    half = (PANEL[1] - PANEL[0]) / 2 + 70
    d = (x - centre) / half
    shape = math.exp(-3.0 * d * d)
    return TROUGH * shape * (0.35 + 0.65 * (1 - depth_fraction))


def band(y_top, y_bottom, colour):
    pts = []
    for x in range(0, W + 1, 5):
        f = (y_top - SURFACE) / (SEAM_TOP - SURFACE)
        pts.append((x, y_top + trough(x, 1 - f)))
    for x in range(W, -1, -5):
        f = (y_bottom - SURFACE) / (SEAM_TOP - SURFACE)
        pts.append((x, y_bottom + trough(x, 1 - f)))
    return "fill '%s' stroke none polygon %s" % (colour, " ".join("%.1f,%.1f" % p for p in pts))


def background():
    cmds = ["viewbox 0 0 %d %d" % (W, H)]
    # Sky.
    for i in range(SURFACE + TROUGH):
        t = i / (SURFACE + TROUGH)
        r, g, b = int(150 + 80 * t), int(195 + 45 * t), int(235 + 15 * t)
        cmds.append("fill 'rgb(%d,%d,%d)' rectangle 0,%d %d,%d" % (r, g, b, i, W, i + 1))
    # Overburden laminations, surface to seam.
    colours = ["#9c7b4f", "#c8ad7f", "#8a8a84", "#b79b6c", "#a6a39a", "#c2a675", "#7f7d78",
               "#b39466", "#9d9a90", "#c9b083", "#88857e"]
    y, i = SURFACE, 0
    thickness = [14, 22, 12, 18, 26, 15, 20, 17, 24, 14, 10]
    while y < SEAM_TOP:
        t = thickness[i % len(thickness)]
        cmds.append(band(y, min(y + t, SEAM_TOP), colours[i % len(colours)]))
        y += t
        i += 1
    # Laminae lines.
    for y in range(SURFACE + 6, SEAM_TOP, 6):
        f = (y - SURFACE) / (SEAM_TOP - SURFACE)
        pts = " ".join("%d,%.1f" % (x, y + trough(x, 1 - f)) for x in range(0, W + 1, 10))
        cmds.append("fill none stroke 'rgba(60,45,30,0.25)' stroke-width 0.6 polyline %s" % pts)
    # Seam with pillars either side of the panel and the caved gob inside it.
    cmds.append("fill '#1e1e1e' stroke none rectangle 0,%d %d,%d" % (SEAM_TOP, W, SEAM_BOTTOM))
    for x in list(range(20, PANEL[0] - 20, 38)) + list(range(PANEL[1] + 18, W - 10, 38)):
        cmds.append("fill '#6b6b6b' rectangle %d,%d %d,%d" % (x, SEAM_TOP + 2, x + 10, SEAM_BOTTOM - 2))
    cmds.append("fill '#5a4b3a' rectangle %d,%d %d,%d" % (PANEL[0], SEAM_TOP, PANEL[1], SEAM_BOTTOM))
    for k in range(PANEL[0] + 4, PANEL[1] - 4, 9):
        cmds.append("fill '#7a6650' polygon %d,%d %d,%d %d,%d" % (k, SEAM_BOTTOM, k + 5, SEAM_TOP + 5, k + 9, SEAM_BOTTOM))
    # Floor.
    cmds.append("fill '#6f6c66' rectangle 0,%d %d,%d" % (SEAM_BOTTOM, W, H))
    for y in range(SEAM_BOTTOM + 8, H, 9):
        cmds.append("stroke 'rgba(30,30,30,0.3)' stroke-width 0.6 line 0,%d %d,%d" % (y, W, y))
    # Headframe and shaft at the left.
    cmds.append("stroke '#303030' stroke-width 2 line 60,%d 60,%d" % (SURFACE, SEAM_TOP))
    cmds.append("stroke '#303030' stroke-width 2 fill none polyline 48,%d 60,%d 72,%d" % (SURFACE, SURFACE - 26, SURFACE))
    cmds.append("stroke '#303030' stroke-width 2 line 60,%d 78,%d" % (SURFACE - 26, SURFACE))
    cmds.append("fill '#303030' circle 60,%d 60,%d" % (SURFACE - 26, SURFACE - 23))
    return cmds


def icon():
    palette = ["#ff0000", "#ff6600", "#ffff00", "#66ff00", "#00cc00", "#00ff66", "#00ffff", "#0033ff",
               "#993399", "#ff00ff", "#cc6666"]
    cmds = ["viewbox 0 0 64 64", "fill '#202020' roundrectangle 0,0 63,63 8,8"]
    cell = 13
    for row in range(4):
        for col in range(4):
            colour = palette[(row * 4 + col) % len(palette)]
            x, y = 5 + col * (cell + 1), 5 + row * (cell + 1)
            cmds.append("fill '%s' rectangle %d,%d %d,%d" % (colour, x, y, x + cell - 1, y + cell - 1))
    return cmds


BOLD_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


def toolbar_icons():
    """24 x 24 pictures of the toolbar buttons."""
    outline = "stroke '#404040' stroke-width 1"
    page = "fill white %s polygon 5.5,2.5 14.5,2.5 19.5,7.5 19.5,21.5 5.5,21.5" % outline
    icons = {
        "new": [page, "fill '#d8d8d8' %s polygon 14.5,2.5 14.5,7.5 19.5,7.5" % outline],
        "open": ["fill '#e0b040' %s polygon 2.5,6.5 8.5,6.5 10.5,8.5 19.5,8.5 19.5,19.5 2.5,19.5" % outline,
                 "fill '#f6d36b' %s polygon 2.5,19.5 6.5,11.5 22.5,11.5 19.5,19.5" % outline],
        "save": ["fill '#3b6fb6' %s roundrectangle 3.5,3.5 20.5,20.5 2,2" % outline,
                 "fill white stroke none rectangle 7,4 17,10",
                 "fill '#c0c0c0' stroke none rectangle 7,14 17,20",
                 "fill '#3b6fb6' stroke none rectangle 13,5 15,9"],
        "cut": ["fill none stroke '#303030' stroke-width 2 line 8,3 15,15",
                "fill none stroke '#303030' stroke-width 2 line 16,3 9,15",
                "fill none stroke '#c03030' stroke-width 2 circle 7,18 7,21",
                "fill none stroke '#c03030' stroke-width 2 circle 17,18 17,21"],
        "copy": ["fill white %s rectangle 3.5,3.5 13.5,16.5" % outline,
                 "fill white %s rectangle 9.5,8.5 19.5,21.5" % outline,
                 "stroke '#808080' line 12,12 17,12", "stroke '#808080' line 12,15 17,15",
                 "stroke '#808080' line 12,18 17,18"],
        "paste": ["fill '#b07a3c' %s roundrectangle 3.5,4.5 17.5,21.5 2,2" % outline,
                  "fill '#d0d0d0' %s rectangle 7.5,2.5 13.5,6.5" % outline,
                  "fill white %s rectangle 10.5,9.5 20.5,22.5" % outline],
        "print": ["fill white %s rectangle 7.5,2.5 16.5,9.5" % outline,
                  "fill '#a0a0a0' %s roundrectangle 2.5,9.5 21.5,17.5 2,2" % outline,
                  "fill white %s rectangle 6.5,14.5 17.5,21.5" % outline,
                  "fill '#40c040' stroke none rectangle 17,11 19,12"],
        "check-model": ["fill '#ff0000' %s rectangle 2.5,2.5 8.5,8.5" % outline,
                        "fill '#ffff00' %s rectangle 8.5,2.5 14.5,8.5" % outline,
                        "fill '#00cc00' %s rectangle 2.5,8.5 8.5,14.5" % outline,
                        "fill '#00ffff' %s rectangle 8.5,8.5 14.5,14.5" % outline,
                        "fill '#ff6600' %s rectangle 2.5,14.5 8.5,20.5" % outline,
                        "fill '#0033ff' %s rectangle 8.5,14.5 14.5,20.5" % outline,
                        "fill none stroke white stroke-width 5 polyline 9,14 14,19 22,7",
                        "fill none stroke '#208020' stroke-width 3 polyline 9,14 14,19 22,7"],
        "about": ["fill '#2f6fd0' %s circle 12,12 12,2" % outline,
                  "fill white stroke none rectangle 10.5,10 13.5,18", "fill white stroke none circle 12,6.5 12,4.8"],
        "context-help": ["fill black stroke none polygon 2,2 2,16 5.5,12.5 8,18 10,17 7.5,11.5 12,11.5",
                         "fill '#2f6fd0' stroke none font '%s' font-size 15 text 12,21 '?'" % BOLD_FONT],
    }
    return {name: ["viewbox 0 0 24 24"] + cmds for name, cmds in icons.items()}


def render(cmds, size, target, canvas, png_type):
    subprocess.run(["convert", "-size", size, canvas, "-draw", "\n".join(cmds),
                    "-depth", "8", "-define", "png:color-type=" + png_type, target], check=True)


# The background is 24-bit colour; the icon keeps its rounded corners clear.
render(background(), "%dx%d" % (W, H), "images/background.png", "xc:white", "2")
render(icon(), "64x64", "images/quarvex.png", "xc:none", "6")
for name, cmds in toolbar_icons().items():
    render(cmds, "24x24", "images/toolbar/%s.png" % name, "xc:none", "6")
