/*
 * Names the lounge's three upgrade lines and pairs each with its text form; the enum and the
 * entries array must be extended together.
 */
#pragma once
// Upgrade lines of the staff lounge.
#include "refdata/EnumTraits.h"

enum class RestRoomType {
    Hire = 0,
    Speed = 1,
    AddEquipment = 2,
};

template <>
struct EnumTraits<RestRoomType> {
    static constexpr std::string_view typeName = "RestRoomType";
    static constexpr std::array entries{
        EnumEntry<RestRoomType>{"Hire", RestRoomType::Hire},
        EnumEntry<RestRoomType>{"Speed", RestRoomType::Speed},
        EnumEntry<RestRoomType>{"AddEquipment", RestRoomType::AddEquipment},
    };
};
