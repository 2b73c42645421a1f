#include "ui/NextGoalRules.h"

#include <fmt/format.h>

#include "economy/CurrencyMgr.h"
#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "economy/FloorInfo.h"
#include "economy/RestRoomInfo.h"
#include "economy/VaultRoomInfo.h"
#include "world/FactoryView.h"
#include "world/FactoryViewMgr.h"
#include "world/ReceptionArea.h"

std::string NextGoalPick::Key() const {
    if (goal == NextGoal::None || !area) return {};
    return fmt::format("{}/{}/{}/{}", static_cast<int>(goal), EnumName(area->AreaType), area->Index,
                       area->Lv());
}

NextGoalRules::Studio NextGoalRules::Now() {
    Studio s;
    auto& wallet = CurrencyMgr::Instance();
    s.vaultFull = wallet.GetGoldProgress() >= 1.0f;
    s.builderFree = wallet.BuildCount() > FactoryMgr::Instance().GetWorkerUseCount();
    SampleView::FactoryView* view = SampleView::FactoryViewMgr::Instance().CurrentView();
    ReceptionArea* r = view ? view->GetReceptionArea() : nullptr;
    ReceptionLogic* logic = r ? r->logic() : nullptr;
    s.queueFull = logic && static_cast<int>(logic->inQueueList.size()) >= logic->MaxQueueCount;
    return s;
}

bool NextGoalRules::RankUpReady(const BaseAreaInfo& area) {
    return area.IsUnlock() && area.State == RoomState::Unlock && !area.IsMaxRank() &&
           area.GetRoomLvProgress() >= 1.0f && area.CanUpgradeRank() && area.CanUpgrade();
}

NextGoalPick NextGoalRules::Pick(const FactoryInfo& shop, const Studio& studio) {
    if (!studio.builderFree) return {};
    if (studio.vaultFull && shop.vaultRoomInfo) {
        VaultRoomInfo& vault = *shop.vaultRoomInfo;
        const bool build = vault.State == RoomState::Lock && vault.CanUnlock();
        const bool rankUp =
            vault.State == RoomState::Unlock && !vault.IsMaxRank() && vault.CanUpgrade();
        if (build || rankUp) return {NextGoal::Vault, &vault};
    }
    NextGoalPick rankUp;
    shop.ForEachArea([&](BaseAreaInfo& a) {
        // The vault's rank is its capacity: it is marked when it is full, above.
        if (!rankUp.area && a.AreaType != AreaType::Vault && RankUpReady(a))
            rankUp = {NextGoal::RankUp, &a};
    });
    if (rankUp.area) return rankUp;
    if (RestRoomInfo* lounge = shop.restRoomInfo.get();
        lounge && !lounge->IsUnlock() && lounge->State == RoomState::Lock && lounge->CanUnlock())
        return {NextGoal::Photographer, lounge};
    if (studio.queueFull)
        for (const auto& [index, floor] : shop.FloorDic())
            if (!floor->IsUnlock() && floor->State == RoomState::Lock && floor->CanUnlockNew() &&
                floor->CanUnlock())
                return {NextGoal::NewFloor, floor.get()};
    return {};
}
