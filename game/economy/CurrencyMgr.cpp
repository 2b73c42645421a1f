#include "economy/CurrencyMgr.h"

#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "core/IWindowSeam.h"
#include "core/LocalSave.h"
#include "core/ObjectPool.h"
#include "core/Seam.h"
#include "core/Send.h"
#include "core/Util.h"
#include "economy/FxCoinProxy.h"
#include "economy/IBoostSeam.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "refdata/MissionType.h"
#include "refdata/RefFactory.h"

CurrencyMgr::CurrencyMgr() {
    // A flight credits through the wallet, into the purse current when it was sent; the flight
    // itself knows no wallet.
    m_flyPayer.SetCredit([](const FlyCoinRequest& request) -> FlyCoinFlight::Credit {
        int worldID = 0;
        if (CurrencyMgr::HasInstance())
            if (CurrencyInfo* purse = CurrencyMgr::Instance().CurInfo()) worldID = purse->worldID;
        return [request, worldID](double share) { CreditShare(request, worldID, share); };
    });
}

void CurrencyMgr::Init(int currentShop) {
    double diamond = 0.0;
    if (!Util::TryDoubleParse(LocalSave::GetString(DIAMOND_KEY, fmt::format("{}", kStartDiamond)),
                              diamond) ||
        !std::isfinite(diamond))
        diamond = 0.0;
    m_diamond = std::nearbyint(diamond);
    infoDic.clear();
    for (const auto& [key, row] : RefFactory::cacheMap())
        infoDic[key] = std::make_unique<CurrencyInfo>(key);
    if (infoDic.empty()) eng::Log::Error("CurrencyMgr: the shop table is empty, no purse");
    SetBuildCount(LocalSave::GetInt(BUILD_COUNT_KEY, 1));
    SetResearchCount(LocalSave::GetInt(RESEARCH_COUNT_KEY, 1));
    curInfo = PurseFor(currentShop);
    m_earned.Clear();
    m_now = 0.0;
    InitMsg();
}

void CurrencyMgr::InitMsg() {
    m_flyPayer.InitMsg();
}

void CurrencyMgr::ClearMsg() {
    m_msgs.Clear();
    m_flyPayer.ClearMsg();
}

void CurrencyMgr::SetCurrentShop(int worldID) {
    curInfo = PurseFor(worldID);
}

// The fallback is the purse with the lowest shop id, as the map is ordered. Null is returned only
// when there are no purses, and that is why the forwarding methods below test curInfo.
CurrencyInfo* CurrencyMgr::PurseFor(int worldID) {
    if (auto it = infoDic.find(worldID); it != infoDic.end()) return it->second.get();
    if (infoDic.empty()) return nullptr;
    eng::Log::Error("CurrencyMgr: no purse for shop {}, using shop {}", worldID,
                    infoDic.begin()->first);
    return infoDic.begin()->second.get();
}

void CurrencyMgr::SetDiamond(double value) {
    if (!std::isfinite(value)) {
        eng::Log::Error("diamonds cannot become {}, left at {}", value, m_diamond);
        return;
    }
    m_diamond = std::nearbyint(value);
    LocalSave::SetMoney(DIAMOND_KEY, m_diamond);
    Send::SendMsg(SendType::DiamondChange);
}

void CurrencyMgr::SetBuildCount(int value) {
    m_build = value;
    LocalSave::SetInt(BUILD_COUNT_KEY, value);
    Send::SendMsg(SendType::BuildCountChange);
}

void CurrencyMgr::SetResearchCount(int value) {
    m_research = value;
    LocalSave::SetInt(RESEARCH_COUNT_KEY, value);
    Send::SendMsg(SendType::ResearchCountChange);
}

Payment CurrencyMgr::Pay(double gain, PayRule rule, int worldID) {
    return Credit(gain, rule, false, worldID);
}

Payment CurrencyMgr::ForceCredit(double amount, int worldID) {
    return Credit(amount, PayRule::Reward, true, worldID);
}

Payment CurrencyMgr::Credit(double gain, PayRule rule, bool force, int worldID) {
    if (!std::isfinite(gain) || gain < 0.0) {
        eng::Log::Error("CurrencyMgr: a credit of {} cash is not paid", gain);
        return Payment{};
    }
    CurrencyInfo* purse = worldID == -1 ? curInfo : GetInfo(worldID);
    if (!purse) {
        if (worldID == -1)
            eng::Log::Warning("CurrencyMgr: no current purse; a payment of {} is lost", gain);
        else
            eng::Log::Warning("CurrencyMgr: no purse for shop {}; a payment of {} is lost", worldID,
                              gain);
        return Payment{gain, gain, 0.0, 0.0, false};
    }
    const bool doubled = rule == PayRule::Earning && Seam<IBoostSeam>::Get().DoubleIncome();
    const Payment p = purse->Credit(gain, doubled ? gain * 2.0 : gain, doubled, !force);
    if (rule == PayRule::Earning && !force) m_earned.Add(m_now, p.credited, p.offered);
    return p;
}

bool CurrencyMgr::Spend(double cost) {
    if (!curInfo) {
        eng::Log::Error("CurrencyMgr: no purse to pay {} cash from", cost);
        return false;
    }
    if (!std::isfinite(cost) || cost < 0.0) {
        eng::Log::Error("CurrencyMgr: a price of {} cash is not taken", cost);
        return false;
    }
    // Too little cash is an ordinary answer (the buttons ask first), not a fault.
    if (curInfo->Gold() < cost) return false;
    curInfo->MinusCoin(cost);
    return true;
}

void CurrencyMgr::Update(float deltaTime) {
    if (std::isfinite(deltaTime) && deltaTime > 0.0f) m_now += deltaTime;
}

void CurrencyMgr::AddStar(int value) {
    if (curInfo) curInfo->AddStar(value);
}
float CurrencyMgr::GetStarProgress() const {
    return curInfo ? curInfo->GetStarProgress() : 0.0f;
}
std::string CurrencyMgr::GetStarProgressStr() const {
    return curInfo ? curInfo->GetStarProgressStr() : std::string();
}
double CurrencyMgr::GetGoldCapacity(int lv) const {
    return curInfo ? curInfo->GetGoldCapacity(lv) : CurrencyInfo::maxMoneyCapacity[0];
}
float CurrencyMgr::GetGoldProgress() const {
    return curInfo ? curInfo->GetGoldProgress() : 0.0f;
}
int CurrencyMgr::GetVaultRoomLv() const {
    return curInfo ? curInfo->VaultRoomLv() : 0;
}
double CurrencyMgr::GetGold() const {
    return curInfo ? curInfo->Gold() : 0.0;
}
void CurrencyMgr::ClearMoney() {
    if (curInfo) curInfo->SetGold(0.0);
}

int CurrencyMgr::GetStarLv(int worldID) const {
    if (worldID == -1) return curInfo ? curInfo->StarLv() : 0;
    auto it = infoDic.find(worldID);
    return it == infoDic.end() ? 0 : it->second->StarLv();
}

// Unlike PurseFor, an unknown id gives null with no fallback or log entry, and -1 is not treated
// as the current shop.
CurrencyInfo* CurrencyMgr::GetInfo(int worldID) {
    auto it = infoDic.find(worldID);
    return it == infoDic.end() ? nullptr : it->second.get();
}

void CurrencyMgr::CreditShare(const FlyCoinRequest& request, int worldID, double share) {
    // A flight outliving the world (torn down with the last icon) has no wallet to pay into.
    if (!CurrencyMgr::HasInstance()) {
        eng::Log::Error("FlyCoinFlight: no wallet, a share of {} is dropped", share);
        return;
    }
    CurrencyMgr& wallet = CurrencyMgr::Instance();
    CurrencyInfo* purse = worldID ? wallet.GetInfo(worldID) : wallet.CurInfo();
    if (!purse) purse = wallet.CurInfo();
    switch (request.type) {
        case CurrencyType::Cash:
            if (request.amount > 0 && purse) {
                const Payment p = request.force
                                      ? wallet.ForceCredit(share, purse->worldID)
                                      : wallet.Pay(share, PayRule::Reward, purse->worldID);
                (void)p;  // a reward has no label of its own: its icons are the feedback
            }
            break;
        case CurrencyType::Diamond:
            if (request.amount > 0) wallet.AddDiamond(share);
            break;
        case CurrencyType::Star:
            // A star per icon, whatever the amount; a request with no icon gives none.
            if (request.count > 0 && purse) purse->AddStar(1);
            break;
    }
}

void CurrencyMgr::AddDiamond(double value) {
    SetDiamond(m_diamond + value);
    Send::SendMsg(SendType::MissionValueAdd, {MissionType::EarnDiamond, value, 0, 0});
}

bool CurrencyMgr::SpendDiamond(double cost) {
    if (!std::isfinite(cost) || cost < 0.0) {
        eng::Log::Error("CurrencyMgr: a price of {} diamonds is not taken", cost);
        return false;
    }
    if (m_diamond < cost) return false;
    SetDiamond(m_diamond - cost);
    return true;
}

void CurrencyMgr::AddFlyCash(bool isForce, glm::vec3 start, glm::vec3 final, double price,
                             int count, int sortLayer, CurrencyType _type, float size) {
    // The force flag is kept for cash alone, the currency that has a capacity to override.
    FlyCoinRequest request{_type, start, count, price, isForce && _type == CurrencyType::Cash};
    // With no icon the flight settles as it goes out of scope here.
    auto flight = m_flyPayer.StartFlight(request);
    if (count > 0) FlyIcons(flight, final, sortLayer, size);
}

// Launches icons only for shares still outstanding: a flight of 10 shares with 3 landed gets 7.
// The callback captures the shared pointer by value, which keeps the flight alive after the
// caller's own copy is gone.
void CurrencyMgr::FlyIcons(const std::shared_ptr<FlyCoinFlight>& flight, glm::vec3 final,
                           int sortLayer, float size) {
    if (!flight) return;
    const FlyCoinRequest& r = flight->Request();
    std::string icon;
    switch (r.type) {
        case CurrencyType::Cash:
            icon = "money17";
            break;
        case CurrencyType::Diamond:
            icon = "diamond_33";
            break;
        case CurrencyType::Star:
            icon = "star01";
            break;
    }
    // Every icon holds the flight: the last one to go settles what did not land.
    ShowFlyEffect(
        r.start, final, flight->Shares() - flight->Landed(), size, 1.0f, icon, sortLayer,
        [flight] { flight->Land(); }, true);
}

// Returns only the icons actually launched. If 5 are asked for and 2 cannot be obtained, action
// runs twice at once and the list holds 3, so callers must not assume its size equals count.
std::vector<FxCoinProxy*> CurrencyMgr::ShowFlyEffect(glm::vec3 start, glm::vec3 final, int count,
                                                     float size, float radius,
                                                     const std::string& iconStr, int sortLayer,
                                                     const std::function<void()>& action,
                                                     bool isCollect) {
    std::vector<FxCoinProxy*> list;
    eng::GameObject* parent = Seam<IWindowSeam>::Get().NormalLayer();
    if (!parent) parent = ObjectPool::Instance().GetTrans();
    for (int i = 0; i < count; ++i) {
        eng::GameObject* go = ObjectPool::Instance().Get("Particle", "FxFly", parent, true);
        if (!go) {
            // No icon to show: the payout must not depend on the picture, so it lands now.
            eng::Log::Error("ShowFlyEffect: no flying icon, paying at once");
            if (action) action();
            continue;
        }
        auto* proxy = go->GetComponent<FxCoinProxy>();
        // A pooled object may already carry a proxy from earlier use; it is reused so that one
        // icon does not end up with two.
        if (!proxy) proxy = go->AddComponent<FxCoinProxy>();
        proxy->Init(iconStr, sortLayer);
        proxy->Spawn(start, final, radius, size, isCollect, action);
        list.push_back(proxy);
    }
    return list;
}
