/*
 * Numbers the boost kinds and ties them to the names EnumParse accepts, so the text "boost_x10"
 * reads as Boost_x10 when case is ignored.
 */
#pragma once
// Boost kinds; the multiple itself comes from the boost table.
#include "refdata/EnumTraits.h"

// The value is a position, not the multiple: Boost_x5 is 2 and Boost_x100 is 6, so never multiply
// by the value itself.
enum class BoostType {
    Boost_x2 = 0,
    Boost_x4 = 1,
    Boost_x5 = 2,
    Boost_x10 = 3,
    Boost_x20 = 4,
    Boost_x50 = 5,
    Boost_x100 = 6,
    Boost_x500 = 7,
    Boost_x1000 = 8,
};

template <>
struct EnumTraits<BoostType> {
    static constexpr std::string_view typeName = "BoostType";
    static constexpr std::array entries{
        EnumEntry<BoostType>{"Boost_x2", BoostType::Boost_x2},
        EnumEntry<BoostType>{"Boost_x4", BoostType::Boost_x4},
        EnumEntry<BoostType>{"Boost_x5", BoostType::Boost_x5},
        EnumEntry<BoostType>{"Boost_x10", BoostType::Boost_x10},
        EnumEntry<BoostType>{"Boost_x20", BoostType::Boost_x20},
        EnumEntry<BoostType>{"Boost_x50", BoostType::Boost_x50},
        EnumEntry<BoostType>{"Boost_x100", BoostType::Boost_x100},
        EnumEntry<BoostType>{"Boost_x500", BoostType::Boost_x500},
        EnumEntry<BoostType>{"Boost_x1000", BoostType::Boost_x1000},
    };
};
