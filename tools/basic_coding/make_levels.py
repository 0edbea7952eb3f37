#!/usr/bin/env python3
"""Writes the basic-programming level files content/levels/0/<stage>/<NN>.json.

Each level is designed as a walk: a string of steps (R L U D) from the start cell through
every piece to the goal cell. The kind of each piece follows from the step that enters it
and the step that leaves it, so a design cannot describe a broken path. Levels grow from a
short straight path to twelve pieces with every kind; each stage rides the designs in its
own variant and mirror, so no two stages share their boards.

Run from the repository root: python3 tools/basic_coding/make_levels.py
The files are committed; the game never runs this script.
"""
import json
import math
import pathlib

STEP = {"R": (1, 0), "L": (-1, 0), "U": (0, 1), "D": (0, -1)}
# The side of a cell a step leaves by; the opposite side is where the next cell is entered.
SIDE = {"R": "right", "L": "left", "U": "up", "D": "down"}
OPPOSITE = {"right": "left", "left": "right", "up": "down", "down": "up"}
KIND = {
    frozenset(("down", "up")): "vertical",
    frozenset(("left", "right")): "horizontal",
    frozenset(("left", "up")): "leftToUp",
    frozenset(("left", "down")): "leftToDown",
    frozenset(("right", "up")): "rightToUp",
    frozenset(("right", "down")): "rightToDown",
}

# One list of designs per level of a stage: 3, 4, 5, 6, 7, 8, 10 and 12 pieces; straight,
# then one curve, then several; the last three use every kind.
DESIGNS = [
    ["RRRR"],
    ["RRRRR"],
    ["RRRRUU", "UURRRR"],
    ["UURRRRR", "RRRRRUU"],
    ["RRUURRRR", "RRRDDRRR"],
    ["RRUURRDDR", "RUURRRDDR"],
    ["RUURRDDRRUU", "RRDDRRUURDD"],
    ["DDRUURRDDRRUU", "UURRDDRRUURDD"],
]

STAGES = [
    # folder name, character, start kind, goal kind
    ("acuapark", "swimmer", "aquapark", "aquapark"),
    ("laboratorio", "scientist", "laboratory", "laboratory"),
    ("barco_pirata", "pirate", "aquapark", "aquapark"),
    ("mono", "monkey", "aquapark", "laboratory"),
    ("topo", "mole", "laboratory", "laboratory"),
    ("ninja", "ninja", "laboratory", "aquapark"),
    ("rana", "frog", "aquapark", "aquapark"),
    ("submarino", "submarine", "aquapark", "aquapark"),
]

# What the screen holds with 1.2 cm sockets beside the panel of twelve pieces, the header and
# the banner's strip: 7 cells wide (16:9) and 3 tall (21:9); `pasito layout-check
# --every-basic-level` measures it.
MAX_WIDTH, MAX_HEIGHT = 7, 3


def mirrored(moves, mirror_x, mirror_y):
    swap = {}
    if mirror_x:
        swap.update({"R": "L", "L": "R"})
    if mirror_y:
        swap.update({"U": "D", "D": "U"})
    return "".join(swap.get(m, m) for m in moves)


def walk(moves):
    """Cells of the start, every piece and the goal, moved so the lowest corner is [0, 0]."""
    cells = [(0, 0)]
    for m in moves:
        dx, dy = STEP[m]
        cells.append((cells[-1][0] + dx, cells[-1][1] + dy))
    if len(set(cells)) != len(cells):
        raise SystemExit(f"design {moves} crosses itself")
    low_x = min(c[0] for c in cells)
    low_y = min(c[1] for c in cells)
    cells = [(x - low_x, y - low_y) for x, y in cells]
    width = max(c[0] for c in cells) + 1
    height = max(c[1] for c in cells) + 1
    if width > MAX_WIDTH or height > MAX_HEIGHT:
        raise SystemExit(f"design {moves} needs {width} x {height} cells")
    return cells, width, height


def level(stage_index, level_index):
    folder, look, start_kind, goal_kind = STAGES[stage_index]
    designs = DESIGNS[level_index]
    design = designs[(stage_index // 4 + level_index) % len(designs)]
    moves = mirrored(design, mirror_x=(stage_index // 2) % 2 == 1, mirror_y=stage_index % 2 == 1)
    cells, width, height = walk(moves)
    pieces = []
    for i in range(1, len(cells) - 1):
        sides = frozenset((OPPOSITE[SIDE[moves[i - 1]]], SIDE[moves[i]]))
        pieces.append({"kind": KIND[sides], "cell": list(cells[i])})
    scale = math.floor(min(1.6, 12 / width, 7 / height) * 20) / 20
    start = {"kind": start_kind, "cell": list(cells[0])}
    goal_cell = cells[-1]
    goal = {"kind": goal_kind, "cell": list(goal_cell)}
    if goal_kind == "laboratory":
        goal["entryPosition"] = list(goal_cell)
        goal["calderoPosition"] = [goal_cell[0], goal_cell[1] + 0.35]
    return {
        "background": f"sprites/basic/backgrounds/{folder}.svg",
        "victoryAnimation": f"victory_{folder}",
        "scale": scale,
        "figure": {"look": look},
        "start": start,
        "goal": goal,
        "pieces": pieces,
    }


def compact(data):
    """JSON with one piece per line: readable diffs, short files."""
    lines = ["{"]
    keys = list(data)
    for n, key in enumerate(keys):
        comma = "," if n + 1 < len(keys) else ""
        if key == "pieces":
            lines.append('  "pieces": [')
            for i, piece in enumerate(data[key]):
                tail = "," if i + 1 < len(data[key]) else ""
                lines.append("    " + json.dumps(piece) + tail)
            lines.append("  ]" + comma)
        else:
            lines.append(f"  {json.dumps(key)}: {json.dumps(data[key])}{comma}")
    lines.append("}")
    return "\n".join(lines) + "\n"


def main():
    root = pathlib.Path("content/levels/0")
    for s in range(len(STAGES)):
        stage_dir = root / str(s)
        stage_dir.mkdir(parents=True, exist_ok=True)
        for n in range(len(DESIGNS)):
            (stage_dir / f"{n:02d}.json").write_text(compact(level(s, n)))


if __name__ == "__main__":
    main()
