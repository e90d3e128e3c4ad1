#!/usr/bin/env python3
"""The frame-time harness: what a frame of the game costs, as one table.

    bench/frames.py [--build DIR] [--runs N] [--only ROW,...] [--save FILE] [--compare FILE]
                    [--entry 'LABEL=SCENE [game options]' ...]

Rows, for each entry (a scene with its options; missing scenes are skipped with a note):
  headless us/frame     the whole process (start-up and exit included) over 3,600 frames,
                        median of interleaved runs, and the multiple of real time
  instructions/frame    callgrind, frames 600-1,800 of the probe (skipped without valgrind)
  rendered ms/frame     median of frames 600-1,800 at 1136 x 640 in Mesa's software GL, with
                        LP_NUM_THREADS=2 and with all of its threads (needs an X display:
                        ./run bench starts a virtual one); beside it the process's CPU time
                        per frame (the driver's threads included), which load moves far
                        less, and the draw calls, state changes and uniform writes per frame
  allocations/frame     heap allocations of frames 600-1,800, headless and rendered: ours
                        (operator new) and, apart, those of the C libraries under us (GL driver).
                        Steady play only: in a mission decided inside the window (the Dogfight
                        is won at about frame 1,060) the counting ends with the last frame
                        before the result, whose messages, records and results screen are no
                        play; the row shows the frames counted
  peak RSS              of the headless run
and once: start-up to the menu (headless and in a window), launch to each mission's first
frame (start-up plus the mission's load), and the growth of the Dogfight's
cost with 1x, 10x and 30x the planes. --save writes the figures as JSON; --compare FILE prints
them beside an earlier --save.

Our code allocates nothing in steady play: the run fails (exit status 1) after the table, with one
line per row, when any entry's allocations per frame of ours (headless or rendered) are above 0.
Those of the GL driver and the C libraries are reported apart and never fail it. The quick form of
that check, headless only and about a second:

    bench/frames.py --only alloc
"""

import argparse
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# The entries measured by default. A scene that is not in the data yet is skipped with a note;
# the busiest mission joins once the missions exist.
DEFAULT_ENTRIES = [
    "Dogfight=Dogfight --autoplay",
    "Battlefield=Battlefield --autoplay",
    # The mission with the largest description, flown by the autopilot.
    "Mission19=Campaign --mission 19 --autoplay",
]

FRAMES = 3600
WINDOW = (600, 1800)
# Planes added to the Dogfight per side; the cost of the added planes (over the scene without
# them) is compared with the 1x load's.
GROWTH = [("0x", 0), ("1x", 4), ("10x", 40), ("30x", 120)]
GROWTH_WINDOW = (120, 420)


class Skip(Exception):
    pass


def parse_entry(text):
    label, _, rest = text.partition("=")
    args = rest.split()
    if not args:
        raise SystemExit(f"frames.py: entry {text!r} needs LABEL=SCENE [options]")
    return {"label": label.strip(), "scene": args[0], "args": args[1:]}


def scene_exists(scene):
    return (ROOT / "data" / "scenes" / f"{scene}.json").exists()


def run_timed(cmd, env=None):
    """Runs a command; returns (wall seconds, peak RSS in kB, stdout). Fails loudly."""
    start = time.perf_counter()
    proc = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env)
    _, status, usage = os.wait4(proc.pid, 0)
    wall = time.perf_counter() - start
    out = proc.stdout.read().decode()
    err = proc.stderr.read().decode()
    proc.returncode = os.waitstatus_to_exitcode(status)
    if proc.returncode != 0:
        raise RuntimeError(f"{' '.join(map(str, cmd))} failed ({proc.returncode}): {err[-400:]}")
    return wall, usage.ru_maxrss, out


class Harness:
    def __init__(self, build, runs, tmp):
        self.exe = build / "skyreel"
        self.probe_exe = build / "skyreel_probe"
        self.runs = runs
        self.tmp = Path(tmp)
        self.n = 0
        for exe in (self.exe, self.probe_exe):
            if not exe.exists():
                raise SystemExit(f"frames.py: {exe} is missing; build first (./run bench does)")
        self.valgrind = shutil.which("valgrind")
        self.display = bool(os.environ.get("DISPLAY"))

    def save_dir(self):
        self.n += 1
        d = self.tmp / f"save{self.n}"
        d.mkdir()
        return str(d)

    def game_args(self, entry, *extra):
        return ["--scene", entry["scene"], *entry["args"], "--seed", "1", "--save",
                self.save_dir(), *extra]

    def probe(self, probe_args, game_args, env_extra=None, prefix=()):
        out = self.tmp / f"probe{self.n}.json"
        env = dict(os.environ)
        env.pop("LP_NUM_THREADS", None)  # all of the software driver's threads unless told
        env.update(env_extra or {})
        run_timed([*prefix, str(self.probe_exe), "--probe-out", str(out), *probe_args, "--",
                   *game_args], env)
        return json.loads(out.read_text())

    # --- rows ---------------------------------------------------------------------------------

    def headless(self, entries):
        """Whole-process wall time of 3,600 frames, runs interleaved across the entries."""
        walls = {e["label"]: [] for e in entries}
        rss = {e["label"]: 0 for e in entries}
        for _ in range(self.runs):
            for e in entries:
                wall, peak, _ = run_timed([str(self.exe), "--headless", *self.game_args(
                    e, "--frames", str(FRAMES))])
                walls[e["label"]].append(wall)
                rss[e["label"]] = max(rss[e["label"]], peak)
        out = {}
        for e in entries:
            wall = statistics.median(walls[e["label"]])
            out[e["label"]] = {"headlessUs": 1e6 * wall / FRAMES,
                               "realTimeMultiple": (FRAMES / 60.0) / wall,
                               "peakRssMb": rss[e["label"]] / 1024.0}
        return out

    def instructions(self, entry):
        if not self.valgrind:
            raise Skip("no valgrind")
        cg = self.tmp / f"cg{self.n}.out"
        self.probe(["--probe-window", str(WINDOW[0]), str(WINDOW[1])],
                   ["--headless", *self.game_args(entry, "--frames", str(WINDOW[1]))],
                   prefix=(self.valgrind, "--tool=callgrind", "--collect-atstart=no",
                           f"--callgrind-out-file={cg}"))
        return callgrind_total(cg) / (WINDOW[1] - WINDOW[0])

    def allocations_headless(self, entry):
        j = self.probe(["--probe-window", str(WINDOW[0]), str(WINDOW[1]),
                        "--probe-alloc-until-result"],
                       ["--headless", *self.game_args(entry, "--frames", str(WINDOW[1]))])
        n = max(j["allocFrames"], 1)
        return {"ours": j["allocsOurs"] / n, "frames": j["allocFrames"],
                "c": (j["allocsCMainThread"] + j["allocsCOtherThreads"]) / n}

    def rendered(self, entry, threads):
        if not self.display:
            raise Skip("no X display (./run bench starts a virtual one)")
        env = {"LP_NUM_THREADS": str(threads)} if threads else {}
        j = self.probe(["--probe-window", str(WINDOW[0]), str(WINDOW[1]), "--probe-finish",
                        "--probe-alloc-until-result"],
                       ["--offscreen", *self.game_args(entry, "--frames", str(WINDOW[1]))],
                       env)
        n = max(j["allocFrames"], 1)
        return {"medianMs": j["frameMedianMs"], "p90Ms": j["frameP90Ms"],
                "cpuMs": j["frameCpuMs"], "drawCalls": j["drawCallsPerFrame"],
                "stateChanges": j["stateChangesPerFrame"],
                "uniformWrites": j["uniformWritesPerFrame"],
                "allocsOurs": j["allocsOurs"] / n, "allocFrames": j["allocFrames"],
                "allocsDriverMain": j["allocsCMainThread"] / n,
                "allocsDriverThreads": j["allocsCOtherThreads"] / n}

    def startup(self, windowed):
        if windowed and not self.display:
            raise Skip("no X display")
        times = []
        for _ in range(self.runs):
            out = self.tmp / f"start{self.n}.json"
            self.n += 1
            start = time.time()
            run_timed([str(self.probe_exe), "--probe-out", str(out), "--probe-mark", "MainMenu",
                       "--probe-stop-at-mark", "--", *([] if windowed else ["--headless"]),
                       "--save", self.save_dir()])
            j = json.loads(out.read_text())
            if "markWallTime" not in j:
                raise Skip("the menu was never shown")
            times.append(j["markWallTime"] - start)
        return 1e3 * statistics.median(times)

    def mission_load(self):
        """Whole process from launch to the first frame of each stored mission, headless: the
        start-up of the executable plus the mission's load. Median and worst over the missions."""
        missions = sorted(int(f.stem[len("Mission"):]) for f in
                          (ROOT / "data" / "resources" / "Missions").glob("Mission*.json")
                          if f.stem[len("Mission"):].isdigit())
        if not missions or not scene_exists("Campaign"):
            raise Skip("no missions in the data yet")
        times = []
        for m in missions:
            out = self.tmp / f"mission{m}.json"
            start = time.time()
            run_timed([str(self.probe_exe), "--probe-out", str(out), "--probe-mark", "Campaign",
                       "--probe-stop-at-mark", "--", "--headless", "--save", self.save_dir(),
                       "--mission", str(m)])
            j = json.loads(out.read_text())
            if "markWallTime" not in j:
                raise Skip(f"mission {m} never showed a frame")
            times.append((1e3 * (j["markWallTime"] - start), m))
        worst = max(times)
        return (f"{statistics.median(t for t, _ in times):.0f} median, {worst[0]:.0f} worst "
                f"(mission {worst[1]}) over {len(times)}")

    def growth(self):
        if not self.valgrind:
            raise Skip("no valgrind")
        if not scene_exists("Dogfight"):
            raise Skip("no Dogfight scene")
        out = {}
        for label, units in GROWTH:
            cg = self.tmp / f"growth{units}.out"
            self.probe(["--probe-window", str(GROWTH_WINDOW[0]), str(GROWTH_WINDOW[1]),
                        *(["--probe-units", str(units)] if units else [])],
                       ["--headless", "--scene", "Dogfight", "--autoplay", "--seed", "1",
                        "--save", self.save_dir(), "--frames", str(GROWTH_WINDOW[1])],
                       prefix=(self.valgrind, "--tool=callgrind", "--collect-atstart=no",
                               f"--callgrind-out-file={cg}"))
            n = GROWTH_WINDOW[1] - GROWTH_WINDOW[0]
            out[label] = {"units": units, "instr": callgrind_total(cg) / n,
                          "physics": callgrind_inclusive(cg, "engine::PhysicsWorld::Step()") / n}
        return out


def callgrind_total(path):
    for line in Path(path).read_text().splitlines():
        if line.startswith("summary:") or line.startswith("totals:"):
            return float(line.split()[1])
    raise RuntimeError(f"{path}: no totals")


def callgrind_inclusive(path, function):
    annotate = shutil.which("callgrind_annotate")
    if not annotate:
        return float("nan")
    text = subprocess.run([annotate, "--inclusive=yes", str(path)], capture_output=True,
                          text=True).stdout
    for line in text.splitlines():
        if function in line:
            m = re.match(r"\s*([\d,]+)", line)
            if m:
                return float(m.group(1).replace(",", ""))
    return 0.0


# --- the table ----------------------------------------------------------------------------------

def fmt(v, unit=""):
    if v is None:
        return "-"
    if isinstance(v, str):
        return v
    if v >= 1e6:
        return f"{v / 1e6:.2f} M{unit}"
    if v >= 1e4:
        return f"{v / 1e3:.0f} k{unit}"
    if v >= 100:
        return f"{v:.0f}{unit}"
    if v >= 10:
        return f"{v:.1f}{unit}"
    return f"{v:.2f}{unit}"


def rows_of(results):
    """(row name, column, text) for every figure."""
    rows = []
    for label, r in results["entries"].items():
        def add(name, value, unit=""):
            rows.append((name, label, value if isinstance(value, str) else fmt(value, unit)))
        if "skip" in r:
            add("headless us/frame (whole process)", "skipped: " + r["skip"])
            continue
        h = r.get("headless", {})
        if h:
            add("headless us/frame (whole process)", h["headlessUs"])
            add("headless x real time", h["realTimeMultiple"], "x")
            add("peak RSS headless (MB)", h["peakRssMb"])
        add("instructions/frame (callgrind)", r.get("instructions"))
        a = r.get("allocHeadless")
        if a:
            add("allocations/frame headless: ours", a["ours"])
            if "frames" in a and a["frames"] != WINDOW[1] - WINDOW[0]:
                add("allocations headless: frames counted (to the result)", f"{a['frames']}")
            add("allocations/frame headless: C libraries", a["c"])
        for key, name in (("rendered2", "LP_NUM_THREADS=2"), ("renderedAll", "all threads")):
            g = r.get(key)
            if isinstance(g, str):
                add(f"rendered ms/frame median, {name}", g)
            elif g:
                add(f"rendered ms/frame median, {name}", g["medianMs"])
                add(f"rendered CPU ms/frame (all threads), {name}", g["cpuMs"])
                if key == "rendered2":
                    add("draw calls/frame rendered", g["drawCalls"])
                    add("GL state changes/frame rendered", g["stateChanges"])
                    add("uniform writes/frame rendered", g["uniformWrites"])
                    add("allocations/frame rendered: ours", g["allocsOurs"])
                    add("allocations/frame rendered: GL driver & C libs",
                        f"{g['allocsDriverMain']:.2f} main + {g['allocsDriverThreads']:.2f} "
                        "threads")
    for name, key in (("start-up to menu, headless (ms)", "startupHeadless"),
                      ("start-up to menu, window (ms)", "startupWindow")):
        v = results.get(key)
        rows.append((name, "-", v if isinstance(v, str) else fmt(v)))
    rows.append(("launch to a mission's first frame, headless (ms)", "-",
                 results.get("missionLoad", "-")))
    g = results.get("growth")
    if isinstance(g, str):
        rows.append(("growth", "Dogfight", g))
    elif g:
        zero, one = g.get("0x"), g["1x"]
        for label, _ in GROWTH:
            v = g[label]
            if label == "0x":
                rows.append(("growth: the scene alone, instr/frame", "Dogfight", fmt(v["instr"])))
                continue
            def added(key):
                base = zero[key] if zero else 0
                return f"{fmt(v[key] - base)} ({(v[key] - base) / max(one[key] - base, 1):.2f}x)"
            rows.append((f"growth {label} (+{2 * v['units']} planes): instr/frame added",
                         "Dogfight", added("instr")))
            rows.append((f"growth {label}: physics step instr/frame added", "Dogfight",
                         added("physics")))
    return rows


def print_table(results, before=None):
    rows = rows_of(results)
    old = {(n, c): t for n, c, t in rows_of(before)} if before else {}
    header = ["row", "entry"] + (["before", "after"] if before else ["value"])
    lines = []
    for name, col, text in rows:
        lines.append([name, col] + ([old.get((name, col), "-"), text] if before else [text]))
    widths = [max(len(str(x)) for x in column) for column in zip(header, *lines)]
    def show(cells):
        print("| " + " | ".join(str(c).ljust(w) for c, w in zip(cells, widths)) + " |")
    show(header)
    print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
    for line in lines:
        show(line)


def allocation_failures(results):
    """Lines naming each row whose allocations of ours per frame are above zero."""
    full = WINDOW[1] - WINDOW[0]  # a row saved before the count could end at a result

    def where(per_frame, frames):
        return (f"{round(per_frame * max(frames, 1))} in frames {WINDOW[0]}-"
                f"{WINDOW[0] + frames}")

    lines = []
    for label, r in results["entries"].items():
        a = r.get("allocHeadless")
        if a and a["ours"] > 0:
            lines.append(f"frames.py: FAIL allocations/frame headless: ours, {label}: "
                         f"{a['ours']:.3g} per frame ({where(a['ours'], a.get('frames', full))}), want 0")
        g = r.get("rendered2")
        if isinstance(g, dict) and g["allocsOurs"] > 0:
            lines.append(f"frames.py: FAIL allocations/frame rendered: ours, {label}: "
                         f"{g['allocsOurs']:.3g} per frame "
                         f"({where(g['allocsOurs'], g.get('allocFrames', full))}), want 0")
    return lines


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    ap.add_argument("--build", default=str(ROOT / "build"))
    ap.add_argument("--runs", type=int, default=5, help="interleaved runs for the timed rows")
    ap.add_argument("--entry", action="append", help="LABEL=SCENE [options]")
    ap.add_argument("--only", help="comma-separated: headless,instructions,alloc,rendered,"
                                   "startup,growth")
    ap.add_argument("--save")
    ap.add_argument("--compare")
    args = ap.parse_args()
    parts = set((args.only or "headless,instructions,alloc,rendered,startup,growth").split(","))
    entries = [parse_entry(e) for e in (args.entry or DEFAULT_ENTRIES)]

    with tempfile.TemporaryDirectory(prefix="skyreel-frames-") as tmp:
        h = Harness(Path(args.build), args.runs, tmp)
        results = {"entries": {}}
        present = []
        for e in entries:
            if scene_exists(e["scene"]):
                results["entries"][e["label"]] = {}
                present.append(e)
            else:
                results["entries"][e["label"]] = {"skip": f"no scene {e['scene']} in the data yet"}

        def guarded(fn, *a):
            try:
                return fn(*a)
            except Skip as s:
                return f"skipped: {s}"

        if "headless" in parts and present:
            for label, v in h.headless(present).items():
                results["entries"][label]["headless"] = v
        for e in present:
            r = results["entries"][e["label"]]
            if "instructions" in parts:
                r["instructions"] = guarded(h.instructions, e)
            if "alloc" in parts:
                r["allocHeadless"] = h.allocations_headless(e)
            if "rendered" in parts:
                r["rendered2"] = guarded(h.rendered, e, 2)
                r["renderedAll"] = guarded(h.rendered, e, 0)
        if "startup" in parts:
            results["startupHeadless"] = guarded(h.startup, False)
            results["startupWindow"] = guarded(h.startup, True)
        if "startup" in parts:
            results["missionLoad"] = guarded(h.mission_load)
        if "growth" in parts:
            results["growth"] = guarded(h.growth)

    if args.save:
        Path(args.save).write_text(json.dumps(results, indent=1))
    before = json.loads(Path(args.compare).read_text()) if args.compare else None
    print_table(results, before)
    failures = allocation_failures(results)
    for line in failures:
        print(line, file=sys.stderr)
    if failures:
        print("frames.py: the probe's --probe-trace N names the functions that allocate",
              file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
