/*
 * Numbers the dining room's upgrade lines and lists their names for parsing and printing; a new
 * line needs both an enumerator and an entry.
 */
#pragma once
// Upgrade lines of the dining room.
#include "refdata/EnumTraits.h"

// The same name can have another number in other enums, so convert by name, not by value.
enum class DiningRoomType {
    AddProfit = 0,
    Speed = 1,
    Dessert = 2,
    AddEquipment = 3,
};

template <>
struct EnumTraits<DiningRoomType> {
    static constexpr std::string_view typeName = "DiningRoomType";
    static constexpr std::array entries{
        EnumEntry<DiningRoomType>{"AddProfit", DiningRoomType::AddProfit},
        EnumEntry<DiningRoomType>{"Speed", DiningRoomType::Speed},
        EnumEntry<DiningRoomType>{"Dessert", DiningRoomType::Dessert},
        EnumEntry<DiningRoomType>{"AddEquipment", DiningRoomType::AddEquipment},
    };
};
