#pragma once
// What a store product grants; products name it as text.
#include <optional>
#include <string>
#include <string_view>

enum class IAPRewardType { None = 0, NoAds7 = 1, NoAdsPlus = 2, Diamond = 3 };

std::string IAPRewardTypeName(IAPRewardType type);
// Exact names only; anything else is no reward kind.
std::optional<IAPRewardType> ParseIAPRewardType(std::string_view text);
