#!/usr/bin/env python3
"""Writes the levels of the sequences game (content/levels/{1,2,3}/<stage>/NN.json).

A level grows out of its reference program. The program is traced on an empty grid: every
move lays a floor tile, the stage's signature actions place what they need (a jump places
the water, snake or hole it clears, a shot the crab, block or mine it hits, the frog's tongue
the bug it catches, a dig the ore), and the end of the path gets the goal (or the last pick
ends the level on collecting stages). Every other cell of the board becomes the stage's
fence (pool water, goo, sea, mud, rock...), so the path the child sees is the path the
program walks.

Candidates are drawn at random for each level and judged by the solver (`pasito_solve`, an
exact model of the game): the reference wins and meets no uncertain reading of the rules,
the shortest program is about as long as the reference, a loops level cannot be won within
the 8 slots without a loop, a functions level not without the function body, and the
shortest solution grows by at most 3 pieces from one level to the next. The first candidate
of each batch that passes, in a fixed order, is kept, so a run is reproducible.

    python3 tools/levels/make_sequences_levels.py --solver build/release/tools/pasito_solve
        [--categories 1 2 3] [--stages 0 1 ...] [--jobs N]
"""
import argparse
import concurrent.futures
import json
import os
import random
import subprocess
import sys
import tempfile

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
LEVELS = os.path.join(ROOT, "content", "levels")
MAX_WIDTH, MAX_HEIGHT = 12, 5
LEVELS_PER_STAGE = 8
# Stages whose first draw found no passing candidate for some level: the seed that did.
SEEDS = {(2, 0): 3}

# kind: "goal" (walk to the goal) or "collect" (the last pick wins).
# motifs: the stage's signature moves; "*" after a move puts a collectable on the cell it
# reaches, "!" makes that cell a slide/hole the character drops through.
STAGES = [
    dict(folder="acuapark", bodies=[["J", "U"], ["U", "J"], ["R", "U"], ["J", "D"], ["D", "J"], ["U", "R", "R"], ["J", "U", "R"], ["R!", "R"]],
         kind="goal", fence="water", actions=["jump"],
         player={"canJumpEnemies": True}, over=["water"], motifs=[["J"], ["J"], ["R!"]]),
    dict(folder="laboratorio", bodies=[["R*", "U*"], ["U*", "R*"], ["R*", "D*"], ["D*", "R*"], ["R*", "R*", "U*"], ["U*", "R*", "R*"]],
         kind="collect", fence="enemyArea", actions=[], player={},
         motifs=[["R*"], ["U*"], ["D*"]], decor="obstacle"),
    dict(folder="barcopirata", bodies=[["S", "R", "R"], ["S", "R", "R", "U"], ["U", "S", "R", "R"], ["S", "R", "R", "D"], ["R", "U", "S", "R"]],
         kind="goal", fence="water", actions=["shoot"],
         player={"projectile": "bullet"}, motifs=[["S", "R", "R"], ["S", "R", "R"], ["S", "R"]]),
    dict(folder="mono", bodies=[["J", "U"], ["U", "J"], ["J", "D"], ["D", "J"], ["J", "U", "R"], ["U", "R", "J"]],
         kind="goal", fence="enemyArea", actions=["jump"],
         player={"canJumpEnemies": True, "canJumpObstacles": True}, over=["enemy", "hole"],
         motifs=[["J"]]),
    dict(folder="topo", bodies=[["R", "G"], ["U", "G"], ["D", "G"], ["R", "R", "G"], ["R", "U", "G"], ["U", "R", "G"], ["D", "R", "G"]],
         kind="collect", fence="obstacle", actions=["grab"], player={},
         motifs=[["R", "G"], ["U", "G"], ["D", "G"]]),
    dict(folder="ninja", bodies=[["S", "R", "R"], ["S", "R", "R", "U"], ["U", "S", "R", "R"], ["S", "R", "R", "D"], ["S", "S", "R", "R"]],
         kind="goal", fence="enemyArea", actions=["shoot"],
         player={"projectile": "bullet", "bullet": {"damage": 1, "rotate": True}},
         motifs=[["S", "R", "R"], ["S", "R"], ["S", "S", "R", "R"]]),
    dict(folder="rana", bodies=[["S", "U"], ["U", "S"], ["S", "D"], ["D", "S"], ["R", "U", "S"], ["U", "R", "S"], ["S", "R", "U"]],
         kind="collect", fence="water", actions=["shoot"],
         player={"projectile": "tongue"}, motifs=[["S"]]),
    dict(folder="submarino", bodies=[["S", "R", "R"], ["S", "R", "R", "U"], ["D", "S", "R", "R"], ["S", "R", "R", "D"], ["R", "D", "S", "R"]],
         kind="goal", fence="enemyArea", actions=["shoot"],
         player={"projectile": "bullet"}, motifs=[["S", "R", "R"], ["S", "R", "R"], ["S", "R"]]),
]

MOVES = {"R": (1, 0), "L": (-1, 0), "U": (0, 1), "D": (0, -1)}


class Invalid(Exception):
    pass


# ---- programs: items are ("a", token) | ("loop", count, [tokens]) | ("call",) ----------

def pieces(items):
    n = 0
    for item in items:
        n += 1 + (len(item[2]) if item[0] == "loop" else 0)
    return n


def expand(items, body):
    out = []
    for item in items:
        if item[0] == "a":
            out.append(item[1])
        elif item[0] == "call":
            out.extend(expand(body, []))
        else:
            for _ in range(item[1]):
                for token in item[2]:
                    out.extend(expand(body, []) if token == "F" else [token])
    return out


def text(items):
    words = []
    for item in items:
        if item[0] == "a":
            words.append(item[1].rstrip("*!"))
        elif item[0] == "call":
            words.append("F")
        else:
            words.append("%d{%s}" % (item[1], " ".join(t.rstrip("*!") for t in item[2])))
    return " ".join(words)


# ---- tracing a program into a board ----------------------------------------------------

def build_board(stage, tokens):
    """The board a token list walks: raises Invalid when the walk does not make a clean
    level (a cell visited twice, a shot with nothing to hit, a board too big...)."""
    pos = (0, 0)
    facing = 1
    path = [pos]
    visited = {pos}
    elements = {}  # cell -> [type, life]
    consumed = set()
    clear = set()
    deadly_below = set()
    picks = []
    over_kinds = stage.get("over", [])
    jumps = 0

    def live(cell):
        return cell in elements and cell not in consumed

    def enter(cell):
        if cell in visited:
            raise Invalid("revisits %s" % (cell,))
        if live(cell):
            raise Invalid("walks into a live element")
        visited.add(cell)
        path.append(cell)

    for i, token in enumerate(tokens):
        letter, mark = token[0], token[1:]
        x, y = pos
        if letter in MOVES:
            dx, dy = MOVES[letter]
            if dx:
                facing = dx
            target = (x + dx, y + dy)
            if mark:
                # The move reaches a cell that gets a collectable ("*") or a slide ("!").
                kind = "collectable" if mark == "*" else "fall"
                if target in elements or target in visited:
                    raise Invalid(kind + " on a used cell")
                elements[target] = [kind, 1]
                visited.add(target)
                path.append(target)
                if kind == "collectable":
                    consumed.add(target)
                    picks.append(i)
                else:
                    below = (target[0], target[1] - 1)
                    enter(below)
                    target = below
            else:
                enter(target)
            pos = target
        elif letter == "J":
            over = (x + facing, y)
            landing = (x + 2 * facing, y)
            if over in visited or over in elements:
                raise Invalid("jump over a used cell")
            kind = over_kinds[jumps % len(over_kinds)]
            jumps += 1
            if kind == "hole":
                elements[over] = ["fall", 1]
                deadly_below.add((over[0], over[1] - 1))
            else:
                elements[over] = [kind, 1]
            enter(landing)
            pos = landing
        elif letter == "S":
            ahead = (x + facing, y)
            projectile = stage["player"].get("projectile")
            if projectile == "tongue":
                if ahead in visited or ahead in elements:
                    raise Invalid("bug on a used cell")
                elements[ahead] = ["bug", 1]
                consumed.add(ahead)
                picks.append(i)
            else:
                if live(ahead) and elements[ahead][0] == "enemy":
                    elements[ahead][2] -= 1
                    if elements[ahead][2] == 0:
                        consumed.add(ahead)
                elif ahead in visited or ahead in elements:
                    raise Invalid("shot at a used cell")
                else:
                    run = 1
                    while i + run < len(tokens) and tokens[i + run] == "S":
                        run += 1
                    elements[ahead] = ["enemy", run, run - 1]
                    if run == 1:
                        consumed.add(ahead)
                # Nothing may stand right behind the target.
                clear.add((ahead[0] + facing, ahead[1]))
        elif letter == "G":
            if pos == (0, 0) or pos in elements:
                raise Invalid("dig on the start cell or a used cell")
            elements[pos] = ["ore", 1]
            consumed.add(pos)
            picks.append(i)
        else:
            raise Invalid("unknown token " + token)

    last = len(tokens) - 1
    if stage["kind"] == "collect":
        if not picks or picks[-1] != last:
            raise Invalid("the last action is not the last pick")
    else:
        if picks:
            raise Invalid("a goal level picks nothing")
        if tokens[-1][0] not in MOVES or tokens[-1][1:]:
            raise Invalid("a goal level ends with a plain move")
        if pos in elements:
            raise Invalid("the goal on a used cell")
        elements[pos] = ["goal", 1]
    for cell in clear:
        if cell in elements and elements[cell][0] in ("enemy", "obstacle") and cell not in path:
            raise Invalid("something stands where the rules are unsure")
    for cell in deadly_below:
        if cell in visited or cell in elements:
            raise Invalid("a hole over the path")

    cells = set(visited) | set(elements) | clear | deadly_below
    xs = [c[0] for c in cells]
    ys = [c[1] for c in cells]
    box = [min(xs), min(ys), max(xs), max(ys)]
    if box[2] - box[0] + 1 > MAX_WIDTH or box[3] - box[1] + 1 > MAX_HEIGHT:
        raise Invalid("too big")
    # A ring of fence keeps the walk on the board wherever it fits.
    if box[2] - box[0] + 3 <= MAX_WIDTH:
        box[0] -= 1
        box[2] += 1
    if box[3] - box[1] + 3 <= MAX_HEIGHT:
        box[1] -= 1
        box[3] += 1
    fence = []
    near = {(c[0] + dx, c[1] + dy) for c in visited for dx, dy in MOVES.values()}
    for yy in range(box[1], box[3] + 1):
        for xx in range(box[0], box[2] + 1):
            cell = (xx, yy)
            if cell in visited or cell in elements or cell in clear:
                continue
            kind = stage["fence"]
            if stage.get("decor") and cell not in near and cell not in deadly_below:
                kind = stage["decor"]
            fence.append((cell, kind))
    listed = [(cell, e[0], e[1]) for cell, e in elements.items()]
    listed += [(cell, kind, 1) for cell, kind in fence]
    return listed, box


def level_json(stage, category, main, body, palette_loop, listed):
    palette = {"left": True, "right": True, "up": True, "down": True,
               "loop": palette_loop, "function": category == 3, "actions": stage["actions"]}
    player = {"cell": [0, 0]}
    player.update(stage["player"])
    elements = []
    for cell, kind, life in sorted(listed, key=lambda e: (e[0][1], e[0][0])):
        element = {"type": kind, "cell": [cell[0], cell[1]]}
        if kind == "enemy" and life != 1:
            element["life"] = life
        elements.append(element)
    solution = {"main": text(main)}
    if body:
        solution["function"] = text(body)
    return {
        "palette": palette,
        "player": player,
        "elements": elements,
        "solution": solution,
        "victoryAnimation": stage["folder"] + "_victory",
        "defeatAnimation": stage["folder"] + "_defeat",
    }


# ---- random candidates per category ------------------------------------------------------

def plain_token(rng, stage, last):
    options = ["R", "R", "U", "D"]
    if last == "U":
        options.remove("D")
    if last == "D":
        options.remove("U")
    return rng.choice(options)


def motif(rng, stage):
    return list(rng.choice(stage["motifs"]))


def random_walk(rng, stage, budget, motif_share=0.5):
    """Tokens filling `budget` pieces, the stage's motifs among plain moves."""
    tokens = []
    while len(tokens) < budget:
        room = budget - len(tokens)
        m = motif(rng, stage)
        if len(m) <= room and rng.random() < motif_share:
            tokens += m
        else:
            tokens.append(plain_token(rng, stage, tokens[-1][0] if tokens else None))
    return tokens


CAT1_PIECES = [2, 3, 4, 5, 5, 6, 7, 8]
CAT2_SHAPES = [  # (loops, pieces of each body, plain pieces around)
    [(1, [1], 1), (1, [2], 0)],
    [(1, [2], 0), (1, [1], 2)],
    [(1, [2], 1), (1, [1], 2)],
    [(1, [2], 2), (1, [3], 1)],
    [(1, [3], 1), (1, [2], 2)],
    [(2, [1, 2], 1), (2, [1, 1], 2)],
    [(2, [2, 1], 2), (2, [2, 2], 1)],
    [(2, [2, 2], 2), (2, [3, 2], 1)],
]
CAT3_SHAPES = [  # (calls, body pieces, join pieces in all, loop in the palette)
    (3, 2, 1, False), (3, 2, 2, False), (3, 3, 1, False), (3, 3, 2, False),
    (4, 2, 3, False), (3, 3, 3, False), (3, 4, 2, True), (3, 3, 3, True),
]


def split_tokens(tokens):
    """Tokens into pieces-sized chunks: a motif counts as its own pieces."""
    return [("a", t) for t in tokens]


def candidate_cat1(rng, stage, level):
    n = min(8, CAT1_PIECES[level] + rng.randint(0, 1))
    tokens = random_walk(rng, stage, n, 0.6)
    items = split_tokens(tokens)
    return items, [], False


def candidate_cat2(rng, stage, level):
    loops, bodies, plain = rng.choice(CAT2_SHAPES[level])
    items = []
    loop_items = []
    for size in bodies:
        # The second loop of a level may be a plain walk: two stage bodies rarely fit 8 slots.
        walks = [["U", "R"], ["R", "U"], ["R", "D"], ["D", "R"]]
        body = list(rng.choice(stage["bodies"] if not loop_items else stage["bodies"] + walks))
        # A loop whose body does not move the character repeats nothing the board shows.
        count = rng.randint(3, 5) if level < 5 else rng.randint(2, 3)
        loop_items.append(("loop", count, body))
    plain_tokens = random_walk(rng, stage, plain, 0.4)
    # Plain pieces before, between or after the loops.
    slots = [[] for _ in range(loops + 1)]
    for token in plain_tokens:
        slots[rng.randrange(loops + 1)].append(("a", token))
    for k in range(loops):
        items += slots[k]
        items.append(loop_items[k])
    items += slots[loops]
    return items, [], True


def candidate_cat3(rng, stage, level, loops_allowed=True):
    calls, body_pieces, joins, palette_loop = CAT3_SHAPES[level]
    palette_loop = palette_loop and loops_allowed
    if palette_loop and rng.random() < 0.4 and body_pieces >= 3:
        inner = random_walk(rng, stage, 1, 0.5)
        rest = random_walk(rng, stage, body_pieces - 2, 0.6)
        body = [("loop", rng.randint(2, 3), inner)] + [("a", t) for t in rest]
        rng.shuffle(body)
    elif rng.random() < 0.6:
        body = [("a", t) for t in rng.choice(stage["bodies"])]
    else:
        body = [("a", t) for t in random_walk(rng, stage, body_pieces, 0.6)]
    main = [("call",)]
    join_tokens = random_walk(rng, stage, joins, 0.3)
    gaps = [[] for _ in range(calls)]  # after each call but the last, and after the last
    for token in join_tokens:
        gaps[rng.randrange(calls)].append(("a", token))
    for k in range(1, calls):
        main += gaps[k - 1]
        main.append(("call",))
    main += gaps[calls - 1]
    return main, body, palette_loop


CANDIDATES = {1: candidate_cat1, 2: candidate_cat2, 3: candidate_cat3}


# ---- judging with the solver -------------------------------------------------------------

# The most a level's checks in `pasito validate-content` may take (Release build).
CHECKS_MS = 60

# Every reading the model flags as uncertain is refused in a reference.
ACCEPTED_AMBIGUITIES = 0


def last_json(out):
    lines = out.stdout.strip().splitlines()
    return json.loads(lines[-1]) if lines else None


def solve(args, data):
    """The solver's verdict, with the engine's own run of the reference added."""
    with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False) as f:
        json.dump(data, f)
        name = f.name
    try:
        verdict = last_json(subprocess.run([args.solver, name], capture_output=True, text=True,
                                           timeout=args.timeout))
        if not verdict or verdict["reference"]["result"] != "victory":
            return verdict
        run = [args.pasito, "run-level", name, "--program", data["solution"]["main"]]
        if data["solution"].get("function"):
            run += ["--function", data["solution"]["function"]]
        verdict["data"] = data
        verdict["engine"] = last_json(subprocess.run(run, capture_output=True, text=True,
                                                     timeout=args.timeout))
        return verdict
    except (subprocess.TimeoutExpired, ValueError):
        return None
    finally:
        os.unlink(name)


def judge(category, verdict, previous):
    """The shortest solution's piece count when the level passes, else why not."""
    if not verdict:
        return "no verdict"
    ref = verdict["reference"]
    if ref["result"] != "victory":
        return "reference " + ref["result"]
    if ref["ambiguities"] & ~ACCEPTED_AMBIGUITIES:
        return "uncertain reading"
    engine = verdict.get("engine") or {}
    if engine.get("result") != "victory" or engine.get("steps") != ref["steps"]:
        print("model and engine disagree on %s: %s" % (json.dumps(verdict.get("data")), engine),
              file=sys.stderr)
        return "engine disagrees"
    shortest = verdict["shortest"]
    if shortest < 0 or ref["pieces"] - shortest > (2 if category == 3 else 1):
        return "shorter solution"
    if category == 2 and verdict["withoutLoop"]:
        return "no loop needed"
    if category == 3 and verdict["withoutFunction"]:
        return "no function needed"
    if previous is not None and shortest > previous + 3:
        return "difficulty step"
    # The validator checks every level on one core within a few seconds in all.
    if verdict.get("checksMs", 0) > CHECKS_MS:
        return "slow to check"
    return shortest


def board_of(data):
    elements = sorted(json.dumps(e, sort_keys=True) for e in data["elements"])
    return data["palette"], data["player"], elements


def repeats(data, made):
    """Whether a child would play the level as one made before in the stage: the same board
    and palette, or the same reference (whose walk decides the board)."""
    return any(board_of(data) == board_of(m) or data["solution"] == m["solution"] for m in made)


def make_level(args, category, stage, level, rng, previous, made, following=None):
    """The first passing candidate for `level` of a stage, as (data, shortest), or None and
    the reasons the candidates failed. `made` holds the stage's other levels, which the new
    one must not repeat; `following`, the shortest of the next level when it is kept."""
    attempts = args.attempts or (80 if category == 3 else 200)
    reasons = {}
    judged = 0
    for draw in range(100 * attempts):
        if judged >= 2 * attempts:
            break
        if category == 3:
            # Where no level with a loop in the palette passes, the level goes without.
            main, body, palette_loop = candidate_cat3(rng, stage, level, judged < attempts)
        else:
            main, body, palette_loop = CANDIDATES[category](rng, stage, level)
        tokens = expand(main, body)
        if stage["kind"] == "goal" and (tokens[-1][0] not in MOVES or tokens[-1][1:]):
            main = main + [("a", "R")]  # the goal waits one step past the last action
            tokens = expand(main, body)
        if category > 1 and len(tokens) < 9:
            continue  # 8 slots would hold it without repeating
        if not any(t[0] in "JSG" or t[1:] for t in tokens):
            continue  # every level shows what its stage is about
        try:
            try:
                listed, box = build_board(stage, tokens)
            except Invalid as why:
                if str(why) != "the goal on a used cell":
                    raise
                main = main + [("a", "R")]
                listed, box = build_board(stage, expand(main, body))
        except Invalid as why:
            reasons[str(why)] = reasons.get(str(why), 0) + 1
            continue
        if pieces(main) > 8 or pieces(body) > 8:
            continue  # the areas hold 8 slots each
        if category == 1 and level == 0 and pieces(main) > 3:
            continue  # the first level is the gentlest: the tutorial hand plays there
        data = level_json(stage, category, main, body, palette_loop, listed)
        if repeats(data, made):
            reasons["repeats an earlier level"] = reasons.get("repeats an earlier level", 0) + 1
            continue
        judged += 1
        if category != 3 and judged > attempts:
            break
        verdict = solve(args, data)
        shortest = judge(category, verdict, previous)
        if not isinstance(shortest, str) and following is not None and following > shortest + 3:
            shortest = "difficulty step to the next level"
        if isinstance(shortest, str):
            reasons[shortest] = reasons.get(shortest, 0) + 1
            continue
        return (data, shortest), reasons
    return None, reasons


def make_stage(args, category, stage_index):
    stage = STAGES[stage_index]
    seed = args.seed or SEEDS.get((category, stage_index), 0)
    rng = random.Random(1000 * category + stage_index + 100000 * seed)
    previous = None
    made = []
    for level in range(LEVELS_PER_STAGE):
        chosen, reasons = make_level(args, category, stage, level, rng, previous, made)
        if not chosen:
            return category, stage_index, made, "level %d: no candidate passed %s" % (
                level, sorted(reasons.items(), key=lambda r: -r[1]))
        data, previous = chosen
        made.append(data)
    return category, stage_index, made, None


def shortest_of(args, data):
    verdict = solve(args, data)
    return verdict["shortest"] if verdict and verdict["shortest"] >= 0 else None


def remake_levels(args, category, stage_index, indices):
    """The stage with only the levels `indices` made anew; the others stay as shipped, and a
    new level keeps the difficulty curve with its neighbours and repeats none of them."""
    stage = STAGES[stage_index]
    folder = os.path.join(LEVELS, str(category), str(stage_index))
    names = sorted(n for n in os.listdir(folder) if n.endswith(".json"))
    levels = []
    for name in names:
        with open(os.path.join(folder, name)) as f:
            levels.append(json.load(f))
    seed = args.seed or SEEDS.get((category, stage_index), 0)
    for level in sorted(indices):
        rng = random.Random(1000 * category + stage_index + 100000 * seed + 7919 * (level + 1))
        previous = shortest_of(args, levels[level - 1]) if level > 0 else None
        following = shortest_of(args, levels[level + 1]) if level + 1 < len(levels) else None
        others = [data for i, data in enumerate(levels) if i != level]
        chosen, reasons = make_level(args, category, stage, level, rng, previous, others,
                                     following)
        if not chosen:
            return category, stage_index, levels, "level %d: no candidate passed %s" % (
                level, sorted(reasons.items(), key=lambda r: -r[1]))
        levels[level] = chosen[0]
    return category, stage_index, levels, None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--solver", default=os.path.join(ROOT, "build/release/tools/pasito_solve"))
    parser.add_argument("--pasito", default=os.path.join(ROOT, "build/release/app/pasito"))
    parser.add_argument("--categories", type=int, nargs="+", default=[1, 2, 3])
    parser.add_argument("--stages", type=int, nargs="+", default=list(range(8)))
    parser.add_argument("--attempts", type=int, default=None,
                        help="candidates judged per level (default 200, 80 for functions)")
    parser.add_argument("--seed", type=int, default=0)
    parser.add_argument("--timeout", type=float, default=30)
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--levels", type=int, nargs="+", default=None,
                        help="make only these levels of each stage anew, keeping the others")
    args = parser.parse_args()
    failures = 0
    jobs = [(c, s) for c in args.categories for s in args.stages]

    def make(job):
        if args.levels:
            return remake_levels(args, job[0], job[1], args.levels)
        return make_stage(args, *job)

    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for category, stage_index, made, error in pool.map(make, jobs):
            folder = os.path.join(LEVELS, str(category), str(stage_index))
            if error:
                failures += 1
                print("%d/%d: %s" % (category, stage_index, error), file=sys.stderr)
                continue
            for name in os.listdir(folder):
                if name.endswith(".json"):
                    os.unlink(os.path.join(folder, name))
            for level, data in enumerate(made):
                with open(os.path.join(folder, "%02d.json" % level), "w") as f:
                    json.dump(data, f, indent=2)
                    f.write("\n")
            print("%d/%d: %d levels" % (category, stage_index, len(made)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
