#pragma once
// What a time-warp row of the shop window shows, and whether its buy button may charge.
#include <glm/vec3.hpp>

#include <string>

class ShopItemInfo;

struct TimeWarpRow {
    std::string desc;    // the table's text as written
    std::string amount;  // the cash it pays now
    std::string price;
};

class ShopWindowRules {
  public:
    inline static const char* kNoIncomeTip = "No income yet, build a photo studio first";

    static TimeWarpRow Row(const ShopItemInfo& item);
    // Buys the item (charging its price) unless it would pay nothing: a time warp at zero
    // income shows kNoIncomeTip and charges nothing. True when it was bought.
    static bool Buy(ShopItemInfo& item, const glm::vec3& rowPos);
};
