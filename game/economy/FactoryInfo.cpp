#include "economy/FactoryInfo.h"

#include <algorithm>

#include "core/LocalAssetMgr.h"
#include "core/LocalSave.h"
#include "core/Seam.h"
#include "core/Send.h"
#include "economy/CurrencyMgr.h"
#include "economy/IBoostSeam.h"
#include "economy/IResearchSeam.h"
#include "economy/ShopScale.h"
#include "engine/base/Log.h"
#include "refdata/MissionType.h"
#include "refdata/RefRoomLvCost.h"

FactoryInfo::FactoryInfo(const ::RefFactory* refFactory, const int& currentShop)
    : RefFactory(refFactory), m_currentShop(&currentShop) {
    m_shop = this;
    FactoryID = refFactory ? refFactory->Index : 0;
    RefRoom = RefRoom::GetRef(kReceptionRoomIndex);
    AreaType = ::AreaType::Reception;
    LV_KEY = GetSaveKey(FACTORY_LEVEL);
    UNLOCK_TIME_KEY = GetSaveKey(UNLOCK_TIME);
    m_lv = LocalSave::GetInt(LV_KEY, 0);
    ClampStoredRank();
    m_tips = std::clamp(LocalSave::GetInt(GetSaveKey(FACTORY_TIPS), 0), 0, MAX_TIPS);
    // The first shop starts open at rank 1.
    if (FactoryID == 1 && m_lv == 0) UpgradeSuccess();
    m_unlockTime = LocalSave::GetLong(UNLOCK_TIME_KEY, 0);
    State = RoomStateOf(m_lv, m_unlockTime);
    productTime = 5.0f;
    InitFloorInfoDic();
    RefreshProfit();
    RefreshIncome();
    ResearchGroup = Seam<IResearchSeam>::Get().ResearchGroup(::AreaType::Reception, FactoryID);
}

// A second table row for a dress area or a single room replaces the object built from the earlier
// row; photo floors add up instead.
void FactoryInfo::InitFloorInfoDic() {
    for (const auto& [key, row] : RefRoom::cacheMap()) {
        const ::RefRoom* r = row.get();
        switch (r->AreaType) {
            case ::AreaType::Wedding:
                dressDic[0] = std::make_unique<DressInfo>(this, true, 0, r);
                break;
            case ::AreaType::BusinessSuit:
                dressDic[1] = std::make_unique<DressInfo>(this, false, 1, r);
                break;
            case ::AreaType::MakeUpRoom:
                makeupRoomInfo = std::make_unique<MakeUpRoomInfo>(0, this, r);
                break;
            case ::AreaType::RestRoom:
                restRoomInfo = std::make_unique<RestRoomInfo>(0, this, r);
                break;
            case ::AreaType::DiningRoom:
                diningRoomInfo = std::make_unique<DiningRoomInfo>(0, this, r);
                break;
            case ::AreaType::Vault:
                vaultRoomInfo = std::make_unique<VaultRoomInfo>(0, this, r);
                break;
            case ::AreaType::PhotoStudio:
            case ::AreaType::OutdoorPhotoStudio: {
                // The id is the number of floors built so far, so floors count 0, 1, 2 in table
                // order, indoor and outdoor in one series. Reordering the table changes which
                // floor an id means.
                const int id = static_cast<int>(floorDic.size());
                floorDic[id] = std::make_unique<FloorInfo>(id, this, r);
                break;
            }
            // The shop itself is the reception, and Dress names no single area, so such rows build
            // nothing.
            case ::AreaType::Reception:
            case ::AreaType::Dress:
                break;
        }
    }
    const ::RefRoomLvCost* cost = RefRoom ? RefRoomLvCost::GetRef(RefRoom->Index) : nullptr;
    for (const auto& [key, row] : RefReception::cacheMap())
        AddLine(dataDic, row->ReceptionType,
                std::make_unique<ReceptionData>(this, row.get(), cost));
}

// Takes the value as given; AddTips does the clamping before it calls this.
void FactoryInfo::SetTips(int value) {
    m_tips = value;
    Send::SendMsg(SendType::FreeTipsChange);
    LocalSave::SetInt(GetSaveKey(FACTORY_TIPS), value);
}

void FactoryInfo::AddTips(int count) {
    // 28 tips plus 5 stop at 30, and 3 tips minus 5 stop at 0.
    SetTips(std::clamp(m_tips + count, 0, MAX_TIPS));
}

void FactoryInfo::RefreshProfit() {
    for (auto& [k, f] : floorDic)
        f->RefreshProfit();
    if (makeupRoomInfo) makeupRoomInfo->RefreshProfit();
    if (restRoomInfo) restRoomInfo->RefreshProfit();
    if (vaultRoomInfo) vaultRoomInfo->RefreshProfit();
    if (diningRoomInfo) diningRoomInfo->RefreshProfit();
    for (auto& [k, d] : dressDic)
        d->RefreshProfit();
    const ReceptionData* profit = GetData(ReceptionType::AddProfit);
    // The added 1 turns a bonus share into a factor: a line value of 0.5 gives 1.5, and a missing
    // line gives 1, which leaves the base gain unchanged.
    revenueMul = (profit ? profit->GetValue(-1) : 0.0f) + 1.0f;
    // The shop's own research, recomputed: the same figure before and after a restart.
    researchProfit = ShopResearchBest(::AreaType::Reception, ResearchType::UpProfit) + 1.0f;
    for (auto& [k, line] : dataDic)
        line->RefreshResearchDiscount();
    RefreshData();
}

void FactoryInfo::RefreshData() {
    Gain = revenueMul * BASE_GAIN * researchProfit * ShopScale::Gain(FactoryID) *
           Seam<IBoostSeam>::Get().TotalMul();
    TotalUnlockTime = static_cast<float>(GetUnlockTime());
}

double FactoryInfo::GetPerSecondIncome() const {
    if (productTime == 0.0f) return 0.0;
    return Gain / productTime;
}

void FactoryInfo::RefreshIncome() {
    double sum = 0.0;
    // The rank decides, not the state, so a floor that counts down to its next rank goes on
    // earning.
    for (auto& [k, f] : floorDic)
        if (f->Lv() > 0) sum += f->GetPerSecondIncome();
    // Without an open photo floor nothing else earns.
    if (sum > 0.0) {
        for (auto& [k, d] : dressDic)
            if (d->Lv() > 0) sum += d->GetPerSecondIncome();
        if (makeupRoomInfo && makeupRoomInfo->Lv() > 0) sum += makeupRoomInfo->GetPerSecondIncome();
        if (diningRoomInfo && diningRoomInfo->Lv() > 0) sum += diningRoomInfo->GetPerSecondIncome();
        sum += GetPerSecondIncome();
    }
    FactoryPerSecondIncome = sum;
}

void FactoryInfo::Update(float speedMul, float deltaTime) {
    BaseAreaInfo::Update(speedMul, deltaTime);
    for (auto& [k, f] : floorDic)
        f->Update(speedMul, deltaTime);
    for (auto& [k, d] : dressDic)
        d->Update(speedMul, deltaTime);
    if (makeupRoomInfo) makeupRoomInfo->Update(speedMul, deltaTime);
    if (restRoomInfo) restRoomInfo->Update(speedMul, deltaTime);
    if (vaultRoomInfo) vaultRoomInfo->Update(speedMul, deltaTime);
    if (diningRoomInfo) diningRoomInfo->Update(speedMul, deltaTime);
}

BaseAreaInfo* FactoryInfo::GetAreaInfo(::AreaType type) const {
    auto dress = [this](int key) -> BaseAreaInfo* {
        auto it = dressDic.find(key);
        return it == dressDic.end() ? nullptr : it->second.get();
    };
    switch (type) {
        case ::AreaType::Reception:
            // The lookup is const but lends areas that callers may change, and the shop is one of
            // them, hence the cast.
            return const_cast<FactoryInfo*>(this);
        case ::AreaType::Wedding:
            return dress(0);
        case ::AreaType::BusinessSuit:
            return dress(1);
        case ::AreaType::PhotoStudio:
            return GetFloorInfoFromID(0);
        case ::AreaType::MakeUpRoom:
            return makeupRoomInfo.get();
        case ::AreaType::RestRoom:
            return restRoomInfo.get();
        case ::AreaType::DiningRoom:
            return diningRoomInfo.get();
        case ::AreaType::Vault:
            return vaultRoomInfo.get();
        case ::AreaType::OutdoorPhotoStudio:
            // Outdoor floors share the numbering of the indoor ones, so id 4 is the first outdoor
            // floor only while exactly four indoor rows come before it in the table.
            return GetFloorInfoFromID(4);
        case ::AreaType::Dress:
            return nullptr;
    }
    return nullptr;
}

FloorInfo* FactoryInfo::GetFloorInfoFromID(int floorID) const {
    auto it = floorDic.find(floorID);
    return it == floorDic.end() ? nullptr : it->second.get();
}

// With floors 0 and 1 open and 2 and 3 locked, true gives floor 1, the highest open one, and false
// gives floor 2, the lowest not yet open. A floor counting down to an upgrade matches neither
// case. Null means no floor fits.
FloorInfo* FactoryInfo::GetLastFloor(bool isUnlock) const {
    FloorInfo* found = nullptr;
    for (auto& [k, f] : floorDic) {
        if (isUnlock) {
            if (f->State == RoomState::Unlock) found = f.get();
        } else if (f->State == RoomState::Lock || f->State == RoomState::WaitCutDownUnlock) {
            return f.get();
        }
    }
    return found;
}

ReceptionData* FactoryInfo::GetData(ReceptionType type) const {
    auto it = dataDic.find(type);
    return it == dataDic.end() ? nullptr : it->second.get();
}

void FactoryInfo::RefreshFloorData() {
    for (auto& [k, f] : floorDic)
        f->RefreshData();
}

bool FactoryInfo::IsCurrntChooseFactory() const {
    return FactoryID == *m_currentShop;
}

std::optional<int> FactoryInfo::FloorRank(int floorIndex) const {
    if (const FloorInfo* f = GetFloorInfoFromID(floorIndex)) return f->Lv();
    return std::nullopt;
}

void FactoryInfo::CleanInBuildArea(const BaseAreaInfo* area) {
    // Only the area that is recorded may clear the record; one that finishes while another is
    // recorded leaves it alone.
    if (InBuildArea == area) InBuildArea = nullptr;
}

bool FactoryInfo::CanUnlock() const {
    if (FactoryID == 1) return true;
    // Shop 3 needs shop 2 at star level 10 or higher; level 9 is refused.
    return CurrencyMgr::Instance().GetStarLv(FactoryID - 1) > 9;
}

bool FactoryInfo::TryUnlock() {
    // A shop with a rank is open, also while it counts down to its next rank.
    if (!CanUnlock() || IsUnlock()) return false;
    Unlock();
    return true;
}

// Checks nothing itself. TryUnlock keeps open shops out, since a second run would raise the rank
// and the dress lines again.
void FactoryInfo::Unlock() {
    UpgradeSuccess();
    if (IsCurrntChooseFactory()) {
        Send::SendMsg(SendType::RoomUnlock);
        LocalAssetMgr::Instance().ReleaseUnused();
    }
    // The first photo floor opens with the shop, because RefreshIncome counts nothing until a
    // photo floor has a rank.
    if (FloorInfo* first = GetFirstFloor(); first && !first->IsUnlock()) first->Unlock();
    for (auto& [k, d] : dressDic)
        if (DressData* line = d->GetData(DressType::AddDress)) line->LvUp(true);
}

bool FactoryInfo::TryUpgrade() {
    return StartUpgradeCountdown();
}

// Also runs inside the constructor for the first shop, when no area or reception line exists yet,
// so nothing here may count on them. The base call comes first so that the mission message carries
// the new rank.
void FactoryInfo::UpgradeSuccess() {
    BaseAreaInfo::UpgradeSuccess();
    CleanInBuildArea(this);
    CheckMaxAll(dataDic);
    RefreshData();
    Send::SendMsg(SendType::MissionValueAdd,
                  {MissionType::ReceptionRank, static_cast<double>(m_lv), 0, FactoryID});
    Send::SendMsg(SendType::RoomUpgrade, {::AreaType::Reception});
}

bool FactoryInfo::TrySkipTime(UnLockType type) {
    return FinishSkip(type, {::AreaType::Reception});
}

bool FactoryInfo::IsFinished() const {
    // An empty map has no last element to look at, so a shop without floors counts as finished.
    if (floorDic.empty()) return true;
    return floorDic.rbegin()->second->Lv() > 0;
}

void FactoryInfo::Reset() {
    for (auto& [k, f] : floorDic)
        f->Reset();
    if (makeupRoomInfo) makeupRoomInfo->Reset();
    if (restRoomInfo) restRoomInfo->Reset();
    if (vaultRoomInfo) vaultRoomInfo->Reset();
    if (diningRoomInfo) diningRoomInfo->Reset();
    for (auto& [k, d] : dressDic)
        d->Reset();
    // Income comes last because it reads the ranks that the resets above may have changed.
    RefreshIncome();
}

void FactoryInfo::UnlockAll() {
    // Floors that already have a rank are passed over, so this does not raise them further.
    for (auto& [k, f] : floorDic)
        if (f->Lv() <= 0) f->UpgradeSuccess();
    Send::SendMsg(SendType::UnlockAllView);
}

void FactoryInfo::UnlockAllAndMax() {
    for (auto& [k, f] : floorDic)
        f->CheatMax();
    RefreshIncome();
    Send::SendMsg(SendType::UnlockAllView);
}
