#include "rewards/ShopItemInfo.h"

#include "core/LocalSave.h"
#include "core/Send.h"
#include "core/TimeMgr.h"
#include "core/ToolMgr.h"
#include "core/Util.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "engine/base/Log.h"
#include "rewards/BoostMgr.h"
#include "rewards/ShopMgr.h"
#include "services/MsgTips.h"

ShopItemInfo::ShopItemInfo(const RefShop& row) : refShop(row) {
    Refresh();
}

void ShopItemInfo::Refresh() {
    const int id = refShop.ItemId;
    itemState = LocalSave::GetBool(UNLOCK_KEY + std::to_string(id), false) ? ShopItemState::CanUse
                                                                           : ShopItemState::Lock;
    if (ShopMgr::Instance().UseItemId() == id) itemState = ShopItemState::InUse;
}

bool ShopItemInfo::CanUnLock() const {
    auto& wallet = CurrencyMgr::Instance();
    switch (refShop.UnLockType) {
        case UnLockType::None:
            return true;
        case UnLockType::Gold:
            return wallet.GetGold() >= refShop.Param;
        case UnLockType::Task:
            // There are no tasks in this game: such an item never unlocks.
            ShopMgr::Instance().ReportNoTasks(refShop.ItemId);
            return false;
        case UnLockType::AD:
            eng::Log::Error("not define type:{}", EnumName(refShop.UnLockType));
            return false;
        case UnLockType::Diamond:
            return wallet.Diamond() >= refShop.Param;
    }
    return false;
}

double ShopItemInfo::TimeWarpAmount() const {
    return FactoryMgr::Instance().RewardPerSecondIncome() * refShop.Value;
}

namespace {
int64_t Today() {
    return TimeMgr::Instance().GetTimeStamp(true) / 86400;
}
bool DailyItem(ItemType type) {
    return type == ItemType::TimeWarp || type == ItemType::Boost;
}
}  // namespace

std::string ShopItemInfo::DayKey() const {
    return refShop.ItemType == ItemType::TimeWarp ? WARP_DAY_KEY
                                                  : BOUGHT_DAY_KEY + std::to_string(refShop.ItemId);
}

bool ShopItemInfo::SoldOutToday() const {
    if (!DailyItem(refShop.ItemType)) return false;
    return LocalSave::GetLong(DayKey(), -1) == Today();
}

std::string ShopItemInfo::AmountText() const {
    return ToolMgr::ACNum(TimeWarpAmount(), false, 3);
}

void ShopItemInfo::UnLock() {
    auto& wallet = CurrencyMgr::Instance();
    if (refShop.UnLockType == UnLockType::Diamond && !wallet.SpendDiamond(refShop.Param)) {
        eng::Log::Error("shop item {}: {} diamonds cannot pay its price of {}, not unlocked",
                        refShop.ItemId, wallet.Diamond(), refShop.Param);
        return;
    }
    // A cash price is charged too; without it a cash-priced item would be free.
    if (refShop.UnLockType == UnLockType::Gold && !wallet.Spend(refShop.Param)) {
        eng::Log::Error("shop item {}: {} cash cannot pay its price of {}, not unlocked",
                        refShop.ItemId, wallet.GetGold(), refShop.Param);
        return;
    }
    switch (refShop.ItemType) {
        case ItemType::TimeWarp: {
            // A bought warp passes the vault: the player paid for all of it.
            const Payment paid = wallet.ForceCredit(TimeWarpAmount());
            MsgTips::ShowTip("Get {0} Cash!", {SendValue(ToolMgr::ACNum(paid.offered, false, 3))});
            break;
        }
        case ItemType::Boost:
            BoostMgr::Instance().AddBoost(refShop.Value, true, true);
            // The item's name in the player's language inside the translated tip.
            MsgTips::ShowTip("Get {0} Boost!", {SendValue(Util::Translate(refShop.Desc))});
            break;
        default:
            LocalSave::SetBool(UNLOCK_KEY + std::to_string(refShop.ItemId), true);
            Refresh();
            break;
    }
    Send::SendMsg(SendType::UnLockItemSuccess, {SendValue(itemState)});
}

bool ShopItemInfo::Buy(const glm::vec3& rowPos) {
    // A warp is worth the income it skips: with none it would take the price for nothing.
    if (refShop.ItemType == ItemType::TimeWarp && !(TimeWarpAmount() > 0.0)) {
        MsgTips::ShowTip(kNoIncomeTip);
        return false;
    }
    if (SoldOutToday()) {
        MsgTips::ShowTip(kSoldOutTip);
        return false;
    }
    if (CanUnLock()) {
        if (DailyItem(refShop.ItemType)) LocalSave::SetLong(DayKey(), Today());
        UnLock();
        // The amount is already credited; the coins fly for show.
        Send::SendMsg(SendType::ShowFlyCoin, {SendValue(CurrencyType::Cash), SendValue(rowPos),
                                              SendValue(20), SendValue(0.0), SendValue(false)});
        return true;
    }
    if (refShop.UnLockType == UnLockType::Diamond) MsgTips::ShowNoDiamondTip();
    if (refShop.UnLockType == UnLockType::Gold) MsgTips::ShowNoCashTip();
    return false;
}
