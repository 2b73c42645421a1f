/*
 * Names the ways to pay and pairs each with its text form. None is zero, so a value-initialised
 * field such as the one in RefShop starts as None.
 */
#pragma once
// How an unlock or a countdown skip is paid.
#include "refdata/EnumTraits.h"

enum class UnLockType {
    None = 0,
    Gold = 1,
    Task = 2,
    AD = 3,
    Diamond = 4,
};

template <>
struct EnumTraits<UnLockType> {
    static constexpr std::string_view typeName = "UnLockType";
    static constexpr std::array entries{
        EnumEntry<UnLockType>{"None", UnLockType::None},
        EnumEntry<UnLockType>{"Gold", UnLockType::Gold},
        EnumEntry<UnLockType>{"Task", UnLockType::Task},
        EnumEntry<UnLockType>{"AD", UnLockType::AD},
        EnumEntry<UnLockType>{"Diamond", UnLockType::Diamond},
    };
};
