#pragma once
// One store product and what buying it grants.
#include <string>

#include "services/ProductType.h"

struct IAPData {
    std::string id;
    ProductType productType = ProductType::Consumable;
    float defaultPrice = 0.0f;
    std::string desc;        // the price text shown when the store gives none
    std::string rewardType;  // an IAPRewardType name
    int rewardNum = 0;
    std::string iconStr;  // sprite in the "UI" atlas
};
