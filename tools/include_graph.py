#!/usr/bin/env python3
"""The include graph of game/ and engine/, held against the layer order.

usage: include_graph.py [ROOT]   (ROOT: the checkout, default the current folder)

A unit is a header with its source (Foo.h + Foo.cpp). Fails (exit 1) and names what it found
when a file of engine/ includes game/, when an include in game/ runs from a lower folder to a
higher one, or when units of game/economy or game/research include each other in a circle.
"""
import os
import re
import sys

# core <- refdata <- services <- economy <- rewards/research <- missions <- world <- ui <- boot
LAYER = {"core": 0, "refdata": 1, "services": 2, "economy": 3, "rewards": 4, "research": 4,
         "missions": 5, "world": 6, "ui": 7, "boot": 8}
NO_CIRCLES = ("economy", "research")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def sources(root, top):
    for folder, _, files in os.walk(os.path.join(root, top)):
        for name in sorted(files):
            if name.endswith((".h", ".cpp")):
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8") as f:
                    yield os.path.relpath(path, root), INCLUDE.findall(f.read())


def circles(edges):
    """Strongly connected sets of more than one unit (Tarjan, without recursion)."""
    index, low, on, stack, found, counter = {}, {}, set(), [], [], 0
    for start in sorted(edges):
        if start in index:
            continue
        work = [(start, iter(sorted(edges.get(start, ()))))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on.add(start)
        while work:
            v, it = work[-1]
            w = next(it, None)
            if w is not None:
                if w not in index:
                    index[w] = low[w] = counter
                    counter += 1
                    stack.append(w)
                    on.add(w)
                    work.append((w, iter(sorted(edges.get(w, ())))))
                elif w in on:
                    low[v] = min(low[v], index[w])
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[v])
            if low[v] == index[v]:
                group = []
                while True:
                    w = stack.pop()
                    on.discard(w)
                    group.append(w)
                    if w == v:
                        break
                if len(group) > 1:
                    found.append(sorted(group))
    return found


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "."
    faults = []
    for path, includes in sources(root, "engine"):
        faults += [f"{path} includes {i} (engine/ never includes game/)" for i in includes
                   if i.split("/")[0] in LAYER or i.startswith("game/")]
    edges = {}
    for path, includes in sources(root, "game"):
        unit = os.path.splitext(os.path.relpath(path, "game"))[0]
        folder = unit.split("/")[0]
        for inc in includes:
            if not os.path.exists(os.path.join(root, "game", inc)):
                continue
            target = os.path.splitext(inc)[0]
            to = target.split("/")[0]
            if folder in LAYER and to in LAYER and LAYER[to] > LAYER[folder]:
                faults.append(f"{path} includes {inc}: {folder}/ is below {to}/")
            if target != unit and folder == to and folder in NO_CIRCLES:
                edges.setdefault(unit, set()).add(target)
    for group in circles(edges):
        faults.append("these include each other in a circle: " + ", ".join(group))
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
