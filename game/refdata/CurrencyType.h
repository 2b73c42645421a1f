#pragma once
// The three currencies: cash and stars belong to a shop, diamonds are global.
#include "refdata/EnumTraits.h"

enum class CurrencyType {
    Cash = 0,
    Diamond = 1,
    Star = 2,
};

template <>
struct EnumTraits<CurrencyType> {
    static constexpr std::string_view typeName = "CurrencyType";
    static constexpr std::array entries{
        EnumEntry<CurrencyType>{"Cash", CurrencyType::Cash},
        EnumEntry<CurrencyType>{"Diamond", CurrencyType::Diamond},
        EnumEntry<CurrencyType>{"Star", CurrencyType::Star},
    };
};
