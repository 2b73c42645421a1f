#pragma once
// What a mission, sign-in day or spin segment pays.
#include "refdata/EnumTraits.h"

enum class RewardType {
    Coin = 0,
    Item = 1,
    Diamond = 2,
};

template <>
struct EnumTraits<RewardType> {
    static constexpr std::string_view typeName = "RewardType";
    static constexpr std::array entries{
        EnumEntry<RewardType>{"Coin", RewardType::Coin},
        EnumEntry<RewardType>{"Item", RewardType::Item},
        EnumEntry<RewardType>{"Diamond", RewardType::Diamond},
    };
};
