/*
 * Translates reward kinds to text and back.
 */
#include "services/IAPRewardType.h"

std::string IAPRewardTypeName(IAPRewardType type) {
    switch (type) {
        case IAPRewardType::None:
            return "None";
        case IAPRewardType::NoAds7:
            return "NoAds7";
        case IAPRewardType::NoAdsPlus:
            return "NoAdsPlus";
        case IAPRewardType::Diamond:
            return "Diamond";
    }
    return std::to_string(static_cast<int>(type));
}

std::optional<IAPRewardType> ParseIAPRewardType(std::string_view text) {
    // Parsing compares against IAPRewardTypeName, so both directions share one spelling. A new
    // kind must be added to this list as well as the switch, or its name will not parse.
    for (auto t : {IAPRewardType::None, IAPRewardType::NoAds7, IAPRewardType::NoAdsPlus,
                   IAPRewardType::Diamond})
        if (IAPRewardTypeName(t) == text) return t;
    return std::nullopt;
}
