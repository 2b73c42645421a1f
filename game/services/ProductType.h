#pragma once
// Whether a store product can be bought again.
#include <string>

enum class ProductType { Consumable = 0, NonConsumable = 1 };

inline std::string ProductTypeName(ProductType type) {
    return type == ProductType::Consumable ? "Consumable" : "NonConsumable";
}
