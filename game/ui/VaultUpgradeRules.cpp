#include "ui/VaultUpgradeRules.h"

#include "core/ToolMgr.h"
#include "economy/CurrencyInfo.h"
#include "economy/CurrencyMgr.h"
#include "engine/base/Log.h"

bool VaultUpgradeRules::SetData(VaultRoomInfo* info) {
    // A null vault is refused and the one set before stays in place.
    if (!info) {
        eng::Log::Error("VaultUpgradeWindow: the shop has no vault to show");
        return false;
    }
    vaultInfo = info;
    return true;
}

VaultUpgradeRules::View VaultUpgradeRules::State() const {
    View v;
    if (!vaultInfo) return v;
    VaultRoomInfo& a = *vaultInfo;
    const auto& wallet = CurrencyMgr::Instance();
    const int lv = a.Lv();
    v.curRank = ToolMgr::IntToRoman(lv);
    v.nextRank = ToolMgr::IntToRoman(lv + 1);
    v.curCapacity = AreaRules::Amount(wallet.GetGoldCapacity(lv));
    v.max = a.IsMaxRank() || lv >= CurrencyInfo::kMaxVaultLv;
    v.can = a.CanUpgradeRank();
    v.arrow = v.nextCapacityPanel = !v.max;
    v.tipPanel = !v.max && !v.can;
    v.stateText = a.State == RoomState::Unlock;
    v.upgradeButton = !v.max && v.can && a.State == RoomState::Unlock;
    v.maxed = v.max;
    v.countdown = a.State == RoomState::WaitCutDownUpgrade;
    if (v.max) {
        v.state = {"Level reached the cap", {}, {}};
        return v;
    }
    if (!v.can) {
        const std::string numeral = AreaRules::NextRankNumeral(a);
        v.researchGo = !numeral.empty();
        v.tip = {"  !  Research needs to be completed:Vault {0}", {numeral}, {}};
    }
    v.state = {"Upgrade to increase vault capacity", {}, {}};
    v.cost = AreaRules::Amount(a.GetUpgradeCost());
    v.affordable = Affordable();
    v.nextCapacity = AreaRules::Amount(wallet.GetGoldCapacity(lv + 1));
    return v;
}

bool VaultUpgradeRules::Affordable() const {
    return vaultInfo && vaultInfo->CanUpgrade() && AreaRules::BuilderFree();
}

PressResult VaultUpgradeRules::Upgrade() {
    return vaultInfo ? AreaRules::RankUp(*vaultInfo) : PressResult::None;
}

PressResult VaultUpgradeRules::Skip() {
    if (!vaultInfo || vaultInfo->State != RoomState::WaitCutDownUpgrade) return PressResult::None;
    return AreaRules::Skip(*vaultInfo);
}

AreaRules::Countdown VaultUpgradeRules::Countdown() const {
    if (!vaultInfo) return {};
    return AreaRules::CountdownOf(*vaultInfo, RoomState::WaitCutDownUpgrade);
}

ResearchInfo* VaultUpgradeRules::RankResearch() const {
    return vaultInfo ? AreaRules::NextRankResearch(*vaultInfo) : nullptr;
}
