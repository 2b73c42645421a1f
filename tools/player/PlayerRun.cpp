#include "PlayerRun.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "GreedyStrategy.h"
#include "IdleStrategy.h"
#include "PointerStrategy.h"
#include "ScriptedStrategy.h"
#include "StudioDriver.h"
#include "engine/base/Log.h"

PlayerRun::PlayerRun(PlayerOptions options) : m_o(std::move(options)) {}
PlayerRun::~PlayerRun() = default;

int PlayerRun::Run() {
    // A replay takes its seed, step and length from the record.
    std::optional<ActionLog::Record> record;
    if (!m_o.replay.empty()) {
        record = ActionLog::Read(m_o.replay, m_error);
        if (!record) return 2;
        m_o.seed = record->header.seed;
        m_o.step = record->header.step;
        if (record->header.hours > 0) m_o.hours = record->header.hours;
        m_o.strategy = record->header.strategy;
        m_o.diamonds = record->header.diamonds;
    }
    std::unique_ptr<Strategy> strategy;
    if (!record) {
        if (m_o.strategy == "greedy") {
            strategy = std::make_unique<GreedyStrategy>(m_o.diamonds == "skips");
        } else if (m_o.strategy == "pointer") {
            strategy = std::make_unique<PointerStrategy>();
        } else if (m_o.strategy == "idle") {
            strategy = std::make_unique<IdleStrategy>(m_o.idleMinutes);
        } else {
            auto s = std::make_unique<ScriptedStrategy>();
            if (!s->Load(m_o.script, m_error)) return 2;
            strategy = std::move(s);
        }
    }
    if (!m_o.out.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(m_o.out, ec);
        if (ec) {
            m_error = "cannot make " + m_o.out + ": " + ec.message();
            return 2;
        }
    }
    std::string recordPath = m_o.record;
    if (recordPath.empty() && !m_o.out.empty() && !record)
        recordPath = (std::filesystem::path(m_o.out) / "actions.jsonl").string();

    const auto t0 = std::chrono::steady_clock::now();
    StudioDriver::Setup setup;
    setup.seed = m_o.seed;
    setup.step = m_o.step;
    setup.savePath = m_o.save;
    if (record && record->header.startMs) setup.startMs = record->header.startMs;
    StudioDriver d(setup);
    if (!d.Boot()) {
        m_error = "the game did not start";
        return 1;
    }
    ActionLog log;
    if (!recordPath.empty() && !log.Open(recordPath, {m_o.seed, m_o.step, m_o.strategy,
                                                      m_o.diamonds, m_o.hours, setup.startMs})) {
        m_error = "cannot write " + recordPath;
        return 2;
    }
    const ActionSink press = [&](const PlayerAction& want) {
        PlayerAction a = d.Perform(want);
        m_actions.push_back(a);
        log.Add(a);
        m_recorder.Action(a);
        return a;
    };

    const int64_t perTick = std::max<int64_t>(1, std::llround(1.0 / m_o.step));
    const double end = m_o.hours * 3600.0;
    size_t next = 0;
    double nextHour = 3600.0;
    while (d.PlaySeconds() < end - 1e-9) {
        const int64_t sincePlay = d.FrameCount() - d.PlayStartFrame();
        const bool tick = d.Playing() && sincePlay % perTick == 0;
        if (tick) m_recorder.Tick(d, !strategy || strategy->Present(d.PlaySeconds()));
        if (record) {
            while (next < record->actions.size() && record->actions[next].frame == d.FrameCount()) {
                const PlayerAction& want = record->actions[next++];
                const PlayerAction got = press(want);
                ++m_replayed;
                if (got.cashBefore != want.cashBefore || got.result != want.result) {
                    if (m_mismatches < 10)
                        eng::Log::Error(
                            "replay: frame {} {}: cash {} (recorded {}), result {} (recorded {})",
                            want.frame, want.kind, got.cashBefore, want.cashBefore, got.result,
                            want.result);
                    ++m_mismatches;
                }
            }
            if (next < record->actions.size() && record->actions[next].frame < d.FrameCount()) {
                eng::Log::Error("replay: the record's frames are out of order at {}",
                                record->actions[next].frame);
                ++m_mismatches;
                ++next;
            }
        } else if (tick) {
            strategy->Tick(d, press);
        }
        d.Frame();
        if (!m_o.quiet && d.PlaySeconds() >= nextHour) {
            std::fprintf(stderr, "[%5.1f h] shop %d star level %d cash %.0f income %.0f/s\n",
                         d.PlaySeconds() / 3600.0, d.ShopId(), d.StarLv(-1), d.Cash(),
                         d.IncomeFigure());
            nextHour += 3600.0;
        }
    }
    if (record && next < record->actions.size()) {
        eng::Log::Error("replay: {} recorded actions were never reached",
                        record->actions.size() - next);
        m_mismatches += static_cast<int>(record->actions.size() - next);
    }
    m_recorder.Finish(d);
    m_gameSeconds = d.PlaySeconds();
    m_realSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    log.Close();
    m_checks = PacingChecks::Evaluate(m_recorder);
    // The offline window through the game itself, after the run: 3 hours away.
    m_offlineFormula = d.OfflineRewardFor(10800.0);
    m_rewardShare = d.IncomeFigure() > 0 ? d.RewardIncome() / d.IncomeFigure() : 0.0;
    m_endCash = d.Cash();
    m_endDiamonds = d.Diamonds();
    m_offlineGame = d.AwayFor(10800.0);

    if (!m_o.out.empty() &&
        !WriteSummary((std::filesystem::path(m_o.out) / "summary.json").string())) {
        m_error = "cannot write the summary in " + m_o.out;
        return 2;
    }
    if (!m_o.quiet) {
        std::fprintf(stderr, "%.1f game hours in %.1f s (%.0fx real time), step %g s\n",
                     m_gameSeconds / 3600.0, m_realSeconds,
                     m_gameSeconds / std::max(1e-9, m_realSeconds), m_o.step);
        for (const auto& c : m_checks)
            std::fprintf(stderr, "%-4s %s: %s\n", c.status.c_str(), c.name.c_str(),
                         c.detail.c_str());
        if (record)
            std::fprintf(stderr, "replay: %d actions, %d differed\n", m_replayed, m_mismatches);
    }
    return record && m_mismatches > 0 ? 1 : 0;
}

bool PlayerRun::WriteSummary(const std::string& path) const {
    using nlohmann::json;
    const PacingRecorder& r = m_recorder;
    json j;
    j["options"] = {{"hours", m_o.hours},       {"strategy", m_o.strategy},
                    {"seed", m_o.seed},         {"step", m_o.step},
                    {"diamonds", m_o.diamonds}, {"idle_minutes", m_o.idleMinutes},
                    {"replay", m_o.replay}};
    j["speed"] = {{"game_seconds", m_gameSeconds},
                  {"real_seconds", m_realSeconds},
                  {"times_real_time", m_gameSeconds / std::max(1e-9, m_realSeconds)}};
    json checks = json::array();
    for (const auto& c : m_checks)
        checks.push_back({{"id", c.id},
                          {"name", c.name},
                          {"status", c.status},
                          {"detail", c.detail},
                          {"early", c.early}});
    j["checks"] = checks;
    j["early_game_pass"] = std::all_of(m_checks.begin(), m_checks.end(), [](const auto& c) {
        return !c.early || c.status != "fail";
    });
    // Two decimals are plenty for a plot and keep the summary small.
    auto round2 = [](double v) { return std::round(v * 100.0) / 100.0; };
    json samples = json::array();
    for (const auto& s : r.samples)
        samples.push_back({round2(s.t), s.shop, round2(s.cash), round2(s.capacity),
                           round2(s.figure), round2(s.earnedRate), s.starLv, s.stars,
                           round2(s.creditedPerMin), round2(s.offeredPerMin)});
    j["samples_columns"] = {
        "t",           "shop",       "cash",  "capacity",         "income_figure",
        "earned_rate", "star_level", "stars", "credited_per_min", "offered_per_min"};
    j["samples"] = samples;
    json buys = json::array();
    // Line levels are many: those bought in the same second are one row ("3 levels", the
    // prices summed), so the summary stays small.
    for (const auto& p : r.purchases) {
        if (p.kind == "buy" && !buys.empty() && buys.back()[2] == "buy" &&
            buys.back()[0] == round2(p.t) && buys.back()[1] == p.shop) {
            auto& row = buys.back();
            const int n = std::stoi(row[3].get<std::string>()) + 1;
            row[3] = std::to_string(n) + " levels";
            row[4] = row[4].get<double>() + std::round(p.cost);
            continue;
        }
        buys.push_back({round2(p.t), p.shop, p.kind, p.kind == "buy" ? "1 level" : p.what,
                        std::round(p.cost)});
    }
    j["purchases_columns"] = {"t", "shop", "kind", "what", "cost"};
    j["purchases"] = buys;
    j["new_offer_times_first_30_min"] = json::array();
    for (double t : r.newOffers)
        if (t <= 1800) j["new_offer_times_first_30_min"].push_back(t);
    auto stretches = [](const std::vector<PacingRecorder::Stretch>& v) {
        json a = json::array();
        for (const auto& s : v)
            a.push_back({{"start", s.start}, {"end", s.end}, {"shop", s.shop}, {"why", s.why}});
        return a;
    };
    j["idle_stretches"] = stretches(r.idle);
    j["soft_locks"] = stretches(r.softLocks);
    json gaps = json::array();
    for (auto [s, len] : PacingChecks::EarlyGaps(r))
        gaps.push_back({{"start", s}, {"seconds", len}});
    j["early_gaps"] = gaps;
    json stars = json::object();
    for (const auto& [shop, levels] : r.starLevelAt) {
        json l = json::object();
        for (const auto& [lv, t] : levels)
            l[std::to_string(lv)] = t;
        stars[std::to_string(shop)] = l;
    }
    j["star_levels"] = stars;
    json shops = json::object();
    for (const auto& [shop, t] : r.shopOpenedAt)
        shops[std::to_string(shop)] = t;
    j["shops_opened"] = shops;
    json cds = json::array();
    for (const auto& c : r.countdowns)
        cds.push_back({{"kind", c.kind}, {"what", c.what}, {"seconds", c.seconds}});
    j["countdowns"] = cds;
    // The two income flows: what the services paid against the income-per-second figure
    // that offline earnings, the spin and time warps pay out.
    json flows = json::array();
    for (size_t i = 0; i + 1 < r.hours.size(); ++i) {
        const auto& a = r.hours[i];
        const auto& b = r.hours[i + 1];
        const double paid = (b.earned - a.earned) / std::max(1.0, b.t - a.t);
        const double figure = (a.figure + b.figure) / 2.0;
        flows.push_back({{"hour", a.t / 3600.0},
                         {"shop", a.shop},
                         {"paid_per_second", paid},
                         {"figure_per_second", figure},
                         {"figure_over_paid", paid > 0 ? figure / paid : 0.0}});
    }
    j["income_flows_hourly"] = flows;
    json off = json::array();
    for (const auto& w : PacingChecks::OfflineWindows(r))
        off.push_back({{"start_hour", w.start / 3600.0},
                       {"shop", w.shop},
                       {"offline_3h", w.offline},
                       {"active_3h", w.active},
                       {"ratio", w.ratio}});
    j["offline_windows"] = off;
    // The window from the start, shown but not judged (see OfflineWindows).
    if (r.hours.size() > 3 && r.hours[0].shop == r.hours[3].shop) {
        const double active = r.hours[3].earned - r.hours[0].earned;
        const double offline = r.hours[0].figure * r.offlineShare * std::min(10800.0, r.offlineCap);
        j["offline_window_from_start"] = {{"offline_3h", offline},
                                          {"active_3h", active},
                                          {"ratio", active > 0 ? offline / active : 0.0}};
    }
    j["offline_cap_seconds"] = r.offlineCap;
    j["offline_share_of_figure"] = r.offlineShare;
    j["reward_share_of_figure"] = m_rewardShare;
    j["offline_through_game"] = {
        {"away_seconds", 10800}, {"offered", m_offlineGame}, {"formula", m_offlineFormula}};
    j["taps"] = r.taps;
    j["end"] = {{"cash", m_endCash}, {"diamonds", m_endDiamonds}};
    j["actions"] = m_actions.size();
    if (!m_o.replay.empty()) j["replay"] = {{"actions", m_replayed}, {"differed", m_mismatches}};
    std::ofstream out(path, std::ios::trunc);
    if (!out) return false;
    out << j.dump() << '\n';
    return static_cast<bool>(out);
}
