#!/usr/bin/env python3
"""Tables of the pacing checks over seeds and strategies, and the two diamond bounds that
compare runs, from bridal-player summaries.

usage: pacing_table.py ROOT   (ROOT/<name>/seed<N>/summary.json for the names greedy, idle,
casual, spend (greedy spending every diamond) and rich (greedy starting with 14,000 diamonds));
prints Markdown. Exit code 1 when a check fails or holds without its 10 % margin.
"""
import json
import os
import sys

NAMES = ["greedy", "idle", "casual"]
MARGIN = 0.1


def load(root, name):
    runs = {}
    folder = os.path.join(root, name)
    if not os.path.isdir(folder):
        return runs
    for d in sorted(os.listdir(folder)):
        path = os.path.join(folder, d, "summary.json")
        if d.startswith("seed") and os.path.exists(path):
            with open(path) as f:
                runs[int(d[4:])] = json.load(f)
    return runs


def cell(c):
    if c["status"] == "n/a":
        return "n/a"
    if c["status"] == "fail":
        return "**fail**"
    return "pass" if c["margin"] else "*tight*"


def checks_table(name, runs):
    seeds = sorted(runs)
    ids, names = [], {}
    for s in seeds:
        for c in runs[s]["checks"]:
            if c["id"] not in names:
                ids.append(c["id"])
                names[c["id"]] = c["name"]
    lines = [f"### {name}", "", "| Check | " + " | ".join(f"seed {s}" for s in seeds) + " |",
             "|---|" + "---|" * len(seeds)]
    bad = False
    details = []
    for i in ids:
        row = []
        for s in seeds:
            c = next((c for c in runs[s]["checks"] if c["id"] == i), None)
            row.append(cell(c) if c else "")
            if c and (c["status"] == "fail" or not c["margin"]):
                bad = True
        lines.append(f"| {names[i]} | " + " | ".join(row) + " |")
    s1 = runs[seeds[0]]
    details.append("")
    details.append(f"Seed {seeds[0]} in detail:")
    details.append("")
    for c in s1["checks"]:
        details.append(f"* {c['name']}: {c['status']}, {c['detail']}")
    return lines + details + [""], bad


def opened(j):
    return {int(k): v for k, v in j["shops_opened"].items()}


def bound_a(greedy, spend):
    lines = ["### (a) every diamond earned in 48 h of greedy play, spent: each shop at most "
             "40 % sooner", "", "| Seed | shop 2 | shop 3 | shop 4 | shop 5 | worst |",
             "|---|---|---|---|---|---|"]
    bad = False
    for s in sorted(set(greedy) & set(spend)):
        g, d = opened(greedy[s]), opened(spend[s])
        cells, worst = [], 0.0
        for shop in (2, 3, 4, 5):
            if shop in g and shop in d and g[shop] > 0:
                sooner = 1.0 - d[shop] / g[shop]
                worst = max(worst, sooner)
                cells.append(f"{d[shop] / 3600:.1f} h vs {g[shop] / 3600:.1f} h ({sooner * 100:.0f} %)")
            elif shop in d:
                cells.append(f"{d[shop] / 3600:.1f} h (never without)")
                worst = 1.0
            else:
                cells.append("-")
        verdict = "pass" if worst <= 0.4 * (1 - MARGIN) else "*tight*" if worst <= 0.4 else "**fail**"
        bad |= verdict != "pass"
        lines.append(f"| {s} | " + " | ".join(cells) + f" | {worst * 100:.0f} % {verdict} |")
    return lines + [""], bad


def bound_b(rich):
    lines = ["### (b) starting with 14,000 diamonds: shop 5 star level 10 after 8 h of play at "
             "the soonest", "", "| Seed | shop 5 opened | shop 5 star level 10 | verdict |",
             "|---|---|---|---|"]
    bad = False
    for s in sorted(rich):
        j = rich[s]
        at = j["star_levels"].get("5", {}).get("10")
        five = opened(j).get(5)
        hours = j["options"]["hours"]
        if at is None:
            value, verdict = f"not within {hours:g} h", "pass" if hours >= 8 * (1 + MARGIN) else "n/a"
        else:
            value = f"{at / 3600:.2f} h"
            verdict = "pass" if at >= 8 * 3600 * (1 + MARGIN) else "*tight*" if at >= 8 * 3600 else "**fail**"
        bad |= verdict not in ("pass",)
        five_text = f"{five / 3600:.2f} h" if five else f"not within {hours:g} h"
        lines.append(f"| {s} | {five_text} | {value} | {verdict} |")
    return lines + [""], bad


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__)
    root = argv[1]
    out, bad = [], False
    for name in NAMES:
        runs = load(root, name)
        if runs:
            lines, b = checks_table(name, runs)
            out += lines
            bad |= b
    greedy, spend, rich = load(root, "greedy"), load(root, "spend"), load(root, "rich")
    if greedy and spend:
        lines, b = bound_a(greedy, spend)
        out += lines
        bad |= b
    if rich:
        lines, b = bound_b(rich)
        out += lines
        bad |= b
    print("\n".join(out))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
