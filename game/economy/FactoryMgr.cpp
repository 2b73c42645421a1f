#include "economy/FactoryMgr.h"

#include <algorithm>

#include "core/GameStateMgr.h"
#include "core/LocalSave.h"
#include "core/Seam.h"
#include "core/Send.h"
#include "economy/CurrencyMgr.h"
#include "economy/IBoostSeam.h"
#include "engine/base/Log.h"
#include "refdata/RefFactory.h"

FactoryMgr::FactoryMgr() : m_curFactoryID(StoredFactoryID()) {}

int FactoryMgr::StoredFactoryID() {
    return LocalSave::GetInt(CURRENT_FACTORY_ID_KEY, 1);
}

void FactoryMgr::Init() {
    m_curFactoryID = StoredFactoryID();
    const auto& table = RefFactory::cacheMap();
    if (const ::RefFactory* last = table.Back())
        MAX_FACTORY_COUNT = last->Index;
    else
        eng::Log::Error("FactoryMgr: the shop table is empty, there is no shop to play");
    // Settled before the shops are built: they, and the income total, ask for the current one.
    if (!table.empty() && !table.Contains(m_curFactoryID)) {
        const int first = table.begin()->first;
        eng::Log::Error("FactoryMgr: stored shop {} is not in the shop table, playing shop {}",
                        m_curFactoryID, first);
        m_curFactoryID = first;
    }
    InitDic();
    for (auto& f : m_factories)
        f->RefreshProfit();
    InitMsg();
}

void FactoryMgr::InitDic() {
    m_factories.clear();
    m_byId.clear();
    for (const auto& [key, row] : RefFactory::cacheMap()) {
        auto shop = std::make_unique<FactoryInfo>(row.get(), m_curFactoryID);
        m_byId[key] = shop.get();
        m_factories.push_back(std::move(shop));
    }
    RefreshTotalPerSecondIncome();
}

void FactoryMgr::InitMsg() {
    m_msgs.Add<&FactoryMgr::OnFactoryChange>(SendType::FactoryRefresh, this);
    m_msgs.Add<&FactoryMgr::OnSaveGame>(SendType::SaveGame, this);
    m_msgs.Add<&FactoryMgr::OnOpenBoost>(SendType::OpenBoost, this);
    m_msgs.Add<&FactoryMgr::OnCEOUpgrade>(SendType::CEOUpgrade, this);
    m_msgs.Add<&FactoryMgr::OnResearchRefresh>(SendType::ResearchUnlock, this);
    m_msgs.Add<&FactoryMgr::OnTrySetTotalSecondIncome>(SendType::TrySetTotalSecondIncome, this);
    m_msgs.Add<&FactoryMgr::OnRoomUpgrade>(SendType::RoomUpgrade, this);
    m_msgs.Add<&FactoryMgr::OnTotalBoostMulChange>(SendType::TotalBoostMulChange, this);
}

void FactoryMgr::ClearMsg() {
    m_msgs.Clear();
}

void FactoryMgr::Update(float deltaTime) {
    // The shop is ticked before the boost clock, so the frame in which the boost runs out still
    // gets the boosted speed.
    if (FactoryInfo* shop = GetCurrentFactory()) shop->Update(GetBoostSpeedMul(), deltaTime);
    if (!BoostOpen) return;
    boostTime += deltaTime;
    // With 60 seconds of extra time the boost ends once 360 seconds have passed, without extra
    // time at 300.
    if (boostTime >= extraBoostTime + MAX_BOOST_TIME) {
        boostTime = 0.0f;
        BoostOpen = false;
        Send::SendMsg(SendType::SpeedBoostOpen, {false});
    }
}

void FactoryMgr::SetCurFactoryID(int id) {
    if (!m_byId.count(id)) {
        eng::Log::Error("FactoryMgr: there is no shop {}, the current shop stays {}", id,
                        m_curFactoryID);
        return;
    }
    m_curFactoryID = id;
    LocalSave::SetInt(CURRENT_FACTORY_ID_KEY, id);
    // The wallet first, so every listener of the refresh reads the new shop's purse.
    CurrencyMgr::Instance().SetCurrentShop(id);
    Send::SendMsg(SendType::FactoryRefresh);
}

FactoryInfo* FactoryMgr::GetFacotryInfoFromID(int factoryID) const {
    auto it = m_byId.find(factoryID);
    return it == m_byId.end() ? nullptr : it->second;
}

void FactoryMgr::RefreshTotalPerSecondIncome() {
    const FactoryInfo* shop = GetCurrentFactory();
    FactorysPerSecondIncome = shop ? shop->FactoryPerSecondIncome : 0.0;
}

// Counts only floors whose state is Unlock: one that counts down to its next rank is left out, and
// without a current shop the result is 0.
int FactoryMgr::GetUnlcokFloorCount() const {
    const FactoryInfo* shop = GetCurrentFactory();
    if (!shop) return 0;
    int n = 0;
    for (auto& [k, f] : shop->FloorDic())
        n += f->State == RoomState::Unlock;
    return n;
}

// More than a count: it also updates CanBuild and the shop's InBuildArea. If the reception and one
// floor are both upgrading, the result is 2, InBuildArea ends up as the floor, and CanBuild is
// true only with 3 or more builders. When nothing is building, InBuildArea is left as it was.
int FactoryMgr::GetWorkerUseCount() {
    int count = 0;
    if (FactoryInfo* shop = GetCurrentFactory()) {
        if (shop->State == RoomState::WaitCutDownUpgrade) {
            count = 1;
            shop->InBuildArea = shop;
        }
        shop->ForEachArea([&](BaseAreaInfo& area) {
            if (area.State == RoomState::WaitCutDownUnlock ||
                area.State == RoomState::WaitCutDownUpgrade) {
                ++count;
                shop->InBuildArea = &area;
            }
        });
    }
    CanBuild = count < CurrencyMgr::Instance().BuildCount();
    return count;
}

bool FactoryMgr::IsLastMakeupCanUnlock() const {
    const FactoryInfo* shop = GetCurrentFactory();
    return shop && shop->makeupRoomInfo && shop->makeupRoomInfo->CanUnlock();
}

void FactoryMgr::ChangeFactory(int factoryID) {
    if (factoryID == m_curFactoryID) return;
    // Tested here as well because SetCurFactoryID reports no result; without this an unknown id
    // would still lead into the loading state.
    if (!m_byId.count(factoryID)) {
        eng::Log::Error("FactoryMgr: there is no shop {} to change to", factoryID);
        return;
    }
    // The id must be switched before loading starts, so that loading finds the new shop as the
    // current one.
    SetCurFactoryID(factoryID);
    GameStateMgr::Instance().SwitchState(GameState::Loading);
}

void FactoryMgr::UnlockAll() {
    for (auto& f : m_factories)
        f->UnlockAll();
    Send::SendMsg(SendType::RefreshNewWorld);
}

void FactoryMgr::UnlockAllAndMax() {
    for (auto& f : m_factories)
        f->UnlockAllAndMax();
    RefreshTotalPerSecondIncome();
    Send::SendMsg(SendType::RefreshNewWorld);
}

void FactoryMgr::Reset() {
    // Through the setter: the wallet, missions and views follow the shop change.
    SetCurFactoryID(1);
    for (auto& f : m_factories)
        f->Reset();
    // Each shop has recomputed its own sum in Reset; this copies the current shop's figure.
    RefreshTotalPerSecondIncome();
}

void FactoryMgr::RefreshAllProfit() {
    for (auto& f : m_factories)
        f->RefreshProfit();
    // A new profit changes the income per second at once, not at the next rank-up.
    for (auto& f : m_factories)
        f->RefreshIncome();
    // Has to come last, since it only copies the sum that the current shop cached in the loop
    // above.
    RefreshTotalPerSecondIncome();
}

void FactoryMgr::OnFactoryChange(const Payload&) {
    RefreshTotalPerSecondIncome();
    RefreshAllProfit();
}

void FactoryMgr::OnSaveGame(const Payload&) {
    for (auto& f : m_factories)
        f->SaveData();
    // Focus loss and quit: fold the write-ahead log into the file and retry failed writes.
    LocalSave::SaveAll();
}

void FactoryMgr::OnOpenBoost(const Payload&) {
    // Opening a boost while one is running restarts the clock: after 200 seconds the full time
    // begins again, and the 100 seconds that were left are not added.
    boostTime = 0.0f;
    BoostOpen = true;
    Send::SendMsg(SendType::SpeedBoostOpen, {true});
}

void FactoryMgr::OnCEOUpgrade(const Payload&) {
    for (auto& f : m_factories)
        f->RefreshFloorData();
}

// Finished research can change both profit and line discounts, and RefreshProfit recomputes the
// two together.
void FactoryMgr::OnResearchRefresh(const Payload&) {
    RefreshAllProfit();
}

void FactoryMgr::OnTrySetTotalSecondIncome(const Payload&) {
    RefreshTotalPerSecondIncome();
}

// FactoryInfo::UpgradeSuccess sends this message and does not refresh the income itself; the new
// rank reaches the per-second figure through here.
void FactoryMgr::OnRoomUpgrade(const Payload&) {
    RefreshAllProfit();
}

void FactoryMgr::OnTotalBoostMulChange(const Payload&) {
    // Boosts multiply what every service pays: the gains change, not only the figure.
    RefreshAllProfit();
}

double FactoryMgr::RewardPerSecondIncome() const {
    // Rewards in seconds of income (offline, warps, spin) leave the running boosts out, so
    // a boost started before leaving does not multiply the absence.
    const double boost = std::max(1.0f, Seam<IBoostSeam>::Get().TotalMul());
    return FactorysPerSecondIncome * rewardIncomeShare / boost;
}
