/*
 * Turns a shop item into the texts of its row and guards its purchase: a time warp that would pay
 * zero or less is refused with a tip before the item's own Buy is reached.
 */
#include "ui/ShopWindowRules.h"

#include "rewards/ShopItemInfo.h"
#include "services/MsgTips.h"

TimeWarpRow ShopWindowRules::Row(const ShopItemInfo& item) {
    return {item.refShop.Desc, item.AmountText(), item.PriceText()};
}

bool ShopWindowRules::Buy(ShopItemInfo& item, const glm::vec3& rowPos) {
    if (item.refShop.ItemType == ItemType::TimeWarp && item.TimeWarpAmount() <= 0.0) {
        MsgTips::ShowTip(kNoIncomeTip);
        return false;
    }
    return item.Buy(rowPos);
}
