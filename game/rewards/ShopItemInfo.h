#pragma once
// One shop item: a time warp (cash for seconds of income) or a boost, and how it is paid.
#include <glm/vec3.hpp>

#include <string>

#include "refdata/RefShop.h"
#include "rewards/ShopItemState.h"

class ShopItemInfo {
  public:
    inline static const std::string UNLOCK_KEY = "UnLockItemId";
    inline static const char* kNoIncomeTip = "No income yet, nothing to warp!";
    inline static const char* kSoldOutTip = "Sold out today, back tomorrow!";
    // The day (UTC days since the epoch) a time warp was last bought (one warp a day, of any
    // size) and each boost item: diamonds speed a shop up without buying it outright.
    inline static const std::string WARP_DAY_KEY = "TimeWarpDay";
    inline static const std::string BOUGHT_DAY_KEY = "ShopItemDay_";

    explicit ShopItemInfo(const RefShop& row);

    bool CanUnLock() const;
    void UnLock();
    void Refresh();

    // The shop window's row: amount and price texts and the buy button.
    double TimeWarpAmount() const;
    std::string AmountText() const;
    std::string PriceText() const { return std::to_string(refShop.Param); }
    [[nodiscard]] bool Buy(const glm::vec3& rowPos);
    // Warps (any of them) and each boost: bought once already today.
    bool SoldOutToday() const;

    RefShop refShop;
    std::string DayKey() const;
    ShopItemState itemState = ShopItemState::Lock;
};
