/*
 * Declares four values with fixed numbers and pairs each with its text in EnumTraits.
 */
#pragma once
// Upgrade lines of the reception.
#include "refdata/EnumTraits.h"

enum class ReceptionType {
    AddProfit = 0,
    Speed = 1,
    // In FloorType and MakeUpRoomType 2 is AddEquipment, so numbers must not be carried between
    // these enums.
    Advertising = 2,
    Hire = 3,
};

template <>
struct EnumTraits<ReceptionType> {
    static constexpr std::string_view typeName = "ReceptionType";
    static constexpr std::array entries{
        EnumEntry<ReceptionType>{"AddProfit", ReceptionType::AddProfit},
        EnumEntry<ReceptionType>{"Speed", ReceptionType::Speed},
        EnumEntry<ReceptionType>{"Advertising", ReceptionType::Advertising},
        EnumEntry<ReceptionType>{"Hire", ReceptionType::Hire},
    };
};
