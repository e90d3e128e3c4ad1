#!/usr/bin/env python3
"""Proves the save survives what a player's machine does to a game: kills, a full disk, a save
folder that turns read-only.

    python3 tools/save_kill.py kills --count 1000 --jobs 3    the documented long run
    python3 tools/save_kill.py full-disk                      a small tmpfs that fills up
    python3 tools/save_kill.py read-only                      the folder turns read-only
    python3 tools/save_kill.py all --count 100                all three, short (CI)

The game plays headless (by default the Dogfight scene with the autopilot, whose end writes the
mission's results and the achievements' progress) with --save-log, which tells each write to the
save before it is committed and whether it was saved after. Every value the game reported saved
must read back; of the one write a kill cuts short, the old value or the new one.

kills: each worker plays run after run on a save folder of its own and SIGKILLs the game, half of
the time at a random moment of the run, half of the time just after a randomly chosen write
began (so kills land inside commits). After every kill: the files as the kill left them (copied)
pass `PRAGMA integrity_check`, every reported value reads back from them, and the game starts on
the real files (a short run, which must not call the file damaged or unsaveable).

full-disk: the save on a small tmpfs of its own (a private mount namespace; a user namespace when
not root), filled up to a few pages before a run and completely before another: the game plays
on to its end, says once that progress is not saved, and once room is back every value saved
before (and every write it reported saved) reads back from a whole file.

read-only: the save folder loses its write permission in the middle of a run (the game runs as an
unprivileged user, as root ignores permissions): the run plays on and what it reported saved is
there; the next run, on the read-only folder, says once that progress will not be saved, still
loads every value and plays; once writable again, nothing saved before is lost.

Prints what it did and the totals: kills, kills inside a write, corrupt files, lost values, game
starts refused. Exit 1 on any corrupt file, lost value or failed check.
"""
import argparse
import glob
import os
import random
import select
import shutil
import signal
import sqlite3
import stat
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
DELETED = object()  # the expected "value" of a deleted key

# What the game prints when it will not or cannot use the save; each must appear exactly as often
# as a scenario expects.
NOT_SAVED = "progress will not be saved this run"
SAVE_FAILED = "could not save \""
MOVED_ASIDE = "cannot be used ("


# --- the write log -----------------------------------------------------------------------------

def decode(token):
    return b"" if token == "%" else urllib.parse.unquote_to_bytes(token)


class WriteLog:
    """The writes of one run, from its --save-log lines."""

    def __init__(self):
        self.pending = {}  # write number -> (key, value) told but not yet answered
        self.saved = []  # (key, value) in order
        self.failed = []
        self.memory = []

    def feed(self, line):
        parts = line.split()
        if not parts:
            return
        if parts[0] == "write":
            number, kind, key = parts[1], parts[2], decode(parts[3])
            if kind == "delete":
                value = DELETED
            elif kind == "int":
                value = (1, int(parts[4]))
            elif kind == "float":
                value = (2, int(parts[4], 16))
            else:
                value = (3, decode(parts[4]))
            self.pending[number] = (key, value)
        elif parts[0] in ("saved", "failed", "memory") and parts[1] in self.pending:
            getattr(self, parts[0]).append(self.pending.pop(parts[1]))

    def feed_text(self, text):
        # A kill may cut the last line short: only whole lines count.
        for line in text.split("\n")[:-1]:
            self.feed(line)


class Expectations:
    """What the save must hold: the last saved value of every key the game reported, and the
    writes of a killed run that were told but never answered (either outcome is right)."""

    def __init__(self):
        self.values = {}
        self.open_writes = []

    def absorb(self, log):
        for key, value in log.saved:
            self.values[key] = value
        self.open_writes = list(log.pending.values())

    def lost(self, found):
        """The keys whose stored value is none the game could have left; `found` maps key to
        (type, value)."""
        lost = []
        for key, value in self.values.items():
            allowed = [value] + [v for k, v in self.open_writes if k == key]
            have = found.get(key, DELETED)
            if have not in allowed:
                lost.append((key, value, have))
        return lost

    def settle(self, found):
        """After a check: a cut-short write is whatever the file now says."""
        for key, _ in self.open_writes:
            self.values[key] = found.get(key, DELETED)
        self.open_writes = []


def shown(value):
    return "missing" if value is DELETED else repr(value)


def read_save(path):
    """PRAGMA integrity_check and every row, from the file as it is (on a copy, so the check's
    own recovery of the log never touches the game's files)."""
    with tempfile.TemporaryDirectory(prefix="skyreel-check-") as tmp:
        copy = os.path.join(tmp, "save.db")
        for suffix in ("", "-wal", "-journal"):
            if os.path.exists(path + suffix):
                shutil.copyfile(path + suffix, copy + suffix)
        if not os.path.exists(copy):
            return "ok", {}  # killed before the file was made
        db = sqlite3.connect(copy)
        db.text_factory = bytes
        try:
            verdict = db.execute("PRAGMA integrity_check").fetchone()[0].decode()
            found = {}
            if verdict == "ok":
                tables = [r[0] for r in db.execute("SELECT name FROM sqlite_master")]
                if b"kv" in tables:
                    for key, kind, value in db.execute("SELECT key, type, value FROM kv"):
                        found[key] = (kind, value)
            return verdict, found
        except sqlite3.DatabaseError as e:
            return "not a database: %s" % e, {}
        finally:
            db.close()


# --- running the game --------------------------------------------------------------------------

class Game:
    def __init__(self, exe, scene_args, as_user=None):
        self.exe = exe
        self.scene_args = scene_args
        self.as_user = as_user  # (uid, gid) to run as, or None

    def command(self, save, log_path, seed, frames, scene=True):
        args = [self.exe, "--headless", "--frames", str(frames), "--seed", str(seed),
                "--save", save, "--save-log", log_path]
        if scene:
            args += self.scene_args
        if self.as_user:
            uid, gid = self.as_user
            args = ["setpriv", "--reuid=%d" % uid, "--regid=%d" % gid, "--clear-groups"] + args
        return args

    def start(self, save, seed, frames):
        """A run whose write log comes through a pipe, read as it goes."""
        read_end, write_end = os.pipe()
        if self.as_user:
            os.fchown(write_end, *self.as_user)  # the pipe is opened again through /dev/fd
        proc = subprocess.Popen(self.command(save, "/dev/fd/%d" % write_end, seed, frames),
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                pass_fds=(write_end,))
        os.close(write_end)
        return Run(proc, read_end)

    def play(self, save, seed, frames, scene=True, log_dir=None):
        """A whole run; returns (exit code, stderr, WriteLog)."""
        log_path = os.path.join(log_dir or save, "writes-%d.log" % seed)
        if os.path.exists(log_path):
            os.remove(log_path)
        r = subprocess.run(self.command(save, log_path, seed, frames, scene),
                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                           timeout=300)
        log = WriteLog()
        if os.path.exists(log_path):
            with open(log_path) as f:
                log.feed_text(f.read())
            os.remove(log_path)
        return r.returncode, r.stderr, log


class Run:
    def __init__(self, proc, read_end):
        self.proc = proc
        self.fd = read_end
        self.buffer = b""
        self.log = WriteLog()
        self.writes_told = 0
        self.inside_write = False
        self.stderr = b""
        self._err = threading.Thread(target=self._drain_stderr, daemon=True)
        self._err.start()

    def _drain_stderr(self):
        self.stderr = self.proc.stderr.read()

    def _take(self, data):
        self.buffer += data
        *lines, self.buffer = self.buffer.split(b"\n")
        for line in lines:
            text = line.decode("ascii", "replace")
            self.log.feed(text)
            if text.startswith("write "):
                self.writes_told += 1

    def read_until(self, deadline, writes=None):
        """Reads the log until `deadline` (a monotonic time), the `writes`-th write is told, or
        the game ends; returns False when it ended."""
        while True:
            if writes is not None and self.writes_told >= writes:
                return True
            left = deadline - time.monotonic()
            if left <= 0:
                return True
            ready, _, _ = select.select([self.fd], [], [], left)
            if ready:
                data = os.read(self.fd, 65536)
                if not data:
                    return False
                self._take(data)

    def kill(self):
        self.proc.send_signal(signal.SIGKILL)
        return self.finish()

    def finish(self):
        code = self.proc.wait()
        while True:
            data = os.read(self.fd, 65536)
            if not data:
                break
            self._take(data)
        os.close(self.fd)
        self._err.join()
        self.inside_write = bool(self.log.pending)
        return code

    def stderr_text(self):
        return self.stderr.decode("utf-8", "replace")


class Totals:
    def __init__(self):
        self.lock = threading.Lock()
        self.kills = self.inside = self.corrupt = self.lost = self.refused = 0
        self.values_checked = 0
        self.failures = []

    def fail(self, what):
        with self.lock:
            self.failures.append(what)
        print("FAIL  " + what, flush=True)


def corrupt_copies(folder):
    return [p for p in glob.glob(os.path.join(folder, "save.db.corrupt-*"))
            if not p.endswith(("-wal", "-shm", "-journal"))]


def check_after(game, save, expected, totals, seed, label):
    """The checks after a kill or a failure: the file as it was left, then a game start on it."""
    verdict, found = read_save(os.path.join(save, "save.db"))
    lost = expected.lost(found) if verdict == "ok" else []
    with totals.lock:
        totals.values_checked += len(expected.values)
        if verdict != "ok":
            totals.corrupt += 1
        totals.lost += len(lost)
    if verdict != "ok":
        totals.fail("%s: integrity_check says %s" % (label, verdict))
    for key, want, have in lost[:5]:
        totals.fail("%s: %r should be %s, reads %s" % (label, key, shown(want), shown(have)))
    expected.settle(found)
    # The game starts on the file: no damage found, nothing moved aside, saving works.
    before = len(corrupt_copies(save))
    code, err, log = game.play(save, seed, 5, scene=False, log_dir=os.path.dirname(save))
    if code != 0 or MOVED_ASIDE in err or NOT_SAVED in err or len(corrupt_copies(save)) != before:
        with totals.lock:
            totals.refused += 1
        totals.fail("%s: the game did not start cleanly on the file (exit %d): %s" %
                    (label, code, err.strip()[-300:]))
    expected.absorb(log)


# --- kills -------------------------------------------------------------------------------------

def kill_worker(game, count, seed, scratch, totals, run_seconds, run_writes, frames):
    rng = random.Random(seed)
    save = os.path.join(scratch, "kills-%d" % seed, "save")
    os.makedirs(save)
    expected = Expectations()
    done = 0
    attempt = 0
    while done < count:
        attempt += 1
        run = game.start(save, seed * 100000 + attempt, frames)
        start = time.monotonic()
        if rng.random() < 0.5:
            ended = not run.read_until(start + rng.uniform(0, run_seconds))
        else:
            ended = not run.read_until(start + 60, writes=rng.randint(1, max(1, run_writes)))
            if not ended:
                time.sleep(rng.uniform(0, 0.0005))
        if ended or run.proc.poll() is not None:
            code = run.finish()  # it ended first: a whole run, no kill
            expected.absorb(run.log)
            if code != 0:
                totals.fail("a run ended with exit %d: %s" % (code, run.stderr_text()[-300:]))
            continue
        run.kill()
        done += 1
        with totals.lock:
            totals.kills += 1
            totals.inside += run.inside_write
        expected.absorb(run.log)
        check_after(game, save, expected, totals, seed * 100000 + attempt, "kill %d.%d" %
                    (seed, done))


def measure(game, scratch, frames):
    """One whole run: how long it takes and how many writes it makes."""
    save = os.path.join(scratch, "measure")
    os.makedirs(save)
    start = time.monotonic()
    code, err, log = game.play(save, 1, frames)
    seconds = time.monotonic() - start
    if code != 0:
        raise SystemExit("save_kill: the game failed a plain run (exit %d): %s" % (code, err))
    writes = len(log.saved) + len(log.failed)
    shutil.rmtree(save)
    return seconds, writes


def kills(args, game, scratch, totals):
    seconds, writes = measure(game, scratch, args.frames)
    print("a whole run: %.2f s, %d writes to the save; %d kills on %d workers" %
          (seconds, writes, args.count, args.jobs), flush=True)
    if writes == 0:
        totals.fail("the run writes nothing to the save: no kill would land in a write")
    shares = [args.count // args.jobs + (i < args.count % args.jobs) for i in range(args.jobs)]
    threads = [threading.Thread(target=kill_worker,
                                args=(game, share, args.seed + i, scratch, totals, seconds * 1.1,
                                      writes, args.frames))
               for i, share in enumerate(shares) if share]
    start = time.monotonic()
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    print("kills: %d (%d inside a write), corrupt files: %d, lost values: %d of %d checked, "
          "starts refused: %d, %.0f s" % (totals.kills, totals.inside, totals.corrupt,
                                          totals.lost, totals.values_checked, totals.refused,
                                          time.monotonic() - start), flush=True)


# --- a full disk -------------------------------------------------------------------------------

def fill(folder, room):
    """Leaves about `room` bytes free on the file system of `folder`."""
    st = os.statvfs(folder)
    free = st.f_bavail * st.f_frsize
    with open(os.path.join(folder, "filler"), "ab") as f:
        left = free - room
        block = b"f" * 4096
        try:
            while left >= len(block):
                f.write(block)
                left -= len(block)
            f.flush()
        except OSError:
            pass


def count(text, part):
    return text.count(part)


def show_said(err):
    for line in err.splitlines():
        if NOT_SAVED in line or SAVE_FAILED in line:
            print("    the game said: " + line, flush=True)


def full_disk_inner(args, game, disk, totals):
    """Runs inside the mount namespace, with `disk` a fresh small tmpfs."""
    save = os.path.join(disk, "save")
    os.makedirs(save)
    expected = Expectations()
    code, err, log = game.play(save, 1, args.frames, log_dir=os.path.dirname(disk))
    expected.absorb(log)
    if code != 0 or not log.saved:
        totals.fail("full disk: the first run on room to spare (exit %d, %d saved): %s" %
                    (code, len(log.saved), err[-300:]))
    # First the disk fills during a run: room for the save to open and take a few writes, not
    # all of them (found by trying more room a page at a time); then no room at all.
    seed = 1
    for room in range(32 * 1024, 160 * 1024, 4096):
        seed += 1
        fill(disk, room)
        code, err, log = game.play(save, seed, args.frames, log_dir=os.path.dirname(disk))
        if log.saved and log.failed:
            break
        expected.absorb(log)
        os.remove(os.path.join(disk, "filler"))
    else:
        totals.fail("full disk: no room found where a run saves some writes and not others")
        return
    rounds = [("filling during the run (%d KB left)" % (room // 1024), None),
              ("no room at all", 0)]
    for label, room in rounds:
        if room is not None:
            seed += 1
            fill(disk, room)
            code, err, log = game.play(save, seed, args.frames, log_dir=os.path.dirname(disk))
        said = count(err, NOT_SAVED) + count(err, SAVE_FAILED)
        print("full disk, %s: exit %d, %d writes saved, %d failed, %d kept in memory; "
              "said %d time(s) that progress is not saved" %
              (label, code, len(log.saved), len(log.failed), len(log.memory), said), flush=True)
        show_said(err)
        if code != 0:
            totals.fail("full disk, %s: the game stopped (exit %d): %s" % (label, code, err[-300:]))
        if said != 1:
            totals.fail("full disk, %s: said %d times that progress is not saved:\n%s" %
                        (label, said, err))
        if not (log.failed or log.memory):
            totals.fail("full disk, %s: no write failed: the disk was not full" % label)
        expected.absorb(log)
        os.remove(os.path.join(disk, "filler"))
        check_after(game, save, expected, totals, 100 + seed, "full disk, %s" % label)
    with totals.lock:
        lost, corrupt = totals.lost, totals.corrupt
    print("full disk: corrupt files %d, lost values %d" % (corrupt, lost), flush=True)


def full_disk(args, game, scratch, totals):
    disk = os.path.join(scratch, "disk")
    os.makedirs(disk)
    # A private mount namespace (as root) or a user namespace with one (otherwise): the tmpfs is
    # this script's alone and goes when it ends.
    ns = ["unshare", "--mount", "--propagation", "private"]
    if os.geteuid() != 0:
        ns.insert(1, "--map-root-user")
    inner = ns + ["sh", "-c", 'mount -t tmpfs -o size=512k tmpfs "$1" || exit 77; shift; exec "$@"',
                  "sh", disk, sys.executable, os.path.abspath(__file__), "_full-disk-inner",
                  "--game", game.exe, "--frames", str(args.frames), "--disk", disk]
    for a in game.scene_args:
        inner += ["--scene-arg=" + a]
    r = subprocess.run(inner, capture_output=True, text=True)
    if r.returncode == 77 or (r.returncode != 0 and "unshare" in r.stderr):
        # Only a user who may not mount (and has no user namespaces) goes without, and anyone in
        # a chroot, where "/" is no mount point and so no mount can be kept private; root
        # elsewhere must always manage it.
        chroot = "cannot change root filesystem propagation" in r.stderr
        if os.geteuid() == 0 and not chroot:
            totals.fail("full disk: root cannot mount a tmpfs here: " + r.stderr.strip())
        else:
            print("full disk: skipped, no tmpfs can be mounted here: " + r.stderr.strip())
        return
    sys.stdout.write(r.stdout)
    if r.returncode != 0:
        totals.fail("full disk: " + (r.stderr.strip()[-400:] or "see above"))
    for line in r.stdout.splitlines():
        if line.startswith("full disk: corrupt files"):
            fields = line.split()
            with totals.lock:
                totals.corrupt += int(fields[4].rstrip(","))
                totals.lost += int(fields[7])


# --- a folder turning read-only ----------------------------------------------------------------

def set_writable(folder, writable):
    for name in os.listdir(folder):
        os.chmod(os.path.join(folder, name), 0o644 if writable else 0o444)
    os.chmod(folder, 0o755 if writable else 0o555)


def reachable_by_all(folder):
    """Whether every folder from / down to `folder` lets others in (and `folder` be read)."""
    path = os.path.realpath(folder)
    while True:
        mode = os.stat(path).st_mode
        if not mode & stat.S_IXOTH or (path == os.path.realpath(folder) and not mode & stat.S_IROTH):
            return False
        parent = os.path.dirname(path)
        if parent == path:
            return True
        path = parent


def read_only(args, game, scratch, totals):
    logs = os.path.join(scratch, "readonly")
    save = os.path.join(logs, "save")
    os.makedirs(save)
    user = None
    if os.geteuid() == 0:
        # Root writes through any permission: the game runs as nobody, owning its folder. Nobody
        # must reach the game and its files (not so for a checkout in root's home).
        shut = [d for d in (os.path.dirname(os.path.realpath(game.exe)), ROOT)
                if not reachable_by_all(d)]
        if shut:
            print("read-only: skipped, an unprivileged user cannot reach %s (run from a "
                  "checkout others may read)" % shut[0], flush=True)
            return
        user = (65534, 65534)
        os.chmod(scratch, 0o755)
        os.chown(save, *user)
        os.chown(logs, *user)
    player = Game(game.exe, game.scene_args, user)
    expected = Expectations()
    code, err, log = player.play(save, 1, args.frames, log_dir=logs)
    expected.absorb(log)
    if code != 0 or not log.saved:
        totals.fail("read-only: the first run (exit %d, %d saved): %s" % (code, len(log.saved),
                                                                         err[-300:]))

    # Mid-run: the folder and its files lose their write permission after the run's first write.
    # Linux lets a file already open for writing go on being written, so the run keeps saving;
    # the game learns at its next start.
    run = player.start(save, 2, args.frames)
    run.read_until(time.monotonic() + 60, writes=1)
    set_writable(save, False)
    code = run.finish()
    err = run.stderr_text()
    print("read-only mid-run: exit %d, %d writes saved, %d failed, %d kept in memory" %
          (code, len(run.log.saved), len(run.log.failed), len(run.log.memory)), flush=True)
    if code != 0:
        totals.fail("read-only mid-run: the game stopped (exit %d): %s" % (code, err[-300:]))
    if count(err, NOT_SAVED) + count(err, SAVE_FAILED) > 1:
        totals.fail("read-only mid-run: said more than once that progress is not saved:\n" + err)
    expected.absorb(run.log)
    verdict, found = read_save(os.path.join(save, "save.db"))
    lost = expected.lost(found)
    if verdict != "ok" or lost:
        totals.fail("read-only mid-run: %s, lost %r" % (verdict, lost[:3]))

    # The next run on the read-only folder: loads everything, says once, plays on.
    code, err, log = player.play(save, 3, args.frames, log_dir=logs)
    said = count(err, NOT_SAVED) + count(err, SAVE_FAILED)
    print("read-only next run: exit %d, %d writes kept in memory, %d saved; said %d time(s) "
          "that progress is not saved" % (code, len(log.memory), len(log.saved), said),
          flush=True)
    show_said(err)
    if code != 0 or said != 1 or "what was saved before is loaded" not in err:
        totals.fail("read-only next run: exit %d, said %d times:\n%s" % (code, said, err))
    if log.saved:
        totals.fail("read-only next run: %d writes reported saved in a read-only folder" %
                    len(log.saved))
    set_writable(save, True)
    check_after(player, save, expected, totals, 4, "read-only, writable again")
    with totals.lock:
        totals.corrupt += verdict != "ok"
        totals.lost += len(lost)


# --- main --------------------------------------------------------------------------------------

def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0],
                                 formatter_class=argparse.RawDescriptionHelpFormatter,
                                 epilog=__doc__.split("\n", 2)[2])
    ap.add_argument("what", choices=["kills", "full-disk", "read-only", "all",
                                     "_full-disk-inner"])
    ap.add_argument("--game", default=os.path.join(ROOT, "build", "skyreel"))
    ap.add_argument("--count", type=int, default=100, help="kills (default 100)")
    ap.add_argument("--jobs", type=int, default=2, help="games at once (default 2)")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--frames", type=int, default=3000,
                    help="frames a run plays when not killed (default 3000, 50 s of game time)")
    ap.add_argument("--scene-arg", action="append", default=None,
                    help="the game's options for what it plays (default: --scene Dogfight "
                         "--autoplay); repeat for each")
    ap.add_argument("--disk", help=argparse.SUPPRESS)
    args = ap.parse_args()
    game = Game(os.path.abspath(args.game), args.scene_arg or ["--scene", "Dogfight",
                                                               "--autoplay"])
    totals = Totals()
    if args.what == "_full-disk-inner":
        full_disk_inner(args, game, args.disk, totals)
        return 1 if totals.failures else 0
    with tempfile.TemporaryDirectory(prefix="skyreel-savekill-") as scratch:
        if args.what in ("kills", "all"):
            kills(args, game, scratch, totals)
        if args.what in ("full-disk", "all"):
            full_disk(args, game, scratch, totals)
        if args.what in ("read-only", "all"):
            read_only(args, game, scratch, totals)
    print("summary: kills %d (%d inside a write), corrupt files %d, lost values %d, starts "
          "refused %d, failed checks %d" % (totals.kills, totals.inside, totals.corrupt,
                                            totals.lost, totals.refused, len(totals.failures)))
    return 1 if totals.failures else 0


if __name__ == "__main__":
    sys.exit(main())
