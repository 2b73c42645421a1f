/*
 * Declares four values with fixed numbers and pairs each with its text in EnumTraits.
 */
#pragma once
// Upgrade lines of the make-up room.
#include "refdata/EnumTraits.h"

enum class MakeUpRoomType {
    // RefBase::GetEnum falls back to this value, zero, for an empty or unknown cell.
    AddProfit = 0,
    Speed = 1,
    AddEquipment = 2,
    // FloorType has no counterpart for this one.
    AddDressingTable = 3,
};

template <>
struct EnumTraits<MakeUpRoomType> {
    static constexpr std::string_view typeName = "MakeUpRoomType";
    static constexpr std::array entries{
        EnumEntry<MakeUpRoomType>{"AddProfit", MakeUpRoomType::AddProfit},
        EnumEntry<MakeUpRoomType>{"Speed", MakeUpRoomType::Speed},
        EnumEntry<MakeUpRoomType>{"AddEquipment", MakeUpRoomType::AddEquipment},
        EnumEntry<MakeUpRoomType>{"AddDressingTable", MakeUpRoomType::AddDressingTable},
    };
};
