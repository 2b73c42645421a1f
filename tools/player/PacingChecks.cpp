/*
 * Judges a recorded run against fixed pacing targets. Evaluate reads the recorder and returns one
 * entry per target, with a status of pass, fail or n/a and a sentence of evidence. EarlyGaps and
 * OfflineWindows derive the intermediate figures that two of the targets need. For several targets
 * n/a means the run ended too soon to tell, so a short run is not counted as a failure.
 */
#include "PacingChecks.h"

#include <fmt/format.h>

#include <algorithm>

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

// Pairs each sample with the one three places later, which stands for three hours when samples are
// an hour apart. Fewer than four samples give no window; writing the bound as i + 3 keeps the
// unsigned size from wrapping below zero.
std::vector<PacingChecks::OfflineWindow> PacingChecks::OfflineWindows(const PacingRecorder& r) {
    std::vector<OfflineWindow> out;
    for (size_t i = 0; i + 3 < r.hours.size(); ++i) {
        const auto& a = r.hours[i];
        const auto& b = r.hours[i + 3];
        // An absence in the first hour of a shop is compared with its steepest growth (the
        // income rises tenfold while it is played); the windows start an hour into a shop.
        const auto opened = r.shopOpenedAt.find(a.shop);
        // A shop with no recorded opening gets 0 and is therefore skipped by the next test.
        const double since = opened == r.shopOpenedAt.end() ? 0.0 : a.t - opened->second;
        // Both ends must be in the same shop, and the one-second slack admits a sample taken just
        // short of the full hour.
        if (a.shop != b.shop || since < 3600.0 - 1.0) continue;
        OfflineWindow w;
        w.start = a.t;
        w.shop = a.shop;
        // What a 10800 s absence would pay, cut off at the cap: a figure of 10 with a share of 0.3
        // and a cap of 7200 gives 21600.
        w.offline = a.figure * r.offlineShare * std::min(10800.0, r.offlineCap);
        w.active = b.earned - a.earned;
        // When nothing was earned in play the ratio is 0, which falls below the 20 % floor and
        // fails the offline check.
        w.ratio = w.active > 0 ? w.offline / w.active : 0.0;
        out.push_back(w);
    }
    return out;
}

// Every target adds exactly one entry whichever branch is taken, so the result has the same ids in
// the same order for each run.
std::vector<PacingChecks::Check> PacingChecks::Evaluate(const PacingRecorder& r) {
    std::vector<Check> out;
    auto add = [&out](std::string id, std::string name, std::string status, std::string detail,
                      bool early) {
        out.push_back(
            {std::move(id), std::move(name), std::move(status), std::move(detail), early});
    };

    // First upgrade affordable within 20 s.
    if (r.firstAffordable < 0)
        add("first_upgrade", "first upgrade affordable within 20 s", "fail",
            "nothing was affordable in the whole run", true);
    else
        add("first_upgrade", "first upgrade affordable within 20 s",
            r.firstAffordable <= 20.0 ? "pass" : "fail",
            fmt::format("first affordable at {:.0f} s", r.firstAffordable), true);

    // Something new to buy at least every 60 s in the first 30 minutes.
    {
        const auto gaps = EarlyGaps(r);
        // A gap fails the check even in a run shorter than 30 minutes, because more play cannot
        // undo it. Only a short run without gaps is n/a.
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
        // The status rests on time at the game alone; when the player was away early on, the
        // detail also gives the longest gap by the clock.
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
    }

    // First room unlock within 3 minutes.
    if (r.firstRoomBuild < 0)
        add("first_room", "first room unlock within 3 min", r.lastT >= 180 ? "fail" : "n/a",
            "no area built beyond the first photo floor", true);
    else
        add("first_room", "first room unlock within 3 min",
            r.firstRoomBuild <= 180.0 ? "pass" : "fail",
            fmt::format("{} started at {}", r.firstRoomName, Clock(r.firstRoomBuild)), true);

    // Shop 1 star level 10 within 8-15 h.
    {
        const auto shop = r.starLevelAt.find(1);
        // -1 marks a level that was not reached, as 0 would be a valid time.
        const double at =
            shop != r.starLevelAt.end() && shop->second.count(10) ? shop->second.at(10) : -1.0;
        std::string status, detail;
        if (at >= 0) {
            status = at >= 8 * 3600.0 && at <= 15 * 3600.0 ? "pass" : "fail";
            detail = fmt::format("star level 10 at {:.2f} h", at / 3600.0);
        } else {
            // Without level 10 the check fails only once 15 h have passed, since until then it
            // could still be reached in time. The detail then names the highest level recorded,
            // which is the last key of the map.
            status = r.lastT >= 15 * 3600.0 ? "fail" : "n/a";
            int lv = shop != r.starLevelAt.end() && !shop->second.empty()
                         ? shop->second.rbegin()->first
                         : 0;
            detail = fmt::format("star level {} after {:.2f} h", lv, r.lastT / 3600.0);
        }
        add("star10", "shop 1 star level 10 within 8 to 15 h", status, detail, false);
    }

    // No soft-lock.
    {
        std::string detail;
        for (const auto& s : r.softLocks)
            detail += fmt::format("{}shop {} from {} to {}: {}", detail.empty() ? "" : "; ", s.shop,
                                  Clock(s.start), Clock(s.end), s.why);
        // Passing takes the full 48 h, less a second of slack, while a single soft-lock fails a
        // run of any length.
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
            // The extremes start beyond any real ratio so that the first window replaces them.
            // Testing only lowest and highest is enough to hold every window to the range: 0.25
            // and 0.7 fail because of the second.
            double lo = 1e300, hi = 0;
            for (const auto& x : w) {
                lo = std::min(lo, x.ratio);
                hi = std::max(hi, x.ratio);
            }
            add("offline", "offline earnings of 3 h worth 20 % to 60 % of 3 h played",
                lo >= 0.2 && hi <= 0.6 ? "pass" : "fail",
                fmt::format("{} windows: {:.0f} % to {:.0f} %", w.size(), lo * 100, hi * 100),
                false);
        }
    }

    // Countdowns between 30 s and 4 h.
    if (r.countdowns.empty()) {
        add("countdowns", "countdowns between 30 s and 4 h", "n/a", "no countdown started", true);
    } else {
        // Remembers which countdown was shortest and which longest, so the detail can name the
        // ones to look at. If those two lie within 30 s and 14400 s, all the others do too.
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
    }
    return out;
}
