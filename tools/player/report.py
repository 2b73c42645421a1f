#!/usr/bin/env python3
"""Turns a bridal-player summary.json into an HTML page with plots (matplotlib).

usage: report.py DIR [DIR...]   (each DIR holds a summary.json; writes DIR/index.html and
DIR/*.png). Needs python3-matplotlib (tools/install-deps.sh --report); the checks themselves
are in the JSON, so nothing else depends on this script.
"""
import html
import json
import os
import sys

try:
    import matplotlib

    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
except ImportError:  # the report is optional; say what is missing
    sys.exit("report.py: matplotlib is missing (apt-get install python3-matplotlib, then run "
             "this with the system's /usr/bin/python3)")


def hours(ts):
    return [t / 3600.0 for t in ts]


def save(fig, folder, name):
    path = os.path.join(folder, name)
    fig.tight_layout()
    fig.savefig(path, dpi=80)
    plt.close(fig)
    return name


def plots(j, folder):
    cols = j["samples_columns"]
    rows = j["samples"]
    col = {c: [r[i] for r in rows] for i, c in enumerate(cols)}
    t = hours(col["t"])
    out = []

    fig, ax = plt.subplots(figsize=(9, 3.6))
    ax.plot(t, col["cash"], label="cash", lw=1)
    ax.plot(t, col["capacity"], label="vault capacity", lw=1, ls="--")
    ax.set_yscale("symlog", linthresh=1000)
    ax.set_xlabel("game hours")
    ax.set_ylabel("cash")
    ax.legend(loc="upper left")
    ax.set_title("Cash and the vault's capacity")
    out.append(("Cash over time", save(fig, folder, "cash.png")))

    fig, ax = plt.subplots(figsize=(9, 3.6))
    share = j.get("reward_share_of_figure", 0)
    ax.plot(t, col["income_figure"], label="income per second (the game's figure)", lw=1)
    ax.plot(t, col["earned_rate"], label="paid by services per second", lw=1)
    if "credited_per_min" in col:
        ax.plot(t, [v / 60 for v in col["credited_per_min"]], lw=1, ls=":",
                label="credited per second (the wallet's last minute)")
    if share:
        ax.plot(t, [share * v for v in col["income_figure"]], lw=1, ls="--",
                label=f"what spin and time warps pay per second ({share:.2f} of the figure)")
    ax.set_yscale("symlog", linthresh=10)
    ax.set_xlabel("game hours")
    ax.set_ylabel("cash / s")
    ax.legend(loc="lower right", fontsize=8)
    ax.set_title("The two income flows")
    out.append(("Income per second", save(fig, folder, "income.png")))

    fig, ax = plt.subplots(figsize=(9, 3.2))
    # From the moments each level was reached (the samples can miss a short level 10).
    xs, ys = [0.0], [0]
    opened = {int(k): float(v) for k, v in j.get("shops_opened", {}).items()}
    for shop in sorted(opened):
        if shop > 1:
            xs.append(opened[shop] / 3600.0)
            ys.append(0)
        levels = j["star_levels"].get(str(shop), {})
        for lv, at in sorted(((int(k), float(v)) for k, v in levels.items())):
            xs.append(at / 3600.0)
            ys.append(lv)
    xs.append(max(t) if t else xs[-1])
    ys.append(ys[-1])
    ax.step(xs, ys, where="post", lw=1.2)
    for shop, at in opened.items():
        if at > 0:
            ax.axvline(at / 3600.0, color="grey", ls=":", lw=1)
            ax.text(at / 3600.0, 10.2, f" shop {shop}", fontsize=8, color="grey")
    ax.axhline(10, color="green", lw=0.6, ls="--")
    ax.set_ylim(0, 10.8)
    ax.set_xlabel("game hours")
    ax.set_ylabel("star level of the current shop")
    ax.set_title("Star level over time")
    out.append(("Star level over time", save(fig, folder, "stars.png")))

    buys = j["purchases"]
    pc = {c: i for i, c in enumerate(j["purchases_columns"])}
    times = [b[pc["t"]] for b in buys]
    if len(times) > 1:
        gaps = [b - a for a, b in zip(times, times[1:])]
        fig, ax = plt.subplots(figsize=(9, 3.2))
        ax.scatter(hours(times[1:]), gaps, s=4)
        ax.axhline(60, color="red", lw=0.8, ls="--", label="60 s")
        ax.set_yscale("log")
        ax.set_xlabel("game hours")
        ax.set_ylabel("seconds since the last purchase")
        ax.legend(loc="upper left")
        ax.set_title("Time between purchases")
        out.append(("Time between purchases", save(fig, folder, "gaps.png")))

        kinds = ["buy", "build", "rankup", "research", "nextshop"]
        names = {"buy": "line levels (summed per second)"}
        fig, ax = plt.subplots(figsize=(9, 3.2))
        for k, kind in enumerate(kinds):
            sel = [b for b in buys if b[pc["kind"]] == kind]
            if sel:
                ax.scatter(hours([b[pc["t"]] for b in sel]), [b[pc["cost"]] + 1 for b in sel],
                           s=5, label=names.get(kind, kind))
        ax.set_yscale("log")
        ax.set_xlabel("game hours")
        ax.set_ylabel("price")
        ax.legend(loc="upper left", fontsize=8)
        ax.set_title("What was bought when")
        out.append(("What was bought when", save(fig, folder, "purchases.png")))

    fig, ax = plt.subplots(figsize=(9, 2.4))
    for s in j["idle_stretches"]:
        ax.axvspan(s["start"] / 3600.0, s["end"] / 3600.0, color="orange", alpha=0.6, lw=0)
    for s in j["soft_locks"]:
        ax.axvspan(s["start"] / 3600.0, s["end"] / 3600.0, color="red", alpha=0.8, lw=0)
    ax.set_xlim(0, max(t) if t else 1)
    ax.set_yticks([])
    ax.set_xlabel("game hours")
    ax.set_title("Nothing affordable for a minute or more (orange), soft-locks (red)")
    out.append(("Idle stretches and soft-locks", save(fig, folder, "idle.png")))
    return out


def page(j, images):
    o = j["options"]
    e = html.escape
    rows = "".join(
        f"<tr class='{c['status'].replace('/', '')}'><td>{e(c['status'].upper())}</td>"
        f"<td>{e(c['name'])}</td><td>{e(c['detail'])}</td></tr>"
        for c in j["checks"]
    )
    flows = "".join(
        f"<tr><td>{f['hour']:.0f}</td><td>{f['shop']}</td><td>{f['paid_per_second']:.1f}</td>"
        f"<td>{f['figure_per_second']:.1f}</td><td>{f['figure_over_paid']:.2f}</td></tr>"
        for f in j["income_flows_hourly"]
    )
    off = "".join(
        f"<tr><td>{w['start_hour']:.0f}</td><td>{w['shop']}</td><td>{w['offline_3h']:.0f}</td>"
        f"<td>{w['active_3h']:.0f}</td><td>{100 * w['ratio']:.0f} %</td></tr>"
        for w in j["offline_windows"]
    )
    imgs = "".join(f"<h2>{e(title)}</h2><img src='{e(src)}' alt='{e(title)}'>" for title, src in images)
    sp = j["speed"]
    stars = j["star_levels"].get("1", {})
    star_line = ", ".join(f"{lv}: {float(t) / 3600:.2f} h" for lv, t in sorted(stars.items(), key=lambda x: int(x[0])))
    return f"""<!doctype html><meta charset="utf-8"><title>Pacing report</title>
<style>body{{font-family:sans-serif;max-width:960px;margin:2em auto;color:#222}}
table{{border-collapse:collapse;margin:.5em 0}}td,th{{border:1px solid #ccc;padding:2px 8px}}
tr.pass td:first-child{{background:#c8f0c8}}tr.fail td:first-child{{background:#f4c0c0}}
tr.na td:first-child{{background:#eee}}img{{max-width:100%}}</style>
<h1>Pacing report: {e(o['strategy'])}, {o['hours']:g} h</h1>
<p>Seed {o['seed']}, step {o['step']:g} s, diamonds {e(o['diamonds'])}.
{sp['game_seconds'] / 3600:.1f} game hours in {sp['real_seconds']:.1f} s
({sp['times_real_time']:.0f}x real time). {j['actions']} actions, {j['taps']} photos by tap.</p>
<h2>Checks</h2><table>{rows}</table>
<p>Shop 1 star levels reached: {e(star_line) or 'none'}.</p>
{imgs}
<h2>Income flows by hour</h2>
<p>What the services paid against the game's income-per-second figure. The spin and time
warps pay {j.get('reward_share_of_figure', 1):.2f} of that figure per second, offline earnings
{j.get('offline_share_of_figure', 1):.2f} of it.</p>
<table><tr><th>hour</th><th>shop</th><th>paid / s</th><th>figure / s</th><th>figure / paid</th></tr>{flows}</table>
<h2>Offline earnings against active play</h2>
<p>A 3-hour absence from each whole hour (offline cap {j['offline_cap_seconds']:.0f} s)
against what active play earned in those 3 hours. Through the game after the run:
{j['offline_through_game']['offered']:.0f} offered for 3 h away.</p>
<table><tr><th>from hour</th><th>shop</th><th>offline</th><th>active</th><th>ratio</th></tr>{off}</table>
"""


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__)
    for folder in argv[1:]:
        with open(os.path.join(folder, "summary.json"), encoding="utf-8") as f:
            j = json.load(f)
        images = plots(j, folder)
        with open(os.path.join(folder, "index.html"), "w", encoding="utf-8") as f:
            f.write(page(j, images))
        print(os.path.join(folder, "index.html"))


if __name__ == "__main__":
    main(sys.argv)
