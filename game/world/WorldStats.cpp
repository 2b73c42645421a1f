#include "world/WorldStats.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "economy/CurrencyMgr.h"
#include "economy/EarnWindow.h"
#include "engine/base/Log.h"
#include "missions/TutorialMgr.h"

void WorldStats::AddPayout(AreaType area, double cash, bool isTips) {
    auto& p = payouts[EnumName(area)];
    ++p.count;
    p.cash += cash;
    cash_earned += cash;
    AddToMinute(credited_by_minute, seconds, cash);
    (void)isTips;
}

void WorldStats::AddOffered(double cash) {
    cash_offered += cash;
    AddToMinute(offered_by_minute, seconds, cash);
}

void WorldStats::AddToMinute(std::vector<double>& v, double at, double cash) {
    const size_t minute = at > 0.0 ? static_cast<size_t>(at / 60.0) : 0;
    if (v.size() <= minute) v.resize(minute + 1, 0.0);
    v[minute] += cash;
}

void WorldStats::AddSeconds(double dt) {
    seconds += dt;
    if (!TutorialMgr::HasInstance()) return;
    const bool in = TutorialMgr::Instance().InBaseTutorial();
    if (in) m_sawGuide = true;
    if (m_sawGuide && !in && guide_end_s < 0.0) guide_end_s = seconds;
}

void WorldStats::PhotoTaken(bool byPhotographer, bool bySelfTimer) {
    if (bySelfTimer)
        ++photos_by_self_timer;
    else if (byPhotographer)
        ++photos_by_photographer;
    else
        ++photos_by_tap;
}

void WorldStats::NoteQueue(int length) {
    if (length > max_queue) max_queue = length;
}

void WorldStats::NoteWait(double s) {
    if (s > max_wait_s) max_wait_s = s;
}

void WorldStats::NoteAgents(int count) {
    if (count > agents_peak) agents_peak = count;
}

std::string WorldStats::ToJson() const {
    nlohmann::json j;
    j["seconds"] = seconds;
    j["couples_spawned"] = couples_spawned;
    j["couples_turned_away"] = couples_turned_away;
    j["couples_left"] = couples_left;
    nlohmann::json p = nlohmann::json::object();
    for (const auto& [name, v] : payouts)
        p[name] = {{"count", v.count}, {"cash", v.cash}};
    j["payouts"] = p;
    j["tips"] = tips;
    j["cash_earned"] = cash_earned;
    j["cash_offered"] = cash_offered;
    // What the wallet saw the services earn at the end of the run: the last minute, and the
    // whole window it keeps.
    if (CurrencyMgr::HasInstance()) {
        const CurrencyMgr& wallet = CurrencyMgr::Instance();
        const EarnWindow::Totals minute = wallet.EarnedPerMinute();
        const EarnWindow::Totals window =
            wallet.Earned().Sum(wallet.Now(), wallet.Earned().Seconds());
        j["earned_last_minute"] = {{"credited", minute.credited}, {"offered", minute.offered}};
        j["earned_window"] = {{"seconds", wallet.Earned().Seconds()},
                              {"credited", window.credited},
                              {"offered", window.offered}};
    }
    j["max_queue"] = max_queue;
    j["max_wait_s"] = max_wait_s;
    j["photos_by_tap"] = photos_by_tap;
    j["photos_by_photographer"] = photos_by_photographer;
    j["photos_by_self_timer"] = photos_by_self_timer;
    j["agents_peak"] = agents_peak;
    j["guide_end_s"] = guide_end_s;
    j["hud_income_per_minute"] = hud_income_per_minute;
    j["offered_by_minute"] = offered_by_minute;
    j["credited_by_minute"] = credited_by_minute;
    return j.dump();
}

bool WorldStats::Write(const std::string& path) const {
    // trunc replaces the result of an earlier run instead of appending to it.
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) {
        eng::Log::Error("cannot write the stats file {}", path);
        return false;
    }
    f << ToJson() << '\n';
    return static_cast<bool>(f);
}
