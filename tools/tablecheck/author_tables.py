#!/usr/bin/env python3
"""Authoring model of the balance tables.

Writes the sixteen tables of assets/refdata/ from the rules in docs/balance.md and runs a coarse
pacing model of shop 1 (a greedy player, one builder, one research slot, no diamonds) that
prints the milestones the tables are balanced against. The tables are the shipped data; this
script is how their numbers were made and how to remake them after changing a rule.

    python3 tools/tablecheck/author_tables.py            # write tables, print the pacing
    python3 tools/tablecheck/author_tables.py --check    # pacing only, write nothing
"""
import math
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "refdata")

CAPACITY = [10000, 10000, 55000, 100000, 500000, 850000, 2000000, 5000000, 10000000, 20000000, 50000000]
STARS = [3, 6, 9, 12, 18, 24, 30, 35, 38, 45]


def nice(x):
    """Round a price to two significant figures (three above 1000), never below 1."""
    if x <= 0:
        return 0
    digits = 2 if x < 1000 else 3
    p = 10 ** max(0, int(math.floor(math.log10(x))) - digits + 1)
    return int(round(x / p) * p)


# ---------------------------------------------------------------- upgrade lines
# Cumulative level caps per area rank (the MaxLv column) and the price rule of each line:
# price = P(area) * weight * growth^L * jump^(rank-1), L the cumulative level being bought.
PROFIT = dict(caps=[10, 20, 35, 50, 70], w=1.0, g=1.06)
SPEED = dict(caps=[5, 10, 20, 30, 40], w=1.4, g=1.09)
LINES = {
    "reception": ("ReceptionType", [
        ("AddProfit", "Profit", "reception_profit", "Receptionists earn {0} more per couple", PROFIT, 0),
        ("Speed", "Check-in Speed", "reception_speed", "Receptionists check couples in {0} faster", SPEED, 0),
        ("Advertising", "Advertising", "reception_ad", "Couples arrive {0} more often",
         dict(caps=[5, 12, 24, 36, 50], w=1.6, g=1.09), 0),
        ("Hire", "Receptionists", "reception_hire", "Hire another receptionist",
         dict(caps=[1, 2, 3, 3, 3], w=12, g=5.0), 0),
    ]),
    "dress": ("DressType", [
        ("AddProfit", "Profit", "dress_profit", "Each outfit change earns {0} more", PROFIT, 0),
        ("Speed", "Fitting Speed", "dress_speed", "Couples change clothes {0} faster", SPEED, 0),
        ("AddDress", "New Outfit", "dress_add", "Put another outfit on show",
         dict(caps=[2, 4, 6, 8, 9], w=4, g=1.7, free_first=True), 0),
    ]),
    "floor": ("FloorType", [
        ("AddProfit", "Profit", "floor_profit", "Each photo earns {0} more", PROFIT, 0),
        ("Speed", "Camera Speed", "floor_speed", "The camera shoots {0} faster", SPEED, 0),
        ("AddEquipment", "Equipment", "floor_equip", "Add a piece of studio equipment",
         dict(caps=[1, 2, 3, 4, 5], w=5, g=2.2), 0),
    ]),
    "makeuproom": ("MakeUpRoomType", [
        ("AddProfit", "Profit", "makeup_profit", "Each make-up earns {0} more", PROFIT, 0),
        ("Speed", "Make-up Speed", "makeup_speed", "Artists work {0} faster", SPEED, 0),
        ("AddEquipment", "Furniture", "makeup_equip", "Add a piece of furniture",
         dict(caps=[1, 2, 3, 4, 5], w=4, g=2.2), 0),
        ("AddDressingTable", "Dressing Table", "makeup_table", "Open another dressing table",
         dict(caps=[1, 2, 3, 4, 4], w=2, g=3.5), 0),
    ]),
    "restroom": ("RestRoomType", [
        ("Hire", "Photographers", "lounge_hire", "Hire a photographer who takes photos for you",
         dict(caps=[1, 2, 3, 4, 4], w=2, g=3.5), 0),
        ("Speed", "Rest Speed", "lounge_speed", "Staff rest {0} faster", SPEED, 0),
        ("AddEquipment", "Comfort", "lounge_equip", "Make the lounge more comfortable",
         dict(caps=[1, 2, 3, 4, 5], w=5, g=2.2), 0),
    ]),
    "diningroom": ("DiningRoomType", [
        ("AddProfit", "Profit", "dining_profit", "Each meal earns {0} more", PROFIT, 0),
        ("Speed", "Service Speed", "dining_speed", "Meals are served {0} faster", SPEED, 0),
        ("Dessert", "Dessert", "dining_dessert", "Couples leave a tip {0} of the time",
         dict(caps=[5, 10, 20, 30, 45], w=1.5, g=1.08), 0),
        ("AddEquipment", "Tables", "dining_table", "Set up two more tables",
         dict(caps=[1, 2, 3, 4, 4], w=3, g=3.0), 0),
    ]),
}
JUMP = 1.35  # extra price factor per area rank on top of the per-level growth

# ---------------------------------------------------------------- areas
# key, title, AreaType, line table, P (price scale), unlock cost, unlock time (s),
# countdown scale, icon. Rank-up prices follow the lines: RANK_K times what the lines of the
# current rank cost together; rank-up times are BASE_TIME per rank times the area's scale.
RANK_K = 1.0
BASE_TIME = [40, 60, 540, 1080]
AREAS = [
    (100, "Reception", "Reception", "reception", 30, 0, 0, 1.0, "reception"),
    (101, "Wedding Dress Room", "Wedding", "dress", 28, 0, 0, 0.9, "dress"),
    (102, "Suit Room", "BusinessSuit", "dress", 28, 0, 0, 0.9, "dress"),
    (103, "Photo Studio I", "PhotoStudio", "floor", 25, 500, 35, 0.8, "photostudio_0"),
    (104, "Photo Studio II", "PhotoStudio", "floor", 45, 1000, 60, 0.9, "photostudio_1"),
    (105, "Photo Studio III", "PhotoStudio", "floor", 90, 12000, 150, 1.0, "photostudio_2"),
    (106, "Photo Studio IV", "PhotoStudio", "floor", 160, 30000, 300, 1.0, "photostudio_3"),
    (107, "Outdoor Studio I", "OutdoorPhotoStudio", "floor", 260, 50000, 450, 1.1, "photostudio_4"),
    (108, "Outdoor Studio II", "OutdoorPhotoStudio", "floor", 360, 90000, 600, 1.1, "photostudio_5"),
    (109, "Outdoor Studio III", "OutdoorPhotoStudio", "floor", 500, 400000, 900, 1.2, "photostudio_6"),
    (110, "Outdoor Studio IV", "OutdoorPhotoStudio", "floor", 650, 700000, 1200, 1.2, "photostudio_7"),
    (111, "Outdoor Studio V", "OutdoorPhotoStudio", "floor", 850, 1500000, 1800, 1.3, "photostudio_8"),
    (112, "Outdoor Studio VI", "OutdoorPhotoStudio", "floor", 1100, 2500000, 2400, 1.4, "photostudio_9"),
    (113, "Makeup Room", "MakeUpRoom", "makeuproom", 40, 1500, 35, 0.9, "powderRoom"),
    (114, "Staff Lounge", "RestRoom", "restroom", 55, 600, 60, 0.9, "restRoom"),
    (115, "Dining Room", "DiningRoom", "diningroom", 130, 30000, 300, 1.1, "diningRoom"),
]
VAULT = (116, "Vault", "Vault", 8000, 60,
         [8000, 45000, 85000, 420000, 720000, 1700000, 4200000, 8500000, 17000000],
         [45, 90, 180, 300, 480, 720, 900, 1200, 1500], "officeRoom")


def nice_time(t):
    """Round a countdown to 5 s below 2 min, to 30 s below 20 min, else to whole minutes."""
    step = 5 if t < 120 else 30 if t < 1200 else 60
    # 35 s at least: the pacing check wants 10 % to spare over its 30 s floor.
    return int(max(35, round(t / step) * step))


def line_prices(table, P):
    """Per line type value: list of price groups, one per rank, one price per level of the step."""
    out = {}
    for t, (name, _t, _i, _d, rule, _dl) in enumerate(LINES[table][1]):
        groups = []
        prev = 0
        for r, cap in enumerate(rule["caps"]):
            g = []
            for L in range(prev, cap):
                if rule.get("free_first") and L == 0:
                    g.append(0)
                    continue
                g.append(nice(P * rule["w"] * rule["g"] ** L * JUMP ** r))
            groups.append(g)
            prev = cap
        out[t] = groups
    return out


def rank_costs(prices):
    """Price of each rank rise (1->2 ... 4->5): RANK_K times the lines of the rank left."""
    return [nice(RANK_K * sum(sum(groups[r]) for groups in prices.values())) for r in range(4)]


def step_rewards(prices, ranks):
    """Three rank-progress steps per rank: cash at 1/3 and 2/3 of the lines, diamonds when full.
    The cash is a share of what the rank's lines cost, so it always helps and never tops up
    more than the vault can hold."""
    out = []
    for r in range(ranks):
        total = sum(sum(groups[r]) for groups in prices.values() if r < len(groups)) if prices else 0
        c0 = nice(max(50, total * 0.04))
        c1 = nice(max(100, total * 0.08))
        out.append((c0, c1, 1 if r < 2 else 2 if r < 4 else 3))
    return out


# ---------------------------------------------------------------- research
# One tree per area group. Rows: (Index, AreaType, ResearchType, Step, UIPos, time s, cost,
# prerequisites, reward). The first row of a group names the group's card.
GROUP_TITLES = {
    "Reception": ("Reception", "Improve the reception: higher ranks, cheaper and more profitable upgrades"),
    "Dress": ("Dress Rooms", "Improve the wedding dress room and the suit room"),
    "PhotoStudio": ("Photo Studio", "Build new photo studios and make every photo earn more"),
    "MakeUpRoom": ("Makeup Room", "Improve the makeup room"),
    "RestRoom": ("Staff Lounge", "Improve the staff lounge"),
    "DiningRoom": ("Dining Room", "Improve the dining room"),
    "OutdoorPhotoStudio": ("Outdoor Studio", "Build new outdoor studios and improve them"),
    "Vault": ("Vault", "Enlarge the vault to hold more cash"),
}
# Rows: (Index, AreaType, ResearchType, Step, UIPos, tier, prerequisites, Reward). The tier
# sets price and time: the price is a share of what the group's area spends on its lines at
# that rank, the time RESEARCH_TIME[tier]. Vault rows are priced from the vault rise they open.
RESEARCH_TIME = {1: 60, 2: 60, 3: 420, 4: 780, 5: 1200}
RESEARCH_COST_AREA = {"Reception": 100, "Dress": 101, "PhotoStudio": 104, "MakeUpRoom": 113,
                      "RestRoom": 114, "DiningRoom": 115, "OutdoorPhotoStudio": 108}
RSPEC = [
    (101, "Reception", "UpRank", 1, 1, 2, [], 3),
    (102, "Reception", "UpProfit", 2, 0, 2, [101], 0.25),
    (103, "Reception", "Discount", 2, 2, 3, [101], 0.1),
    (104, "Reception", "UpRank", 3, 1, 3, [101], 4),
    (105, "Reception", "UpProfit", 4, 0, 4, [102, 104], 0.5),
    (106, "Reception", "UpRank", 5, 1, 4, [104], 5),
    (201, "Wedding", "UpRank", 1, 0, 2, [], 3),
    (202, "BusinessSuit", "UpRank", 1, 2, 2, [], 3),
    (203, "Dress", "UpProfit", 2, 1, 2, [201, 202], 0.25),
    (204, "Wedding", "UpRank", 3, 0, 3, [201], 4),
    (205, "BusinessSuit", "UpRank", 3, 2, 3, [202], 4),
    (206, "Dress", "Discount", 4, 1, 3, [203], 0.1),
    (207, "Wedding", "UpRank", 5, 0, 4, [204], 5),
    (208, "BusinessSuit", "UpRank", 5, 2, 4, [205], 5),
    (209, "Dress", "UpProfit", 6, 1, 5, [206], 0.5),
    (301, "PhotoStudio", "NewBuild", 1, 1, 1, [], 1),
    (302, "PhotoStudio", "UpRank", 2, 0, 2, [301], 3),
    (303, "PhotoStudio", "NewBuild", 2, 2, 1, [301], 3),
    (304, "PhotoStudio", "UpProfit", 3, 2, 2, [303], 0.25),
    (305, "PhotoStudio", "UpRank", 4, 0, 3, [302], 4),
    (306, "PhotoStudio", "Discount", 4, 1, 3, [302], 0.1),
    (307, "PhotoStudio", "UpProfit", 5, 2, 4, [304], 0.5),
    (308, "PhotoStudio", "UpRank", 6, 0, 4, [305], 5),
    (309, "PhotoStudio", "UpProfit", 7, 1, 5, [307, 308], 1.0),
    (401, "MakeUpRoom", "UpRank", 1, 1, 2, [], 3),
    (402, "MakeUpRoom", "UpProfit", 2, 0, 2, [401], 0.25),
    (403, "MakeUpRoom", "UpRank", 3, 1, 3, [401], 4),
    (404, "MakeUpRoom", "Discount", 4, 2, 3, [403], 0.1),
    (405, "MakeUpRoom", "UpRank", 5, 1, 4, [403], 5),
    (406, "MakeUpRoom", "UpProfit", 6, 0, 5, [402, 405], 0.5),
    (501, "RestRoom", "UpRank", 1, 1, 2, [], 3),
    (502, "RestRoom", "Discount", 2, 0, 3, [501], 0.1),
    (503, "RestRoom", "UpRank", 3, 1, 3, [501], 4),
    (504, "RestRoom", "UpRank", 5, 1, 4, [503], 5),
    (601, "DiningRoom", "UpRank", 1, 1, 2, [], 3),
    (602, "DiningRoom", "UpProfit", 2, 0, 2, [601], 0.25),
    (603, "DiningRoom", "UpRank", 3, 1, 3, [601], 4),
    (604, "DiningRoom", "Discount", 4, 2, 3, [603], 0.1),
    (605, "DiningRoom", "UpRank", 5, 1, 4, [603], 5),
    (606, "DiningRoom", "UpProfit", 6, 0, 5, [602, 605], 0.5),
    (701, "OutdoorPhotoStudio", "NewBuild", 1, 1, 2, [], 2),
    (702, "OutdoorPhotoStudio", "UpRank", 2, 0, 2, [701], 3),
    (703, "OutdoorPhotoStudio", "NewBuild", 3, 2, 3, [701], 4),
    (704, "OutdoorPhotoStudio", "UpRank", 4, 0, 3, [702], 4),
    (705, "OutdoorPhotoStudio", "Discount", 4, 1, 3, [702], 0.1),
    (706, "OutdoorPhotoStudio", "UpRank", 6, 0, 4, [704], 5),
] + [(800 + k, "Vault", "UpRank", k, 1, 0, [800 + k - 1] if k > 1 else [], 2 + k) for k in range(1, 9)]


def research_rows():
    """(Index, AreaType, type, Step, UIPos, time, cost, prerequisites, reward) of every row."""
    areas = {a[0]: a for a in AREAS}
    rows = []
    for idx, atype, rtype, step, pos, tier, cond, reward in RSPEC:
        group = GROUP_OF.get(atype, atype)
        if group == "Vault":
            rank_from = int(reward) - 1  # the rise this research opens
            cost = nice(0.6 * VAULT[5][rank_from - 1])
            time = [60, 120, 240, 420, 600, 780, 900, 1080][int(reward) - 3]
        elif rtype == "NewBuild":
            unlock = {(301): 104, 303: 105, 701: 109, 703: 111}[idx]
            cost = nice(0.6 * areas[unlock][5])
            time = {301: 60, 303: 150, 701: 600, 703: 900}[idx]
        else:
            a = areas[RESEARCH_COST_AREA[group]]
            total = sum(sum(g[tier - 1]) for g in line_prices(a[3], a[4]).values())
            cost = nice((0.8 if rtype == "UpRank" else 1.2) * total * (0.5 if tier <= 2 else 1.5))
            time = RESEARCH_TIME[tier]
        rows.append((idx, atype, rtype, step, pos, time, cost, cond, reward))
    return rows


GROUP_OF = {"Wedding": "Dress", "BusinessSuit": "Dress"}
RESEARCH = research_rows()


def research_reward_text(rtype):
    return {
        "UpRank": "{0} can be ranked up to rank {1}",
        "NewBuild": "Allows building a new studio",
        "Discount": "{0} upgrades cost {1} less",
        "UpProfit": "{0} earns {1} more",
    }[rtype]


# ---------------------------------------------------------------- pacing model
class Area:
    def __init__(self, spec, floor_index=None):
        (self.key, self.title, self.atype, self.table, self.P, self.unlock_cost, self.unlock_time,
         self.time_scale, self.icon) = spec
        self.floor = floor_index
        self.rank = 0
        self.prices = line_prices(self.table, self.P)
        self.rank_costs = rank_costs(self.prices)
        self.rank_times = [nice_time(b * self.time_scale) for b in BASE_TIME]
        self.rules = [rule for (_n, _t, _i, _d, rule, _dl) in LINES[self.table][1]]
        self.levels = [dl for (_n, _t, _i, _d, _r, dl) in LINES[self.table][1]]
        self.steps_paid = set()
        self.rewards = step_rewards(self.prices, 5)

    def cap(self, t, rank=None):
        rank = self.rank if rank is None else rank
        caps = self.rules[t]["caps"]
        if rank <= 0:
            return 0
        return caps[min(rank, len(caps)) - 1]

    def prestart(self, t):
        caps = self.rules[t]["caps"]
        i = min(self.rank, len(caps)) - 1
        return caps[i - 1] if i >= 1 else 0

    def progress(self):
        s = tot = 0
        for t in range(len(self.levels)):
            span = self.cap(t) - self.prestart(t)
            if span > 0:
                s += self.levels[t] - self.prestart(t)
                tot += span
        return 1.0 if tot <= 0 else s / tot

    def line_cost(self, t):
        r = self.rank - 1
        i = self.levels[t] - self.prestart(t)
        return self.prices[t][r][i]


def lv(area, name):
    names = [n for (n, *_rest) in LINES[area.table][1]]
    return area.levels[names.index(name)] if area.rank > 0 else 0


def simulate(hours=16, verbose=True):
    areas = [Area(a) for a in AREAS]
    floors = [a for a in areas if a.table == "floor"]
    for i, f in enumerate(floors):
        f.floor = i
    by = {a.key: a for a in areas}
    rec, wed, suit, mk, lounge, dine = by[100], by[101], by[102], by[113], by[114], by[115]
    rec.rank = wed.rank = suit.rank = floors[0].rank = 1
    wed.levels[2] = suit.levels[2] = 1  # the first outfit is given
    vault_rank = 1
    cash, diamonds, stars = 800.0, 5, 0
    done = set()
    research = {r[0]: r for r in RESEARCH}
    builder = None  # (end, area, kind)
    lab = None  # (end, index)
    t = 0
    log = []
    buys = []
    star_times = {}
    builder_busy = 0
    max_wait = 0.0
    wait_run = 0
    lab_busy = 0

    def best(group_types, rtype):
        v = 0
        for idx in done:
            r = research[idx]
            if GROUP_OF.get(r[1], r[1]) in group_types and r[2] == rtype:
                v = max(v, r[8])
        return v

    def rank_limit(area):
        atype = area.atype
        last = None
        for r in sorted(RESEARCH, key=lambda r: (r[3], r[0])):
            if r[1] == atype and r[2] == "UpRank" and r[0] in done:
                last = r
        return int(last[8]) if last else 2

    def can_build_floor(f):
        group = "PhotoStudio" if f.floor < 4 else "OutdoorPhotoStudio"
        last = None
        for r in sorted(RESEARCH, key=lambda r: (r[3], r[0])):
            if r[1] == group and r[2] == "NewBuild" and r[0] in done:
                last = r
        lim = int(last[8]) if last else 0
        return f.floor <= (lim if f.floor < 4 else lim + 5)

    def income():
        up_r = best(["Reception"], "UpProfit")
        up_d = best(["Dress"], "UpProfit")
        up_f = best(["PhotoStudio"], "UpProfit")
        up_m = best(["MakeUpRoom"], "UpProfit")
        up_n = best(["DiningRoom"], "UpProfit")
        R = 100 * (1 + 0.05 * lv(rec, "AddProfit")) * (1 + up_r)
        W = 150 * (1 + 0.05 * lv(wed, "AddProfit")) * (1 + up_d)
        S = 150 * (1 + 0.05 * lv(suit, "AddProfit")) * (1 + up_d)
        spawn = 0.1 * (1 + 0.02 * lv(rec, "Advertising"))
        waiters = lv(rec, "Hire") + 1
        rec_cap = waiters / (5 / (1 + 0.01 * lv(rec, "Speed")) + 2)
        dspeed = (lv(wed, "Speed") + lv(suit, "Speed")) / 2
        t_dress = 2 * (3 / (1 + 0.01 * dspeed) + 4)
        m_places = lv(mk, "AddDressingTable") if mk.rank > 0 else 0
        t_m = 5 if m_places > 0 else 0
        photographers = lv(lounge, "Hire") if lounge.rank > 0 else 0
        wait = 2.5 if photographers == 0 else 3.0
        open_floors = [f for f in floors if f.rank > 0]
        cap_list = []
        for f in open_floors:
            s = lv(f, "Speed")
            clip = 5 / (2.25 * (1 + 0.01 * s)) if f.floor < 4 else 5 / (1 + 0.01 * s)
            tj = 8 + t_dress + t_m + wait + clip + 3
            g = (200 if f.floor < 4 else 1400) * (1 + 0.05 * lv(f, "AddProfit")) * (1 + up_f)
            cap_list.append((f.floor, 1 / tj, g))
        floor_cap = sum(c for _, c, _ in cap_list)
        c = min(spawn, rec_cap, floor_cap)
        left, F = c, 0.0
        for _, cf, g in sorted(cap_list, reverse=True):
            take = min(left, cf)
            F += take * g
            left -= take
        inc = c * (R + W + S) + F
        if m_places > 0 and c > 0:
            M = 310 * (1 + 0.05 * lv(mk, "AddProfit")) * (1 + up_m)
            inc += c * min(1.0, m_places / 7 / c) * M
        if dine.rank > 0 and c > 0:
            D = 750 * (1 + 0.05 * lv(dine, "AddProfit")) * (1 + up_n)
            tables = 2 * lv(dine, "AddEquipment") + 2
            tip = 0.05 + 0.01 * lv(dine, "Dessert")
            inc += c * min(1.0, tables / (5.4 * (1 - 0.01 * lv(dine, "Speed")) + 4) / c) * 2 * D * (1 + tip)
        return inc

    def star_level():
        n, lvl = stars, 0
        for need in STARS:
            if n >= need:
                n -= need
                lvl += 1
            else:
                break
        return lvl

    def pay_steps(a):
        nonlocal cash, diamonds, stars
        if a.table == "vault":
            return
        p = a.progress()
        for s in range(3):
            if p >= (s + 1) / 3 - 1e-9 and (a.rank, s) not in a.steps_paid:
                a.steps_paid.add((a.rank, s))
                r = a.rewards[a.rank - 1][s]
                if s < 2:
                    cash = min(cash + r, max(cash, CAPACITY[vault_rank]))
                else:
                    diamonds += r
                stars += 1
                lvl = star_level()
                if lvl not in star_times:
                    star_times[lvl] = t

    while t < hours * 3600:
        inc = income()
        if cash < CAPACITY[vault_rank]:
            cash = min(cash + inc, CAPACITY[vault_rank])
        if builder and builder[0] <= t:
            _, a, kind = builder
            if a == "vault":
                vault_rank += 1
            else:
                a.rank += 1
            builder = None
        if lab and lab[0] <= t:
            done.add(lab[1])
            lab = None
        if t <= 1800:
            # Seconds since anything was last affordable: a line below its cap, or (builder or
            # research slot free) whatever the loop below buys. All lines capped while the
            # builder counts down is a wait too, which timing the cheapest line alone missed.
            cheapest = min([a.line_cost(ti) for a in areas if a.rank > 0
                            for ti in range(len(a.levels)) if a.levels[ti] < a.cap(ti)] + [float("inf")])
            if cheapest <= cash:
                wait_run = 0
            else:
                wait_run += 1
                max_wait = max(max_wait, wait_run)
        builder_busy += 1 if builder else 0
        lab_busy += 1 if lab else 0
        while True:
            cap = CAPACITY[vault_rank]
            btargets = []
            if builder is None:
                for a in areas:
                    if a.rank == 0 and (a.floor is None or can_build_floor(a)):
                        btargets.append((a.unlock_cost, a.unlock_time, a, "unlock"))
                    elif 0 < a.rank < 5 and a.progress() >= 1 and a.rank < rank_limit(a):
                        btargets.append((a.rank_costs[a.rank - 1], a.rank_times[a.rank - 1], a, "rank"))
                vlim = 2
                for idx in done:
                    if research[idx][1] == "Vault":
                        vlim = max(vlim, int(research[idx][8]))
                if vault_rank < 10 and vault_rank < vlim:
                    btargets.append((VAULT[5][vault_rank - 1], VAULT[6][vault_rank - 1], "vault", "vault"))
            rtargets = []
            if lab is None:
                for r in RESEARCH:
                    idx = r[0]
                    if idx in done or any(c not in done for c in r[7]):
                        continue
                    g = GROUP_OF.get(r[1], r[1])
                    gate = {"PhotoStudio": floors[0], "OutdoorPhotoStudio": floors[4], "MakeUpRoom": mk,
                            "RestRoom": lounge, "DiningRoom": dine}.get(g)
                    if gate is not None and gate.rank == 0:
                        continue
                    rtargets.append((r[6], r[5], idx, 0 if r[2] in ("UpRank", "NewBuild") else 1))
            btargets = [b for b in btargets if b[0] <= cap]
            rtargets = [r for r in rtargets if r[0] <= cap]
            btargets.sort(key=lambda b: b[0])
            rtargets.sort(key=lambda r: (r[3], r[0]))
            if btargets and cash >= btargets[0][0]:
                cost, dur, a, kind = btargets[0]
                cash -= cost
                builder = (t + dur, a, kind)
                buys.append((t, "build"))
                name = "vault" if a == "vault" else a.title
                log.append((t, f"{kind} {name} -> {cost}"))
                continue
            if rtargets and cash >= rtargets[0][0]:
                cost, dur, idx, _ = rtargets[0]
                cash -= cost
                lab = (t + dur, idx)
                buys.append((t, "research"))
                log.append((t, f"research {idx} -> {cost}"))
                continue
            reserve = min([b[0] for b in btargets[:1]] + [r[0] for r in rtargets[:1]] + [float("inf")])
            if reserve == float("inf"):
                reserve = 0
            lines = []
            for a in areas:
                if a.rank <= 0:
                    continue
                for ti in range(len(a.levels)):
                    if a.levels[ti] < a.cap(ti):
                        lines.append((a.line_cost(ti), a, ti))
            if not lines:
                break
            lines.sort(key=lambda x: x[0])
            cost, a, ti = lines[0]
            if cash >= cost and (cash - cost >= reserve or cost <= 0.1 * reserve):
                cash -= cost
                a.levels[ti] += 1
                buys.append((t, "line"))
                pay_steps(a)
                continue
            break
        if buys and buys[-1][0] == t:
            wait_run = 0  # a build or research bought this second was something to buy
        t += 1
    # milestones
    gaps = [b[0] for b in buys if b[0] <= 1800]
    maxgap = max([gaps[0]] + [b - a for a, b in zip(gaps, gaps[1:])] + [1800 - gaps[-1]]) if gaps else None
    first_unlock = next((tt for tt, m in log if m.startswith("unlock")), None)
    res = dict(max_wait=max_wait, first_buy=buys[0][0] if buys else None, max_gap_30min=maxgap, first_unlock=first_unlock,
               star_times=star_times, stars=stars, builder_busy=builder_busy, lab_busy=lab_busy,
               income=income(), vault=vault_rank, log=log, diamonds=diamonds,
               ranks={a.title: a.rank for a in areas})
    if verbose:
        print(f"longest wait for something new in the first 30 min {max_wait:.0f} s")
        print(f"first purchase at {res['first_buy']} s; longest gap in the first 30 min {maxgap} s;"
              f" first room unlock started at {first_unlock} s")
        for k in sorted(star_times):
            print(f"  star level {k:2d} at {star_times[k] / 3600:5.2f} h")
        print(f"stars {stars}; income at end {res['income']:.0f}/s; vault rank {vault_rank};"
              f" builder busy {builder_busy / 3600:.2f} h, research {lab_busy / 3600:.2f} h, diamonds {diamonds}")
        print("ranks:", res["ranks"])
    return res


# ---------------------------------------------------------------- the other tables
FACTORIES = [
    (1, "Factory_1", "Sweetheart Studio", "world_1"),
    (2, "Factory_2", "Seaside Vows", "world_2"),
    (3, "Factory_3", "Rose Garden Bridal", "world_3"),
    (4, "Factory_4", "City Lights Weddings", "world_4"),
    (5, "Factory_5", "Royal Palace Bridal", "world_5"),
]
# Boost rows: kind, multiple added, seconds one boost lasts. Big multiples are short.
BOOSTS = [("Boost_x2", 2, 1800), ("Boost_x4", 4, 900), ("Boost_x5", 5, 900), ("Boost_x10", 10, 600),
          ("Boost_x20", 20, 300), ("Boost_x50", 50, 180), ("Boost_x100", 100, 120),
          ("Boost_x500", 500, 60), ("Boost_x1000", 1000, 30)]
# Time warps: diamonds for hours of the current income.
TIME_WARPS = [(20, 1), (60, 4), (150, 12), (250, 24)]
# Spin segments: seconds of income (Coin) or diamonds, with weights summing to 100.
SPIN = [("Coin", 60, 25), ("Diamond", 2, 15), ("Coin", 120, 20), ("Diamond", 5, 8),
        ("Coin", 300, 15), ("Diamond", 10, 4), ("Coin", 600, 10), ("Diamond", 20, 3)]
UNITS = ["K", "M", "B", "T"] + ["a" + chr(c) for c in range(ord("a"), ord("z") + 1)] + ["ba"]

FLOOR_NAMES = [a[1] for a in AREAS if a[3] == "floor"]
MISSION_TEXT = {
    "ReceptionAddProfit": "Raise the reception profit to level {0}",
    "ReceptionSpeed": "Raise the check-in speed to level {0}",
    "ReceptionAdvertising": "Raise advertising to level {0}",
    "ReceptionRank": "Rank the reception up to rank {0}",
    "WeddingAddProfit": "Raise the wedding dress profit to level {0}",
    "BusinessSuitAddProfit": "Raise the suit profit to level {0}",
    "WeddingSpeed": "Raise the wedding dress fitting speed to level {0}",
    "BusinessSuitSpeed": "Raise the suit fitting speed to level {0}",
    "WeddingAddDress": "Put {0} wedding dresses on show",
    "BusinessSuitAddDress": "Put {0} suits on show",
    "WeddingRank": "Rank the wedding dress room up to rank {0}",
    "BusinessSuitRank": "Rank the suit room up to rank {0}",
    "FloorAddProfit": "Raise the profit of {1} to level {0}",
    "FloorSpeed": "Raise the camera speed of {1} to level {0}",
    "FloorCustomer": "Take {0} photos in {1}",
    "FloorRank": "Rank {1} up to rank {0}",
    "RestRank": "Rank the staff lounge up to rank {0}",
    "MakeupAddProfit": "Raise the makeup profit to level {0}",
    "MakeupSpeed": "Raise the makeup speed to level {0}",
    "MakeupRank": "Rank the makeup room up to rank {0}",
    "MakeupCustomer": "Do {0} make-ups",
    "DiningAddProfit": "Raise the dining profit to level {0}",
    "DiningSpeed": "Raise the dining service speed to level {0}",
    "DiningDessert": "Raise the dessert level to {0}",
    "DiningRank": "Rank the dining room up to rank {0}",
    "DiningCustomer": "Serve {0} meals",
    "VaultRank": "Enlarge the vault to rank {0}",
}
# Groups in the order a shop grows: (mission type, target id, goal), cash per mission, diamonds
# for the whole group.
MISSIONS = [
    ([("WeddingAddDress", 0, 1), ("ReceptionAddProfit", 0, 3), ("FloorAddProfit", 0, 3)], 300, 5),
    ([("BusinessSuitAddDress", 0, 2), ("ReceptionSpeed", 0, 3), ("FloorSpeed", 0, 3), ("WeddingAddProfit", 0, 5)], 500, 5),
    ([("FloorCustomer", 0, 20), ("MakeupRank", 0, 1), ("ReceptionAdvertising", 0, 5), ("BusinessSuitAddProfit", 0, 5)], 800, 5),
    ([("FloorRank", 0, 2), ("FloorRank", 1, 1), ("ReceptionRank", 0, 2), ("MakeupCustomer", 0, 20)], 1500, 8),
    ([("WeddingRank", 0, 2), ("BusinessSuitRank", 0, 2), ("RestRank", 0, 1), ("VaultRank", 0, 2)], 3000, 8),
    ([("FloorAddProfit", 1, 15), ("ReceptionAddProfit", 0, 20), ("MakeupAddProfit", 0, 15), ("FloorRank", 2, 1)], 5000, 10),
    ([("DiningRank", 0, 1), ("FloorRank", 3, 1), ("WeddingAddDress", 0, 4), ("BusinessSuitAddDress", 0, 4), ("DiningCustomer", 0, 30)], 8000, 10),
    ([("FloorRank", 4, 1), ("VaultRank", 0, 3), ("FloorCustomer", 4, 50), ("DiningDessert", 0, 10)], 15000, 12),
    ([("ReceptionRank", 0, 3), ("WeddingRank", 0, 3), ("BusinessSuitRank", 0, 3), ("FloorRank", 5, 1)], 25000, 12),
    ([("FloorAddProfit", 4, 30), ("FloorSpeed", 4, 20), ("MakeupRank", 0, 3), ("RestRank", 0, 3), ("DiningAddProfit", 0, 25)], 40000, 15),
    ([("FloorRank", 6, 1), ("FloorRank", 7, 1), ("VaultRank", 0, 5), ("DiningRank", 0, 3)], 60000, 15),
    ([("ReceptionAdvertising", 0, 30), ("WeddingSpeed", 0, 25), ("BusinessSuitSpeed", 0, 25), ("MakeupSpeed", 0, 25), ("DiningSpeed", 0, 25)], 90000, 15),
    ([("FloorRank", 4, 4), ("FloorRank", 5, 4), ("ReceptionRank", 0, 4), ("VaultRank", 0, 6)], 150000, 20),
    ([("FloorRank", 8, 1), ("FloorRank", 9, 1), ("MakeupCustomer", 0, 1500), ("DiningCustomer", 0, 2500)], 250000, 20),
    ([("WeddingRank", 0, 5), ("BusinessSuitRank", 0, 5), ("MakeupRank", 0, 5), ("DiningRank", 0, 5), ("RestRank", 0, 5)], 400000, 25),
    ([("FloorAddProfit", 9, 50), ("FloorSpeed", 9, 30), ("ReceptionAddProfit", 0, 70), ("VaultRank", 0, 8)], 600000, 25),
    ([("FloorRank", 0, 5), ("FloorRank", 3, 5), ("FloorRank", 7, 5), ("FloorRank", 9, 5), ("ReceptionRank", 0, 5)], 900000, 30),
    ([("FloorCustomer", 9, 3000), ("DiningDessert", 0, 45), ("VaultRank", 0, 10)], 1500000, 40),
]


def tsv(name, title, header, rows):
    with open(os.path.join(OUT, name + ".txt"), "w", encoding="utf-8", newline="\n") as f:
        f.write(title + "\n")
        f.write("\t".join(header) + "\n")
        for r in rows:
            f.write("\t".join(str(c) for c in r) + "\n")


def num(x):
    return str(int(x)) if float(x).is_integer() else repr(float(x))


def groups(lists):
    return "|".join(",".join(num(v) for v in g) for g in lists)


def write_tables():
    os.makedirs(OUT, exist_ok=True)
    first_research = {}
    for r in RESEARCH:
        first_research.setdefault(GROUP_OF.get(r[1], r[1]), r[0])
    room_rows, cost_rows = [], []
    for spec in AREAS:
        a = Area(spec)
        group = GROUP_OF.get(a.atype, a.atype)
        rew = "|".join(",".join(num(v) for v in st) for st in a.rewards)
        desc = {"Reception": "Couples check in here", "Wedding": "Brides choose their wedding dress",
                "BusinessSuit": "Grooms choose their suit", "PhotoStudio": "Couples pose for their photos",
                "OutdoorPhotoStudio": "Photos in the open air earn far more",
                "MakeUpRoom": "Brides get their make-up done", "RestRoom": "Photographers rest here",
                "DiningRoom": "Couples eat after their photos and leave tips"}[a.atype]
        room_rows.append((a.key, a.title, a.atype, a.unlock_cost, a.unlock_time, first_research.get(group, 0),
                          a.icon, desc, ",".join(num(c) for c in a.rank_costs),
                          ",".join(str(t) for t in a.rank_times), rew))
        cols = [groups(a.prices[t]) if t in a.prices else "" for t in range(4)]
        cost_rows.append((a.key, a.title, *cols))
    vk, vt, vtype, vcost, vtime, vranks, vtimes, vicon = VAULT
    vrew = "|".join(f"{nice(0.04 * CAPACITY[r])},{nice(0.08 * CAPACITY[r])},{1 if r < 4 else 2 if r < 8 else 3}"
                    for r in range(1, 11))
    room_rows.append((vk, vt, vtype, vcost, vtime, first_research["Vault"], vicon,
                      "The vault's rank sets how much cash the shop can hold",
                      ",".join(num(c) for c in vranks), ",".join(str(t) for t in vtimes), vrew))
    cost_rows.append((vk, vt, "|" * 9, "", "", ""))
    tsv("room", "Areas of a shop: unlock price and time, rank-up prices and times, step rewards",
        ["Index", "Title", "AreaType", "UnlockCost", "UnlockTime", "ResearchIndex", "IconStr", "Desc",
         "StepUngradeCost", "StepTime", "StepReward"], room_rows)
    tsv("roomlvcost", "Upgrade-line prices per area row: one group per rank, one price per level",
        ["Index", "Title", "Cost100", "Cost101", "Cost102", "Cost103"], cost_rows)
    for table, (tcol, lines) in LINES.items():
        rows = []
        for i, (name, title, icon, desc, rule, dl) in enumerate(lines):
            rows.append((i + 1, name, nice(rule["w"] * 10), title, dl, icon, desc,
                         ",".join(str(c) for c in rule["caps"])))
        tsv(table, f"Upgrade lines ({tcol}); MaxLv is the cumulative level cap per area rank",
            ["Index", tcol, "BaseCost", "Title", "DefaultLv", "IconStr", "Desc", "MaxLv"], rows)
    tsv("vaultroom", "Vault lines; the capacity follows the vault's rank, no window levels this line",
        ["Index", "VaultRoomType", "BaseCost", "DefaultLv", "MaxLv", "IconStr", "Desc"],
        [(1, "Capacity", 0, 0, 0, "vault_capacity", "Cash the vault can hold")])
    rrows = []
    for idx, atype, rtype, step, pos, time, cost, cond, reward in RESEARCH:
        group = GROUP_OF.get(atype, atype)
        title, main = GROUP_TITLES[group]
        title2 = {"UpRank": f"{title} Rank", "NewBuild": "New " + ("Outdoor Studio" if group == "OutdoorPhotoStudio" else "Studio"),
                  "Discount": f"{title} Discount", "UpProfit": f"{title} Profit"}[rtype]
        if group == "Dress" and rtype == "UpRank":
            title2 = {"Wedding": "Wedding Dress Room Rank", "BusinessSuit": "Suit Room Rank"}[atype]
        icon = {"UpRank": "research_uprank", "NewBuild": "research_newbuild", "Discount": "research_discount",
                "UpProfit": "research_profit"}[rtype]
        rrows.append((idx, title, title2, atype, rtype, step, time, num(cost), ",".join(map(str, cond)) or "0",
                      num(reward), pos, icon, research_reward_text(rtype), main))
    tsv("research", "Research tree of every shop, one tree per area group",
        ["Index", "Title", "Title2", "AreaType", "ResearchType", "Step", "Time", "Cost", "Conditions", "Reward",
         "UIPos", "IconStr", "Desc", "Desc2"], rrows)
    mrows = []
    mid = 0
    for g, (ms, cash, gem) in enumerate(MISSIONS, start=1):
        for i, (mtype, target, goal) in enumerate(ms):
            mid = g * 100 + i + 1
            text = MISSION_TEXT[mtype].replace("{1}", FLOOR_NAMES[target] if "Floor" in mtype else "")
            rtype, rval = ("Diamond", 2 + g // 4) if i == len(ms) - 1 and g % 3 == 0 else ("Coin", cash)
            mrows.append((mid, i + 1, g, mtype, "Global", target, goal, text, rtype, rval, gem))
    tsv("mission", "Missions every shop carries, in groups from 1",
        ["MissionId", "Index", "Group", "MissionType", "MissionMethod", "TargetId", "Condition", "Desc", "RewardType",
         "RewardValue", "GroupReward"], mrows)
    tsv("factory", "Shops in the order they unlock", ["Index", "PrefabName", "FactoryName", "IconStr"], FACTORIES)
    tsv("boost", "Boosts: the multiple each kind adds and how long one lasts",
        ["Index", "BoostType", "Multiple", "Time", "IconStr"],
        [(i + 1, b, m, t, "boost_" + b.split("_")[1]) for i, (b, m, t) in enumerate(BOOSTS)])
    tsv("shop", "Shop items: time warps pay the current income for Value seconds",
        ["ItemId", "UnLockType", "ItemType", "Param", "Value", "Desc"],
        [(i + 1, "Diamond", "TimeWarp", d, h * 3600, f"{h} Hour{'s' if h > 1 else ''} Time Warp")
         for i, (d, h) in enumerate(TIME_WARPS)])
    tsv("spin", "Spin wheel segments: Coin pays Value seconds of income", ["Index", "RewardType", "Value", "Probability"],
        [(i + 1, *seg) for i, seg in enumerate(SPIN)])
    tsv("units", "Unit suffixes of the big-number display; the last row is never shown",
        ["UnitsID", "Part"], list(enumerate(UNITS)))


if __name__ == "__main__":
    if "--check" not in sys.argv:
        write_tables()
    r = simulate()
    if "--log" in sys.argv:
        for tt, m in r["log"]:
            print(f"{tt / 60:7.1f} min  {m}")
