/*
 * Declares three values with fixed numbers and pairs each with its text in EnumTraits.
 */
#pragma once
// Upgrade lines of a photo floor.
#include "refdata/EnumTraits.h"

enum class FloorType {
    // Zero is also what RefBase::GetEnum returns for an empty or unknown cell.
    AddProfit = 0,
    Speed = 1,
    AddEquipment = 2,
};

template <>
struct EnumTraits<FloorType> {
    static constexpr std::string_view typeName = "FloorType";
    static constexpr std::array entries{
        EnumEntry<FloorType>{"AddProfit", FloorType::AddProfit},
        EnumEntry<FloorType>{"Speed", FloorType::Speed},
        EnumEntry<FloorType>{"AddEquipment", FloorType::AddEquipment},
    };
};
