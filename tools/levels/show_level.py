#!/usr/bin/env python3
"""Prints a sequences level file as a grid of letters (top row first), for content authors."""
import json
import sys

LETTERS = {"goal": "G", "obstacle": "#", "collectable": "*", "enemy": "E", "enemyArea": "x",
           "water": "~", "fall": "v", "maskHole": "o", "bug": "b", "ore": "$"}

for path in sys.argv[1:]:
    data = json.load(open(path))
    cells = {tuple(e["cell"]): LETTERS[e["type"]] for e in data["elements"]}
    start = tuple(data["player"]["cell"])
    xs = [c[0] for c in cells] + [start[0]]
    ys = [c[1] for c in cells] + [start[1]]
    print(path, data.get("solution"))
    for y in range(max(ys), min(ys) - 1, -1):
        print("  " + "".join("@" if (x, y) == start else cells.get((x, y), ".")
                             for x in range(min(xs), max(xs) + 1)))
