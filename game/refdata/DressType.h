/*
 * Numbers a dress area's upgrade lines and pairs them with the names that EnumParse and EnumName
 * use; keep both lists in step.
 */
#pragma once
// Upgrade lines of a dress area.
#include "refdata/EnumTraits.h"

enum class DressType {
    AddProfit = 0,
    Speed = 1,
    AddDress = 2,
};

template <>
struct EnumTraits<DressType> {
    static constexpr std::string_view typeName = "DressType";
    static constexpr std::array entries{
        EnumEntry<DressType>{"AddProfit", DressType::AddProfit},
        EnumEntry<DressType>{"Speed", DressType::Speed},
        EnumEntry<DressType>{"AddDress", DressType::AddDress},
    };
};
