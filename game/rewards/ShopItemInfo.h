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

    explicit ShopItemInfo(const RefShop& row);

    bool CanUnLock() const;
    void UnLock();
    void Refresh();

    // The shop window's row: amount and price texts and the buy button.
    double TimeWarpAmount() const;
    std::string AmountText() const;
    std::string PriceText() const { return std::to_string(refShop.Param); }
    [[nodiscard]] bool Buy(const glm::vec3& rowPos);

    RefShop refShop;
    ShopItemState itemState = ShopItemState::Lock;
};
