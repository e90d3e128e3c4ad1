#!/usr/bin/env python3
"""Checks the include lines of the sources against the layer order of docs/ARCHITECTURE.md.

    python3 tools/check_layers.py [ROOT]

Every `#include "..."` of a source under engine/, app/ or a game folder is read. An include may
reach its own layer or one below; it fails when it runs up the order, when it reaches a backend
from anywhere but app/ (or the backends themselves), or when the folders of one layer include
each other in a cycle. Each failure is one line naming file:line. Exit status 1 on any failure,
0 when the tree is clean. tests/, bench/, fuzz/ and tools/ may include anything and are not read.
"""

import os
import re
import sys

# The engine: its core, then the other modules side by side, then the backends on top.
ENGINE_CORE = "engine/core"
ENGINE_BACKENDS = "engine/backends"

# The game, lowest first. Folders on one line share a layer (the UI toolkit and the text it
# draws with lean on each other).
GAME_ORDER = [
    ["core"],
    ["sound"],
    ["ui", "text"],
    ["world"],
    ["flight"],
    ["combat"],
    ["player"],
    ["spawning"],
    ["crews"],
    ["missions"],
    ["achievements"],
    ["screens"],
    ["app"],
]

# Not checked: they may include anything.
FREE = {"tests", "bench", "tools", "fuzz"}
SKIPPED_DIRS = {".git", ".ci", "data", "docs", "scripts"}
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".c", ".cc", ".inl", ".h.in")

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def folder_of(rel):
    """The folder a repository path belongs to: engine/<module> or a top-level folder."""
    parts = rel.split("/")
    if parts[0] == "engine" and len(parts) > 2:
        return "engine/" + parts[1]
    return parts[0] if len(parts) > 1 else ""


def rank_of(folder):
    """(layer, unit) of a folder, or None when the folder has no place in the order. The unit
    is what cycles are looked for between: a layer's folders that share one line share a unit."""
    if folder == ENGINE_CORE:
        return (0, folder)
    if folder == ENGINE_BACKENDS:
        return (2, folder)
    if folder.startswith("engine/"):
        return (1, folder)
    for i, layer in enumerate(GAME_ORDER):
        if folder in layer:
            return (10 + i, "+".join(layer))
    return None


def is_engine(folder):
    return folder.startswith("engine/")


def describe(folder):
    return folder + "/"


def check_include(src_folder, dst_folder):
    """Why src_folder may not include dst_folder, or None when it may."""
    if src_folder == dst_folder:
        return None
    src, dst = rank_of(src_folder), rank_of(dst_folder)
    if dst is None:
        return None  # a system or generated header outside the tree's folders
    if dst_folder == ENGINE_BACKENDS and src_folder not in ("app", ENGINE_BACKENDS):
        return "backends are reached from app/ only"
    if is_engine(src_folder) and not is_engine(dst_folder):
        return "the engine knows no game folder"
    if not is_engine(src_folder) and is_engine(dst_folder):
        return None  # the game may use every engine module but the backends
    if dst[0] > src[0]:
        return "%s is above %s in the layer order" % (describe(dst_folder), describe(src_folder))
    return None


def sources(root):
    for top in sorted(os.listdir(root)):
        path = os.path.join(root, top)
        if not os.path.isdir(path) or top in FREE or top in SKIPPED_DIRS or top.startswith("."):
            continue
        if top.startswith("build"):
            continue
        for dirpath, dirnames, filenames in os.walk(path):
            dirnames.sort()
            for name in sorted(filenames):
                if name.endswith(SOURCE_SUFFIXES):
                    full = os.path.join(dirpath, name)
                    yield os.path.relpath(full, root).replace(os.sep, "/")


def resolve(root, rel, target):
    """The repository path an include names: from the root, else beside the including file."""
    if "/" in target and not target.startswith("."):
        return target
    beside = os.path.normpath(os.path.join(os.path.dirname(rel), target)).replace(os.sep, "/")
    if os.path.exists(os.path.join(root, beside)):
        return beside
    return target


def find_cycle(edges):
    """One cycle in the unit graph as a list of units (first repeated at the end), or None."""
    graph = {}
    for (a, b) in edges:
        graph.setdefault(a, set()).add(b)
    state = {}
    stack = []

    def visit(node):
        state[node] = 1
        stack.append(node)
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == 1:
                return stack[stack.index(nxt):] + [nxt]
            if nxt not in state:
                found = visit(nxt)
                if found:
                    return found
        stack.pop()
        state[node] = 2
        return None

    for node in sorted(graph):
        if node not in state:
            found = visit(node)
            if found:
                return found
    return None


def check(root):
    """Every failure as a line "file:line: message", in file order, cycles last."""
    problems = []
    edges = {}  # (unit, unit) -> the first include line that makes it
    for rel in sources(root):
        src_folder = folder_of(rel)
        if rank_of(src_folder) is None:
            problems.append("%s:1: folder %s has no place in the layer order "
                            "(docs/ARCHITECTURE.md, tools/check_layers.py)" % (rel, src_folder))
            continue
        with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                target = resolve(root, rel, m.group(1))
                dst_folder = folder_of(target)
                why = check_include(src_folder, dst_folder)
                if why:
                    problems.append('%s:%d: includes "%s": %s' % (rel, number, m.group(1), why))
                    continue
                dst = rank_of(dst_folder)
                src_unit = rank_of(src_folder)[1]
                if dst and dst[1] != src_unit:
                    edges.setdefault((src_unit, dst[1]), "%s:%d" % (rel, number))
    cycle = find_cycle(edges)
    if cycle:
        where = ", ".join("%s -> %s at %s" % (a, b, edges[(a, b)])
                          for a, b in zip(cycle, cycle[1:]))
        first = edges[(cycle[0], cycle[1])]
        problems.append("%s: folder cycle %s (%s)" % (first, " -> ".join(cycle), where))
    return problems


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    root = os.path.abspath(root)
    problems = check(root)
    for p in problems:
        print(p)
    if problems:
        print("layer check: %d include line(s) break the layer order" % len(problems),
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
