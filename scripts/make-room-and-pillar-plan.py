#!/usr/bin/env python3
"""Draws a room-and-pillar mine plan as a DXF, with the rules that paint a
model's grids from it and a model to paint, for looking at the mine-plan
import by eye and for the help page's picture:

    scripts/make-room-and-pillar-plan.py OUTDIR

writes OUTDIR/plan.dxf, OUTDIR/rules.json and OUTDIR/model.inp (one seam,
six steps, 400 x 300 cells of 5 ft, all coal 'A'; materials A coal, B
barrier coal, C gob). The drawing is in feet on a local mine grid (its
lower left corner near x 52,000 ft, y 31,000 ft), so the import needs the
offset the dialog proposes (or the one in rules.json):

- five main entries (centre lines, layer ENTRY_MAINS) with crosscuts
  (XCUT_MAINS), and a barrier along the south of the mains (BARRIER,
  closed polylines);
- three panels off the mains to the north, four entries each
  (ENTRY_PANEL1..3) with crosscuts (XCUT_PANEL1..3);
- the panels retreated from their far ends: the gob of each step on layer
  MINED_STEP2..MINED_STEP6 (closed polylines).

The DXF is written by hand (LINE and LWPOLYLINE entities in an ENTITIES
section), which GDAL's DXF reader takes."""

import json
import os
import subprocess
import sys

ORIGIN_X, ORIGIN_Y = 52000.0, 31000.0   # the mine grid's coordinates of the model origin
WIDTH, HEIGHT = 2000.0, 1500.0          # ft
CELL = 5.0
ENTRY = 20.0


class Dxf:
    def __init__(self):
        self.lines = []

    def pair(self, code, value):
        self.lines += [str(code), str(value)]

    def line(self, layer, x1, y1, x2, y2):
        self.pair(0, "LINE")
        self.pair(8, layer)
        for code, value in ((10, x1), (20, y1), (30, 0), (11, x2), (21, y2), (31, 0)):
            self.pair(code, f"{value + (ORIGIN_X if code in (10, 11) else ORIGIN_Y if code in (20, 21) else 0):.3f}")

    def polyline(self, layer, points, closed):
        self.pair(0, "LWPOLYLINE")
        self.pair(8, layer)
        self.pair(90, len(points))
        self.pair(70, 1 if closed else 0)
        for x, y in points:
            self.pair(10, f"{x + ORIGIN_X:.3f}")
            self.pair(20, f"{y + ORIGIN_Y:.3f}")

    def text(self):
        return "\n".join(["0", "SECTION", "2", "ENTITIES"] + self.lines + ["0", "ENDSEC", "0", "EOF"]) + "\n"


def rectangle(x1, y1, x2, y2):
    return [(x1, y1), (x2, y1), (x2, y2), (x1, y2)]


def draw():
    d = Dxf()
    # Mains: five east-west entries 80 ft apart (60 ft pillars), crosscuts
    # every 100 ft.
    mains_y = [200 + 80 * i for i in range(5)]
    for y in mains_y:
        d.line("ENTRY_MAINS", 100, y, 1900, y)
    for x in range(100, 1901, 100):
        d.polyline("XCUT_MAINS", [(x, mains_y[0]), (x, mains_y[-1])], False)
    # A barrier of solid coal south of the mains.
    d.polyline("BARRIER", rectangle(100, 60, 1900, 180), True)
    # Three panels north of the mains, four entries each.
    for k in range(3):
        left = 300 + 550 * k
        xs = [left + 80 * i for i in range(4)]
        for x in xs:
            d.polyline(f"ENTRY_PANEL{k + 1}", [(x, mains_y[-1]), (x, 1400)], False)
        for y in range(600, 1401, 100):
            d.line(f"XCUT_PANEL{k + 1}", xs[0], y, xs[-1], y)
    # Retreat: panel 1 in steps 2 and 3, panel 2 in steps 4 and 5, panel 3
    # in step 6, each from the far end back towards the mains.
    retreat = {2: (0, 1000, 1410), 3: (0, 650, 1000), 4: (1, 1000, 1410), 5: (1, 650, 1000), 6: (2, 900, 1410)}
    for step, (k, y1, y2) in retreat.items():
        left = 300 + 550 * k
        d.polyline(f"MINED_STEP{step}", rectangle(left - 10, y1, left + 250, y2), True)
    return d.text()


RULES = {
    "unit": "ft",
    "offset": [-ORIGIN_X, -ORIGIN_Y],
    "rules": [
        {"layer": "BARRIER", "code": "B", "geometry": "area", "steps": "1-"},
        {"layer": "ENTRY*", "code": "1", "geometry": "line", "width": ENTRY, "steps": "1-"},
        {"layer": "XCUT*", "code": "1", "geometry": "line", "width": ENTRY, "steps": "1-"},
        {"layer": "MINED_STEP{n}", "code": "C", "geometry": "area", "steps": "{n}-"},
    ],
}


def write_model(path):
    """One seam, six steps, 400 x 300 cells of 5 ft (unit system 1: the
    file holds inches), all 'A'."""
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    columns, rows, steps = int(WIDTH / CELL), int(HEIGHT / CELL), 6
    subprocess.run([os.path.join(root, "bench", "make_large_input.sh"), path, str(columns), str(rows), "1",
                    str(steps)], check=True)
    with open(path) as f:
        lines = f.read().split("\n")
    lines[0] = "Room and pillar"
    head = lines[1].split(",")
    head[4] = "   1"                       # unit system 1: feet and psi
    lines[1] = ",".join(head)
    for i, line in enumerate(lines):
        if line.strip().startswith("10,") and line.count(",") == 3:
            lines[i] = f"{CELL * 12:12g}, {columns:3d}, {rows:3d}, {0.09375:12g}"
            break
    lines = [("A" * columns if len(l) == columns and set(l) <= set("ABC1") else l) for l in lines]
    with open(path, "w") as f:
        f.write("\n".join(lines))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "plan.dxf"), "w") as f:
        f.write(draw())
    with open(os.path.join(out, "rules.json"), "w") as f:
        json.dump(RULES, f, indent=2)
    write_model(os.path.join(out, "model.inp"))


if __name__ == "__main__":
    main()
