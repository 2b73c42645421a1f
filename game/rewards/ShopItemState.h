#pragma once
// Whether a shop item is in use, owned or locked.
#include "refdata/EnumTraits.h"

enum class ShopItemState { InUse = 0, CanUse = 1, Lock = 2 };

template <>
struct EnumTraits<ShopItemState> {
    static constexpr std::string_view typeName = "ShopItemState";
    static constexpr std::array entries{
        EnumEntry<ShopItemState>{"InUse", ShopItemState::InUse},
        EnumEntry<ShopItemState>{"CanUse", ShopItemState::CanUse},
        EnumEntry<ShopItemState>{"Lock", ShopItemState::Lock},
    };
};
