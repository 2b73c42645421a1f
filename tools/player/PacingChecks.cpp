#include "PacingChecks.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {
// Rounds to the nearest second before splitting, so 59.6 shows as 1:00 and 3725.6 as 1:02:06.
std::string Clock(double s) {
    const auto v = static_cast<long>(s + 0.5);
    if (v >= 3600) return fmt::format("{}:{:02}:{:02}", v / 3600, v / 60 % 60, v % 60);
    return fmt::format("{}:{:02}", v / 60, v % 60);
}
constexpr double kEarly = 1800.0;
}  // namespace

// Returns (start, length) for each stretch over 60 s without a new offer, counting from second 0.
// With lookingOnly the time away is taken off the length but not off the start: offers at 40 and
// 130 with 20 s away between them give (40, 70).
std::vector<std::pair<double, double>> PacingChecks::EarlyGaps(const PacingRecorder& r,
                                                               bool lookingOnly) {
    std::vector<std::pair<double, double>> gaps;
    double last = 0.0;
    auto note = [&](double t, double away) {
        const double len = t - last - (lookingOnly ? away : 0.0);
        if (len > 60.0) gaps.emplace_back(last, len);
        last = t;
    };
    for (size_t i = 0; i < r.newOffers.size(); ++i) {
        // Stopping at the first late offer relies on newOffers being in ascending order.
        if (r.newOffers[i] > kEarly) break;
        note(r.newOffers[i], i < r.awayBefore.size() ? r.awayBefore[i] : 0.0);
    }
    // The stretch from the last offer to the 30-minute mark counts only when the run got there,
    // give or take 1.5 s. Otherwise the end of a short run would look like a gap.
    if (r.lastT >= kEarly - 1.5) note(kEarly, std::max(0.0, r.awayTail));
    return gaps;
}

std::vector<PacingChecks::OfflineWindow> PacingChecks::OfflineWindows(const PacingRecorder& r) {
    std::vector<OfflineWindow> out;
    for (size_t i = 0; i + 3 < r.hours.size(); ++i) {
        const auto& a = r.hours[i];
        const auto& b = r.hours[i + 3];
        // An absence in the first hour of a shop is compared with its steepest growth (the
        // income rises tenfold while it is played); the windows start an hour into a shop.
        const auto opened = r.shopOpenedAt.find(a.shop);
        const double since = opened == r.shopOpenedAt.end() ? 0.0 : a.t - opened->second;
        if (a.shop != b.shop || since < 3600.0 - 1.0 || b.t - a.t > 3 * 3600.0 + 60.0) continue;
        OfflineWindow w;
        w.start = a.t;
        w.shop = a.shop;
        w.offline = a.figure * r.offlineShare * std::min(10800.0, r.offlineCap);
        // What the wallet got from the services in those hours, not what they offered.
        w.active = b.credited - a.credited;
        w.ratio = w.active > 0 ? w.offline / w.active : 0.0;
        out.push_back(w);
    }
    return out;
}

std::vector<PacingChecks::Check> PacingChecks::Evaluate(const PacingRecorder& r) {
    std::vector<Check> out;
    auto add = [&out](std::string id, std::string name, std::string status, std::string detail,
                      bool early) {
        Check c;
        c.id = std::move(id);
        c.name = std::move(name);
        c.status = std::move(status);
        c.detail = std::move(detail);
        c.early = early;
        out.push_back(std::move(c));
    };
    // What the last check added saw, against its limits (NaN: no such bound).
    auto seen = [&out](double lo, double hi, double limitLo, double limitHi) {
        Check& c = out.back();
        c.seenLo = lo;
        c.seenHi = hi;
        c.lo = limitLo;
        c.hi = limitHi;
        if (c.status != "pass") {
            c.margin = c.status == "n/a";
            return;
        }
        const bool loOk = std::isnan(limitLo) || lo >= limitLo * (1.0 + kMargin);
        const bool hiOk = std::isnan(limitHi) || hi <= limitHi * (1.0 - kMargin);
        c.margin = loOk && hiOk;
    };

    // First upgrade affordable within 20 s.
    if (r.firstAffordable < 0)
        add("first_upgrade", "first upgrade affordable within 20 s", "fail",
            "nothing was affordable in the whole run", true);
    else
        add("first_upgrade", "first upgrade affordable within 20 s",
            r.firstAffordable <= 20.0 ? "pass" : "fail",
            fmt::format("first affordable at {:.0f} s", r.firstAffordable), true);
    if (r.firstAffordable >= 0) seen(r.firstAffordable, r.firstAffordable, kNone, 20.0);

    // Something new to buy at least every 60 s in the first 30 minutes.
    {
        const auto gaps = EarlyGaps(r);
        std::string status = r.lastT < kEarly - 1.5 && gaps.empty() ? "n/a"
                             : gaps.empty()                         ? "pass"
                                                                    : "fail";
        double longest = 0, at = 0;
        for (auto [s, len] : gaps)
            if (len > longest) {
                longest = len;
                at = s;
            }
        const auto early = std::count_if(r.newOffers.begin(), r.newOffers.end(),
                                         [](double t) { return t <= kEarly; });
        std::string detail = gaps.empty()
                                 ? fmt::format("{} new offers, no gap over 60 s", early)
                                 : fmt::format("{} gaps over 60 s, the longest {:.0f} s from {}",
                                               gaps.size(), longest, Clock(at));
        if (r.awayEarly > 0) {
            double wall = 0;
            for (auto [s, len] : EarlyGaps(r, false))
                wall = std::max(wall, len);
            detail += fmt::format(
                " (time at the game; the player was away {:.0f} of the 30 min, "
                "the longest gap counting that {:.0f} s)",
                r.awayEarly / 60.0, wall);
        }
        add("buy_every_minute", "something new to buy at least every 60 s in the first 30 min",
            status, detail, true);
        seen(longest, longest, kNone, 60.0);
    }

    // First room unlock within 3 minutes.
    if (r.firstRoomBuild < 0)
        add("first_room", "first room unlock within 3 min", r.lastT >= 180 ? "fail" : "n/a",
            "no area built beyond the first photo floor", true);
    else
        add("first_room", "first room unlock within 3 min",
            r.firstRoomBuild <= 180.0 ? "pass" : "fail",
            fmt::format("{} started at {}", r.firstRoomName, Clock(r.firstRoomBuild)), true);
    if (r.firstRoomBuild >= 0) seen(r.firstRoomBuild, r.firstRoomBuild, kNone, 180.0);

    // Shop 1 star level 10 within 8-15 h.
    {
        const auto shop = r.starLevelAt.find(1);
        const double at =
            shop != r.starLevelAt.end() && shop->second.count(10) ? shop->second.at(10) : -1.0;
        std::string status, detail;
        if (at >= 0) {
            status = at >= 8 * 3600.0 && at <= 15 * 3600.0 ? "pass" : "fail";
            detail = fmt::format("star level 10 at {:.2f} h", at / 3600.0);
        } else {
            status = r.lastT >= 15 * 3600.0 ? "fail" : "n/a";
            int lv = shop != r.starLevelAt.end() && !shop->second.empty()
                         ? shop->second.rbegin()->first
                         : 0;
            detail = fmt::format("star level {} after {:.2f} h", lv, r.lastT / 3600.0);
        }
        // A player who closes the game between short sessions is not held to the hours of play.
        if (!r.absences.empty() && status != "pass") {
            status = "n/a";
            detail += " (the game was closed between sessions)";
        }
        add("star10", "shop 1 star level 10 within 8 to 15 h", status, detail, false);
        seen(at / 3600.0, at / 3600.0, 8.0, 15.0);
    }

    // No soft-lock.
    {
        std::string detail;
        for (const auto& s : r.softLocks)
            detail += fmt::format("{}shop {} from {} to {}: {}", detail.empty() ? "" : "; ", s.shop,
                                  Clock(s.start), Clock(s.end), s.why);
        const bool full = r.lastT >= 48 * 3600.0 - 1.0;
        const int lastShop = r.shopOpenedAt.empty() ? 1 : r.shopOpenedAt.rbegin()->first;
        if (detail.empty())
            detail = fmt::format("none in {:.1f} h (shops 1 to {})", r.lastT / 3600.0, lastShop);
        add("no_softlock", "no soft-lock in shops 1 to 5 within 48 h",
            !r.softLocks.empty() ? "fail"
            : full               ? "pass"
                                 : "n/a",
            detail, false);
    }

    // Offline earnings of a 3-hour absence against 3 hours of active play.
    {
        const auto w = OfflineWindows(r);
        if (w.empty()) {
            add("offline", "offline earnings of 3 h worth 20 % to 60 % of 3 h played", "n/a",
                "the run is shorter than 3 h", false);
        } else {
            double lo = 1e300, hi = 0;
            for (const auto& x : w) {
                lo = std::min(lo, x.ratio);
                hi = std::max(hi, x.ratio);
            }
            add("offline", "offline earnings of 3 h worth 20 % to 60 % of 3 h played",
                lo >= 0.2 && hi <= 0.6 ? "pass" : "fail",
                fmt::format("{} windows: {:.0f} % to {:.0f} %", w.size(), lo * 100, hi * 100),
                false);
            seen(lo, hi, 0.2, 0.6);
        }
    }

    // Countdowns between 30 s and 4 h.
    if (r.countdowns.empty()) {
        add("countdowns", "countdowns between 30 s and 4 h", "n/a", "no countdown started", true);
    } else {
        double lo = 1e300, hi = 0;
        std::string loWhat, hiWhat;
        for (const auto& c : r.countdowns) {
            if (c.seconds < lo) {
                lo = c.seconds;
                loWhat = c.kind + " " + c.what;
            }
            if (c.seconds > hi) {
                hi = c.seconds;
                hiWhat = c.kind + " " + c.what;
            }
        }
        add("countdowns", "countdowns between 30 s and 4 h",
            lo >= 30 && hi <= 4 * 3600 ? "pass" : "fail",
            fmt::format("{} countdowns, {:.0f} s ({}) to {} ({})", r.countdowns.size(), lo, loWhat,
                        Clock(hi), hiWhat),
            true);
        seen(lo, hi, 30.0, 4 * 3600.0);
    }

    // The vault: at most 10 % of what the services pay lost to its capacity in any of the
    // first 10 hours of each shop.
    {
        double worst = 0;
        std::string where;
        int hoursSeen = 0;
        for (size_t i = 0; i + 1 < r.hours.size(); ++i) {
            const auto& a = r.hours[i];
            const auto& b = r.hours[i + 1];
            const auto opened = r.shopOpenedAt.find(a.shop);
            if (a.shop != b.shop || opened == r.shopOpenedAt.end() ||
                a.t - opened->second >= 10 * 3600.0 - 1.0)
                continue;
            const double paid = b.earned - a.earned;
            if (paid <= 0) continue;
            ++hoursSeen;
            const double lost = std::max(0.0, 1.0 - (b.credited - a.credited) / paid);
            if (lost > worst) {
                worst = lost;
                where = fmt::format(" (shop {}, hour {:.0f} of the run)", a.shop, a.t / 3600.0);
            }
        }
        add("vault_loss", "at most 10 % of service payments lost to the vault per hour",
            hoursSeen == 0 ? "n/a"
            : worst <= 0.1 ? "pass"
                           : "fail",
            fmt::format("{} hours, the worst lost {:.1f} %{}", hoursSeen, worst * 100, where),
            false);
        seen(worst, worst, kNone, 0.1);
    }

    // An active player has something to buy: at least half of each of the first 10 hours,
    // never a wait over 5 minutes (judged for a player who is always there).
    if (r.alwaysPresent) {
        double worstShare = 1, longest = 0;
        int n = 0;
        for (const auto& h : r.hours) {
            if (h.t > 10 * 3600.0 + 1.0 || h.present < 600) continue;
            ++n;
            worstShare = std::min(worstShare, h.affordable / h.present);
            longest = std::max(longest, h.longestWait);
        }
        add("affordable_share", "something affordable at least 50 % of each of the first 10 h",
            n == 0              ? "n/a"
            : worstShare >= 0.5 ? "pass"
                                : "fail",
            fmt::format("{} hours, the lowest share {:.0f} %", n, worstShare * 100), false);
        seen(worstShare, worstShare, 0.5, kNone);
        add("longest_wait", "no wait over 5 min with nothing affordable in the first 10 h",
            n == 0           ? "n/a"
            : longest <= 300 ? "pass"
                             : "fail",
            fmt::format("the longest {:.0f} s", longest), false);
        seen(longest, longest, kNone, 300.0);
    }

    // Shops that grow: each later shop ends with at least 5 times the income of the one before.
    {
        double worst = 1e300;
        int pairs = 0;
        std::string detail;
        for (auto it = r.figureAtStar10.begin(); it != r.figureAtStar10.end(); ++it) {
            auto next = std::next(it);
            if (next == r.figureAtStar10.end() || next->first != it->first + 1) continue;
            const double ratio = it->second > 0 ? next->second / it->second : 0.0;
            worst = std::min(worst, ratio);
            ++pairs;
            detail += fmt::format("{}shop {}/{}: {:.1f}x", detail.empty() ? "" : ", ", next->first,
                                  it->first, ratio);
        }
        add("shop_growth", "each shop's income at star level 10 at least 5x the one before",
            pairs == 0     ? "n/a"
            : worst >= 5.0 ? "pass"
                           : "fail",
            pairs == 0 ? "fewer than two shops finished" : detail, false);
        seen(worst, worst, 5.0, kNone);
    }

    // A player who closes the game between sessions: offline earnings 20 % to 60 % of all the
    // cash credited, and shop 2 open within 3 days.
    if (!r.absences.empty()) {
        const double total = r.hours.empty() ? 0 : r.totalCashCredited;
        const double share = total > 0 ? r.offlineCredited / total : 0.0;
        add("casual_offline_share", "offline earnings 20 % to 60 % of all cash credited",
            total <= 0                     ? "n/a"
            : share >= 0.2 && share <= 0.6 ? "pass"
                                           : "fail",
            fmt::format("{} absences credited {:.0f} of {:.0f} ({:.0f} %)", r.absences.size(),
                        r.offlineCredited, total, share * 100),
            false);
        seen(share, share, 0.2, 0.6);
        const auto two = r.shopOpenedAt.find(2);
        const double at = two == r.shopOpenedAt.end() ? -1 : two->second;
        add("casual_shop2", "shop 2 open within 3 days",
            at >= 0 ? (at <= 72 * 3600.0 ? "pass" : "fail")
                    : (r.lastT >= 72 * 3600.0 ? "fail" : "n/a"),
            at >= 0 ? fmt::format("shop 2 at {:.1f} h", at / 3600.0)
                    : fmt::format("not open after {:.1f} h", r.lastT / 3600.0),
            false);
        if (at >= 0) seen(at / 3600.0, at / 3600.0, kNone, 72.0);
    }
    // The HUD's income tells the truth: each hour's typical minute within 25 % of what the
    // wallet was credited in the last minute (hours with no credit are not judged).
    {
        double lo = 1e300, hi = 0;
        int n = 0;
        for (const auto& h : r.hours) {
            if (h.creditedPerMinute <= 0 || h.hudPerMinute < 0 || h.present < 600) continue;
            const double ratio = h.hudPerMinute / h.creditedPerMinute;
            lo = std::min(lo, ratio);
            hi = std::max(hi, ratio);
            ++n;
        }
        add("hud_income", "HUD income within 25 % of the cash credited per minute",
            n == 0                     ? "n/a"
            : lo >= 0.75 && hi <= 1.25 ? "pass"
                                       : "fail",
            n == 0 ? "no hour to judge"
                   : fmt::format("{} hours, the HUD showed {:.2f}x to {:.2f}x of it", n, lo, hi),
            false);
        if (n > 0) seen(lo, hi, 0.75, 1.25);
    }
    return out;
}
