#!/usr/bin/env python3
"""Plays the campaign headless with the autopilot and prints one line per mission.

    python3 tools/play_campaign.py                    every mission, seeds 1 and 2
    python3 tools/play_campaign.py --missions 1-7     reel one (numbers as the campaign shows them)
    python3 tools/play_campaign.py --seeds 1 2 3 --game build/skyreel

Each seed plays the missions in order on a save of its own (a fresh folder), as a player would:
`skyreel --headless --mission N --autoplay --seed S --save DIR --report`, where the autopilot
flies the plane a player has by then and the run ends when the mission's statistics are shown.
A mission gets twice its expected length ("min" of the campaign) of game time; one that is not
won by then counts as lost. The credits (29) run for their length and count as won when they
play without an error.

Per mission and seed: the number, won/lost, the score, the medals it earned (0-3), the medals the
game counts after it (missions and achievements, the hangar's purse), the game time
of the mission, the wall time of the run, the plane flown and the run's largest object pool (the most copies the
scene's pool made of one template). After each seed: the medal total the game counts against
what the missions' records allow (the sum of each record's medals). Then a summary; the exit
code is 1 when a playable mission was lost on any seed (other than those --allow-lost names),
a run failed (a crash, a sanitizer's report: run it with a build-asan game for the soak), the
medal total is off, or a pool grew past --pool-limit copies.
"""
import argparse
import json
import os
import sqlite3
import struct
import subprocess
import sys
import tempfile
import time

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "scenes"))
import make_missions  # noqa: E402  (the missions' titles and expected lengths)
import make_achievements  # noqa: E402  (the achievements' ids: each completed one is a medal)

FPS = 60
GRACE = 8  # seconds after the end: the message, the theme and the statistics


def parse_range(text):
    out = []
    for part in text.split(","):
        a, _, b = part.partition("-")
        out += list(range(int(a), int(b or a) + 1))
    return out


def play(game, n, seed, save, limit_s):
    """One mission; returns the report (a dict) and the wall time."""
    frames = int((limit_s + GRACE) * FPS)
    args = [game, "--headless", "--mission", str(n), "--autoplay", "--seed", str(seed),
            "--save", save, "--report", "--frames", str(frames)]
    start = time.monotonic()
    run = subprocess.run(args, capture_output=True, text=True)
    wall = time.monotonic() - start
    report = {}
    for line in reversed(run.stdout.splitlines()):
        try:
            report = json.loads(line)
            break
        except ValueError:
            continue
    if run.returncode != 0:
        report["error"] = (run.stderr.strip().splitlines() or ["exit %d" % run.returncode])[-1]
    return report, wall


def completed_achievements(save):
    """The achievements whose stored progress is complete (1), read from the save file."""
    path = os.path.join(save, "save.db")
    if not os.path.exists(path):
        return 0
    db = sqlite3.connect("file:%s?mode=ro" % path, uri=True)
    try:
        done = 0
        for name, *_ in make_achievements.ACHIEVEMENTS:
            row = db.execute("SELECT type, value FROM kv WHERE key = ?",
                             (make_achievements.PREFIX + name,)).fetchone()
            if row and row[0] == 2:  # a float, stored as its bit pattern
                done += struct.unpack("<f", struct.pack("<I", row[1]))[0] >= 1
        return done
    finally:
        db.close()


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--game", default=os.path.join(ROOT, "build", "skyreel"))
    ap.add_argument("--missions", default="1-29", help="campaign numbers, e.g. 1-7,11")
    ap.add_argument("--seeds", type=int, nargs="+", default=[1, 2])
    ap.add_argument("--allow-lost", default="",
                    help="campaign numbers the autopilot may lose (printed, not failed), e.g. 6,12")
    ap.add_argument("--pool-limit", type=int, default=400,
                    help="most copies a pool may make of one template (default 400)")
    args = ap.parse_args()
    allowed = set(parse_range(args.allow_lost)) if args.allow_lost else set()
    numbers = parse_range(args.missions)
    credits = len(make_missions.TABLE)

    print(f"{'mission':<26} {'seed':>4} {'result':>6} {'score':>6} {'medals':>6} "
          f"{'total':>5} {'game s':>7} {'limit s':>7} {'wall s':>7} {'plane':<10} largest pool")
    lost, total_wall, total_game = [], 0.0, 0.0
    failures, largest = [], (0, "", 0, 0)  # copies, template, mission, seed
    with tempfile.TemporaryDirectory(prefix="skyreel-campaign-") as tmp:
        for seed in args.seeds:
            save = os.path.join(tmp, f"seed{seed}")
            records, counted = {}, None
            for number in numbers:
                title, _, _, _, minutes, _ = make_missions.TABLE[number - 1]
                limit = 2 * minutes * 60
                report, wall = play(args.game, number - 1, seed, save, limit)
                total_wall += wall
                game_s = report.get("missionTime", report.get("time", 0.0))
                total_game += game_s
                if number == credits:
                    won = "error" not in report
                    medals = 0
                else:
                    won = bool(report.get("completed")) and game_s <= limit
                    medals = max(0, report.get("status", 0) - 2) if won else 0
                if not won:
                    lost.append((number, seed))
                if "error" in report:
                    failures.append(f"{number} (seed {seed}): {report['error']}")
                if number != credits and "status" in report:
                    records[number] = max(0, report["status"] - 2)
                if "medals" in report:
                    counted = report["medals"]
                pool = report.get("largestPool", {})
                copies = pool.get("copies", 0)
                if copies > largest[0]:
                    largest = (copies, pool.get("name", ""), number, seed)
                if copies > args.pool_limit:
                    failures.append(f"{number} (seed {seed}): the pool made {copies} copies of "
                                    f"{pool.get('name')}, over {args.pool_limit}")
                result = "won" if won else "lost"
                note = f"  {report['error']}" if "error" in report else ""
                print(f"{number:>2} {title:<23} {seed:>4} {result:>6} {report.get('score', 0):>6} "
                      f"{medals:>6} {report.get('medals', '-'):>5} {game_s:>7.1f} {limit:>7} {wall:>7.2f} "
                      f"{str(report.get('plane', '-')):<10} "
                      f"{pool.get('name', '-')} {copies}{note}", flush=True)
            achievements = completed_achievements(save)
            allow = sum(records.values()) + achievements
            print(f"   seed {seed}: the game counts {counted} medals; the records allow {allow} "
                  f"({sum(records.values())} from missions, {achievements} from achievements)",
                  flush=True)
            if counted != allow:
                failures.append(f"seed {seed}: {counted} medals counted, the records allow "
                                f"{allow}")
    runs = len(numbers) * len(args.seeds)
    print(f"\n{runs - len(lost)} of {runs} runs won; {total_game / 60:.1f} min of game time in "
          f"{total_wall:.1f} s of wall time")
    print(f"largest pool: {largest[1]}, {largest[0]} copies (mission {largest[2]}, seed "
          f"{largest[3]}); limit {args.pool_limit}")
    if lost:
        print("lost: " + ", ".join(f"{n} (seed {s})" for n, s in lost))
    unexpected = [(n, s) for n, s in lost if n not in allowed]
    if allowed and lost:
        print("lost and not allowed to be: " +
              (", ".join(f"{n} (seed {s})" for n, s in unexpected) or "none"))
    for f in failures:
        print("FAIL " + f)
    return 1 if unexpected or failures else 0


if __name__ == "__main__":
    sys.exit(main())
