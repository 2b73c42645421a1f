#include "ui/NextGoalRules.h"

#include <fmt/format.h>

#include "economy/FactoryInfo.h"
#include "economy/FloorInfo.h"
#include "economy/RestRoomInfo.h"
#include "economy/VaultRoomInfo.h"

std::string NextGoalPick::Key() const {
    if (goal == NextGoal::None || !area) return {};
    return fmt::format("{}/{}/{}/{}", static_cast<int>(goal), EnumName(area->AreaType), area->Index,
                       area->Lv());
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
