#!/usr/bin/env python3
"""Kills the real game with SIGKILL at random moments of scripted play and checks the store.

Each round starts `pasito --data-dir D --commit-log D/commits.jsonl script ROUND.txt` headless
on one data folder that lives across rounds. The round's script plays the first levels of the
water park to victory (the game saves their progress itself) between saves of values that
change every round. At a random moment the process gets SIGKILL. Then the store must pass
`PRAGMA integrity_check`, and every value the store confirmed before the kill (its commit log:
a line before each commit, one after it returns) must be there, as confirmed or as left by the
one save that may have been in flight. The next round starts the game on that same store.

    tools/crash_test/crash_test.py --pasito build/release/app/pasito --kills 1000

Exit status 0 when every round held; 1 at the first fault, with the round's folder kept.
"""

import argparse
import json
import os
import random
import signal
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time

LEVEL_MOVES = """load-scene 4
frames 2
drag ButtonTrack0 Socket0
drag ButtonTrack1 Socket1
drag ButtonTrack2 Socket2
wait 6
assert-int category:0,tematica:0,level:0 1
"""


def round_script(n, plays):
    """A script whose saves differ from every other round's."""
    lines = [f"# crash test round {n}"]
    for play in range(plays):
        lines += [
            f"set-int CrashRound {n * 10 + play}",
            f"set-string CrashNote round-{n}-play-{play}",
            "set-int CurrentCategory 0",
            "set-int CurrentTematica 0",
            "set-int CurrentLevel 0",
            "set-int category:0,tematica:0,level:0 0",
            LEVEL_MOVES.rstrip(),
            f"set-int category:1,tematica:{play},level:{n % 8} {n % 2}",
        ]
        if play % 2 == 1 or n % 3 == 0:
            lines.append("delete-key CrashNote")
    return "\n".join(lines) + "\n"


class CommitLog:
    """What the store confirmed, and the save that may have been in flight, from its log."""

    def __init__(self):
        self.confirmed = {}  # key -> value; a deleted key is absent
        self.offset = 0

    def read(self, path):
        with open(path, "rb") as f:
            f.seek(self.offset)
            data = f.read()
        complete = data.rfind(b"\n") + 1  # a kill can cut the last line short
        self.offset += complete
        pending = None
        for raw in data[:complete].splitlines():
            line = json.loads(raw)
            if "save" in line:
                pending = line
            elif "saved" in line and pending is not None and pending["save"] == line["saved"]:
                self.apply(pending)
                pending = None
        return pending  # saves of a new process are numbered from 1 again

    def apply(self, save):
        if save["erase_all"]:
            self.confirmed.clear()
        for key in save["delete"]:
            self.confirmed.pop(key, None)
        self.confirmed.update(save["set"])

    def settle(self, in_flight, values):
        """After a kill, the save that was in flight either committed as a whole or not."""
        if in_flight is not None and not in_flight["erase_all"] and all(
                values.get(k) == v for k, v in in_flight["set"].items()) and not any(
                k in values for k in in_flight["delete"]):
            self.apply(in_flight)
        elif in_flight is not None and in_flight["erase_all"]:
            self.confirmed = dict(values)


def store_values(folder):
    path = os.path.join(folder, "prefs.sqlite")
    if not os.path.exists(path):
        return "ok", {}
    db = sqlite3.connect(path)
    try:
        check = db.execute("PRAGMA integrity_check").fetchone()[0]
        values = dict(db.execute("SELECT key, value FROM preferences").fetchall())
    except sqlite3.DatabaseError as error:
        return f"unreadable: {error}", {}
    finally:
        db.close()
    return check, values


def check(log, in_flight, values):
    """Problems with the store against what it confirmed; empty when it holds."""
    problems = []
    allowed_new = {} if in_flight is None else in_flight["set"]
    allowed_gone = set() if in_flight is None else set(in_flight["delete"])
    if in_flight is not None and in_flight["erase_all"]:
        return problems  # the one save in flight erased everything: any state is possible
    for key, value in log.confirmed.items():
        if key in values and values[key] == value:
            continue
        if key in allowed_new and values.get(key) == allowed_new[key]:
            continue
        if key in allowed_gone and key not in values:
            continue
        problems.append(f"{key}: confirmed {value!r}, store has {values.get(key, '(nothing)')!r}")
    return problems


def run_once(command, env):
    """One round without a kill, to learn how long a round takes; it must pass."""
    start = time.monotonic()
    done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env,
                          timeout=300, check=False)
    if done.returncode != 0:
        sys.exit(f"crash test: the round's script fails without a kill:\n{done.stdout.decode()}")
    return time.monotonic() - start


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--pasito", required=True, help="the game executable")
    parser.add_argument("--kills", type=int, default=20)
    parser.add_argument("--plays", type=int, default=1, help="level victories per round")
    parser.add_argument("--seed", type=int, default=None, help="random seed (default: time)")
    parser.add_argument("--keep", help="folder for the rounds (default: a temporary one)")
    args = parser.parse_args()

    seed = args.seed if args.seed is not None else int(time.time())
    rng = random.Random(seed)
    work = args.keep or tempfile.mkdtemp(prefix="pasito-crash-")
    os.makedirs(work, exist_ok=True)
    folder = os.path.join(work, "data")
    os.makedirs(folder, exist_ok=True)
    log_path = os.path.join(folder, "commits.jsonl")
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")

    script = os.path.join(work, "round.txt")
    with open(script, "w") as f:
        f.write(round_script(0, args.plays))
    command = [args.pasito, "--data-dir", folder, "--commit-log", log_path, "script", script]
    duration = run_once(command, env)
    log = CommitLog()
    log.read(log_path)
    print(f"crash test: seed {seed}, an uninterrupted round takes {duration:.2f} s", flush=True)

    kills = 0
    started = time.monotonic()
    for n in range(1, args.kills + 1):
        with open(script, "w") as f:
            f.write(round_script(n, args.plays))
        game = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                env=env)
        try:
            game.wait(timeout=rng.uniform(0.0, duration * 1.1))
        except subprocess.TimeoutExpired:
            game.send_signal(signal.SIGKILL)
            game.wait()
            kills += 1
        in_flight = log.read(log_path)
        integrity, values = store_values(folder)
        problems = [] if integrity == "ok" else [f"integrity_check: {integrity}"]
        problems += check(log, in_flight, values)
        if problems:
            print(f"round {n}: FAULT (store kept in {folder})", flush=True)
            for p in problems:
                print("  " + p)
            return 1
        log.settle(in_flight, values)
        if n % 50 == 0:
            print(f"round {n}: {kills} kills so far, {len(log.confirmed)} confirmed values hold",
                  flush=True)
    elapsed = time.monotonic() - started
    print(f"crash test: {args.kills} rounds, {kills} SIGKILLs, {len(log.confirmed)} confirmed "
          f"values and integrity_check held after every one ({elapsed:.0f} s)")
    if not args.keep:
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
