#include "PacingRecorder.h"

#include <algorithm>
#include <cmath>

#include "StudioDriver.h"
#include "economy/BaseAreaInfo.h"
#include "research/ResearchMgr.h"

void PacingRecorder::TakeSample(StudioDriver& d, double t) {
    Sample s;
    s.t = t;
    s.cash = d.Cash();
    s.capacity = d.Capacity();
    s.figure = d.IncomeFigure();
    s.earned = d.Earned();
    s.creditedPerMin = d.CreditedPerMinute();
    s.offeredPerMin = d.OfferedPerMinute();
    s.earnedRate = t > m_lastSample ? (s.earned - m_lastEarned) / (t - m_lastSample) : 0.0;
    if (m_lastSample < 0) s.earnedRate = 0.0;
    s.shop = d.ShopId();
    s.starLv = d.StarLv(-1);
    s.stars = d.StarCount();
    samples.push_back(s);
    m_lastSample = t;
    m_lastEarned = s.earned;
}

void PacingRecorder::Tick(StudioDriver& d, bool present) {
    const double t = d.PlaySeconds();
    if (!present) {
        alwaysPresent = false;
        m_away += t - lastT;
        if (t <= 1800.0) awayEarly += t - lastT;
    }
    if (t >= 1800.0 && awayTail < 0) awayTail = m_away;
    lastT = t;
    offlineCap = d.OfflineCap();
    offlineShare = d.OfflineShare();
    const int shop = d.ShopId();
    if (!shopOpenedAt.count(shop)) shopOpenedAt[shop] = t;
    // Every 30 s in the first hour, then every 5 minutes.
    if (t - m_lastSample >= (t < 3600.0 ? 30.0 : 300.0) - 1e-9) TakeSample(d, t);
    if (t >= m_nextHour - 1e-9) {
        if (m_waitStart >= 0) m_hourWait = std::max(m_hourWait, t - m_waitStart);
        HourMark h{t, d.IncomeFigure(), d.Earned(), shop};
        h.credited = d.Credited();
        h.cashCredited = d.CashCredited();
        h.offlineCredited = offlineCredited;
        h.present = m_hourPresent;
        h.affordable = m_hourAffordable;
        h.longestWait = m_hourWait;
        auto median = [](std::vector<double> v) {
            if (v.empty()) return 0.0;
            std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
            return v[v.size() / 2];
        };
        h.hudPerMinute = median(m_hud);
        h.creditedPerMinute = median(m_wallet);
        m_hud.clear();
        m_wallet.clear();
        hours.push_back(h);
        m_hourPresent = m_hourAffordable = m_hourWait = 0;
        if (m_waitStart >= 0) m_waitStart = t;
        // An hour skipped while the game was closed is not one mark per hour.
        m_nextHour = std::max(m_nextHour + 3600.0, t - std::fmod(t, 3600.0) + 3600.0);
    }
    auto& levels = starLevelAt[shop];
    for (int lv = 1; lv <= d.StarLv(shop); ++lv)
        if (!levels.count(lv)) {
            levels[lv] = t;
            if (lv == 10) figureAtStar10[shop] = d.IncomeFigure();
        }

    const auto offers = d.Offers();
    std::set<std::string> now;
    bool anyReachable = false;
    for (const Offer& o : offers) {
        if (o.affordable) now.insert(o.key);
        if (!o.blocked && o.cost <= d.Capacity()) anyReachable = true;
        if (o.kind == "nextshop") anyReachable = true;
    }
    if (!now.empty() && firstAffordable < 0) firstAffordable = t;
    // Once a minute the HUD's income and the wallet's last minute.
    if (std::fmod(t + 1e-9, 60.0) < 1.0 - 1e-9) {
        m_hud.push_back(d.HudIncomePerMinute());
        m_wallet.push_back(d.CreditedPerMinute());
    }
    if (present) {
        m_hourPresent += 1.0;
        if (!now.empty()) {
            m_hourAffordable += 1.0;
            if (m_waitStart >= 0) m_hourWait = std::max(m_hourWait, t - m_waitStart);
            m_waitStart = -1;
        } else if (m_waitStart < 0) {
            m_waitStart = t;
        }
    } else {
        m_waitStart = -1;
    }
    for (const std::string& k : now)
        if (!m_affordable.count(k)) {
            newOffers.push_back(t);
            awayBefore.push_back(m_away);
            m_away = 0;
            break;
        }
    m_affordable = std::move(now);

    // Nothing affordable: an idle stretch (kept when it lasts a minute).
    if (m_affordable.empty()) {
        if (m_idleStart < 0) {
            m_idleStart = t;
            m_idleShop = shop;
        }
    } else if (m_idleStart >= 0) {
        if (t - m_idleStart >= 60.0) idle.push_back({m_idleStart, t, m_idleShop, ""});
        m_idleStart = -1;
    }
    // A soft-lock: nothing affordable, nothing counting down, and nothing within the vault's
    // capacity either, so no amount of waiting helps (the last shop finished is the end).
    const bool stuck = m_affordable.empty() && d.CountdownsRunning() == 0 && !anyReachable &&
                       !(offers.empty() && d.LastShop());
    if (stuck) {
        if (m_lockStart < 0) {
            m_lockStart = t;
            m_lockShop = shop;
            m_lockWhy = offers.empty() ? "nothing left to buy and the next shop stays shut"
                                       : "everything left costs more than the vault holds";
        }
    } else if (m_lockStart >= 0) {
        if (t - m_lockStart >= 60.0) softLocks.push_back({m_lockStart, t, m_lockShop, m_lockWhy});
        m_lockStart = -1;
    }
}

void PacingRecorder::Action(const PlayerAction& a) {
    if (a.result != "Done") return;
    if (a.kind == "tap") {
        ++taps;
        return;
    }
    std::string what = a.area.empty() ? "" : a.area + " " + std::to_string(a.index);
    if (a.kind == "buy") what += " line " + std::to_string(a.line);
    if (a.target >= 0 && a.area.empty()) what = "#" + std::to_string(a.target);
    purchases.push_back({a.t, a.cost, a.shop, a.kind, what});
    if (a.kind == "build" && firstRoomBuild < 0 && !(a.area == "PhotoStudio" && a.index == 0)) {
        firstRoomBuild = a.t;
        firstRoomName = what;
    }
    if (a.kind == "build" || a.kind == "rankup") {
        if (BaseAreaInfo* area = StudioDriver::FindArea(a.area, a.index))
            countdowns.push_back({a.kind, what, static_cast<double>(area->GetUnlockTime())});
    } else if (a.kind == "research") {
        if (ResearchInfo* r = ResearchMgr::Instance().GetInfo(a.shop, a.target))
            countdowns.push_back({a.kind, what, static_cast<double>(r->GetNeedTime())});
    }
}

void PacingRecorder::Offline(const Absence& a) {
    absences.push_back(a);
    alwaysPresent = false;
    offlineCredited += a.credited;
    // The absence is time away: the early checks count only the time at the game.
    m_away += a.seconds;
    if (a.t <= 1800.0) awayEarly += std::min(a.seconds, 1800.0 - a.t);
    lastT = a.t + a.seconds;
    m_waitStart = -1;
}

void PacingRecorder::Finish(StudioDriver& d) {
    const double t = d.PlaySeconds();
    if (awayTail < 0) awayTail = m_away;
    totalCashCredited = d.CashCredited();
    TakeSample(d, t);
    if (m_idleStart >= 0 && t - m_idleStart >= 60.0)
        idle.push_back({m_idleStart, t, m_idleShop, "run ended"});
    if (m_lockStart >= 0 && t - m_lockStart >= 60.0)
        softLocks.push_back({m_lockStart, t, m_lockShop, m_lockWhy});
}
