#!/usr/bin/env python3
"""Checks an installed Skyreel as a player's machine has it, and runs it headless.

    python3 tools/check_install.py --build build             install build/ into a scratch
                                                             DESTDIR and check that copy
    python3 tools/check_install.py --root / --prefix /usr    check what is installed (a .deb)

Checked: the game, its content and the desktop files are where desktops and package tools look
(bin/, share/skyreel/data/ and generated/, share/applications/, share/metainfo/, share/icons/hicolor/, the manual
page); the desktop file passes desktop-file-validate and the AppStream file `appstreamcli
validate --strict`; the icons are PNGs of their size; the installed game passes --check-data on
its own content (not the source tree's) and plays a few hundred headless frames from a folder
outside the source tree, saving into a scratch folder. Prints one line per check; exit 1 on any
failure.
"""
import argparse
import gzip
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile

ICON_SIZES = (32, 48, 64, 128, 256)


class Checker:
    def __init__(self):
        self.failures = []

    def check(self, ok, what, detail=""):
        print(("ok    " if ok else "FAIL  ") + what + ("" if ok or not detail else ": " + detail))
        if not ok:
            self.failures.append(what)
        return ok


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if len(head) < 24 or head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def run(args, cwd, env=None):
    return subprocess.run(args, cwd=cwd, env=env, capture_output=True, text=True, timeout=240)


def check_tree(c, prefix, app_id, scratch):
    """Checks the installed files under `prefix` (a real path) and runs the game from there."""
    game = os.path.join(prefix, "bin", "skyreel")
    share = os.path.join(prefix, "share")
    content = os.path.join(share, "skyreel", "data")
    generated = os.path.join(share, "skyreel", "generated")
    desktop = os.path.join(share, "applications", app_id + ".desktop")
    metainfo = os.path.join(share, "metainfo", app_id + ".metainfo.xml")
    manpage = os.path.join(share, "man", "man6", "skyreel.6.gz")

    c.check(os.access(game, os.X_OK), "the game is bin/skyreel", game)
    c.check(os.path.isfile(os.path.join(content, "build.json")),
            "the content is in share/skyreel/data/", content)
    for kind in ("fonts", "textures", "models", "sounds"):
        folder = os.path.join(generated, "resources", kind)
        c.check(os.path.isdir(folder) and len(os.listdir(folder)) > 0,
                "the generated " + kind + " are in share/skyreel/generated/resources/" + kind)
    c.check(not os.path.exists(os.path.join(content, "art")),
            "the art sources are not installed (the game reads their textures)")
    stray = []
    for dirpath, _, files in os.walk(generated):
        stray += [os.path.join(dirpath, f) for f in files
                  if f == ".generated" or f.endswith(".raw.png")]
    c.check(not stray, "no build stamps or half-made pictures in share/skyreel/generated/", str(stray[:3]))

    for tool, path, args in (("desktop-file-validate", desktop, []),
                             ("appstreamcli", metainfo, ["validate", "--no-net", "--strict"])):
        if not c.check(os.path.isfile(path), "installed " + os.path.relpath(path, prefix)):
            continue
        if not c.check(shutil.which(tool) is not None, tool + " is there",
                       "run scripts/install-deps.sh"):
            continue
        r = run([tool] + args + [path], cwd=scratch)
        c.check(r.returncode == 0, tool + " passes " + os.path.basename(path),
                (r.stdout + r.stderr).strip())
    if os.path.isfile(desktop):
        with open(desktop, encoding="utf-8") as f:
            entries = dict(line.rstrip("\n").split("=", 1) for line in f if "=" in line)
        c.check(entries.get("Icon") == app_id and entries.get("Exec", "").split()[0] == "skyreel",
                "the desktop file starts skyreel with the installed icon", str(entries))

    for size in ICON_SIZES:
        icon = os.path.join(share, "icons", "hicolor", "%dx%d" % (size, size), "apps",
                            app_id + ".png")
        c.check(os.path.isfile(icon) and png_size(icon) == (size, size),
                "the %d px icon is a %d x %d PNG" % (size, size, size), icon)
    c.check(os.path.isfile(os.path.join(share, "icons", "hicolor", "scalable", "apps",
                                        app_id + ".svg")), "the scalable icon is installed")

    if c.check(os.path.isfile(manpage), "the manual page is share/man/man6/skyreel.6.gz"):
        with gzip.open(manpage, "rt", encoding="utf-8") as f:
            page = f.read()
        c.check(".SH OPTIONS" in page and "@" not in page.split(".SH NAME", 1)[-1],
                "the manual page has its options and no unfilled @NAME@")

    if not os.access(game, os.X_OK):
        return
    # From a folder of its own and with a scratch home: nothing of the source or build tree
    # around, no real save folder touched.
    env = {k: v for k, v in os.environ.items() if not k.startswith("XDG_")}
    env["HOME"] = os.path.join(scratch, "home")
    os.makedirs(env["HOME"], exist_ok=True)
    r = run([game, "--check-data"], cwd=scratch, env=env)
    expected = "data OK: %s (generated art: %s)" % (content, generated)
    c.check(r.returncode == 0 and expected in r.stderr,
            "the installed game checks its own content", r.stderr.strip()[-400:])
    save = os.path.join(scratch, "save")
    r = run([game, "--headless", "--frames", "300", "--report", "--save", save], cwd=scratch,
            env=env)
    report = {}
    for line in r.stdout.splitlines():
        if line.startswith("{"):
            report = json.loads(line)
    c.check(r.returncode == 0 and report.get("frames") == 300 and report.get("scene"),
            "the installed game plays 300 headless frames (scene %s)" % report.get("scene"),
            (r.stdout + r.stderr).strip()[-400:])
    c.check(os.path.isfile(os.path.join(save, "save.db")), "and saves into the folder given")
    r = run([game, "--help"], cwd=scratch, env=env)
    c.check(r.returncode == 0 and "--headless" in r.stdout, "the installed game answers --help")


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--build", help="a configured and built build folder to install")
    ap.add_argument("--cmake", default="cmake")
    ap.add_argument("--root", help="check an existing install under this root (e.g. /)")
    ap.add_argument("--prefix", default="/usr", help="the install prefix (default /usr)")
    ap.add_argument("--app-id", default="org.skyreel.Skyreel")
    args = ap.parse_args()
    if bool(args.build) == bool(args.root):
        ap.error("give --build or --root")

    c = Checker()
    with tempfile.TemporaryDirectory(prefix="skyreel-install-") as scratch:
        if args.build:
            root = os.path.join(scratch, "destdir")
            env = dict(os.environ, DESTDIR=root)
            r = subprocess.run([args.cmake, "--install", args.build, "--prefix", args.prefix],
                               env=env, capture_output=True, text=True)
            if not c.check(r.returncode == 0, "cmake --install into a scratch DESTDIR",
                           (r.stdout + r.stderr).strip()[-800:]):
                return 1
        else:
            root = args.root
        prefix = os.path.normpath(root + "/" + args.prefix)
        run_dir = os.path.join(scratch, "run")
        os.makedirs(run_dir)
        check_tree(c, prefix, args.app_id, run_dir)
    if c.failures:
        print("%d check(s) failed" % len(c.failures))
        return 1
    print("the installed game is complete")
    return 0


if __name__ == "__main__":
    sys.exit(main())
