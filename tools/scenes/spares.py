"""Spare copies for a scene's pool (the SpareCopies component): made at load and kept out of the
scene, taken only when a pool's queue runs empty in play, so that a fight makes no copy
mid-play.

Every template of the pooled folders that a scene names, closed over what those templates name
in turn (a unit's wreck, a wreck's explosion), gets its folder's count. The player's planes,
structures and scenery are followed for what they name but get none (FOLLOWED), and a template
the scene's buffering already holds at `enough` copies or more gets none either."""

import json
import os

import units

COUNTS = {"Effects": 4, "UI": 3, "Projectiles": 6, "Units": 2, "Props": 2, "World": 10}
MORE = {"Tracer": 12, "Spark": 8,  # every shot that hits or misses leaves one
        "MarkEnemy": 6}  # one over every enemy on the screen's edge
# Followed for what their templates name, but given no spares: placed, not pooled (structures,
# scenery), or one at a time (the player's planes).
FOLLOWED = ("Planes", "Structures", "Scenery")


def commented_json(path):
    with open(path) as f:
        return json.loads("".join(line for line in f if not line.lstrip().startswith("//")))


def refs_in(data, folder):
    """Every "res:templates/<folder>/<name>" named anywhere in a template, by name."""
    found = set()

    def walk(v):
        if isinstance(v, dict):
            for x in v.values():
                walk(x)
        elif isinstance(v, list):
            for x in v:
                walk(x)
        elif isinstance(v, str) and v.startswith(f"res:templates/{folder}/"):
            found.add(v[len(f"res:templates/{folder}/"):].split(":")[0])
    walk(data)
    return found


def named_in(data, folder):
    """The templates of `folder` a scene or template names: by reference ("res:templates/...")
    or as the template of an instance placed in it ("templates/...")."""
    found = refs_in(data, folder)

    def walk(v):
        if isinstance(v, dict):
            t = v.get("template")
            if isinstance(t, str) and t.startswith(f"templates/{folder}/"):
                found.add(t[len(f"templates/{folder}/"):])
            for x in v.values():
                walk(x)
        elif isinstance(v, list):
            for x in v:
                walk(x)
    walk(data)
    return found


def groups(roots, buffered, enough):
    """[(count, [template refs])], largest count first, for the scene data in `roots`;
    `buffered` maps a template's name to the copies its buffering makes."""
    found = {}
    todo = list(roots)
    while todo:
        here = todo.pop()
        for folder in (*COUNTS, *FOLLOWED):
            for name in sorted(named_in(here, folder)):
                if name in found:
                    continue
                found[name] = folder
                todo.append(commented_json(
                    os.path.join(units.RES, "templates", folder, name + ".json")))
    by_count = {}
    for name, folder in found.items():
        if folder in FOLLOWED or buffered.get(name, 0) >= enough:
            continue
        by_count.setdefault(MORE.get(name, COUNTS[folder]), []).append(
            f"res:templates/{folder}/{name}")
    return [(count, sorted(refs)) for count, refs in sorted(by_count.items(), reverse=True)]


def add_to(holder, roots, enough):
    """Adds the spares to `holder`, the scene's buffering object (an object of their own would
    be one more in the scene's hierarchy), counting what its BufferingElements make."""
    buffered = {}
    for c in holder["components"]:
        if c["type"] == "BufferingElements":
            for e in c["elements"]:
                name = e.split("/")[-1].split(":")[0]
                buffered[name] = buffered.get(name, 0) + c["count"]
    holder["components"] += [{"type": "SpareCopies", "count": count, "elements": refs}
                             for count, refs in groups(roots, buffered, enough)]
