/*
 * Declares two values and pairs each with its text in EnumTraits.
 */
#pragma once
// How mission progress is recorded.
#include "refdata/EnumTraits.h"

enum class MissionMethod {
    // As zero, this is RefBase::GetEnum's result for an empty cell.
    Global = 0,
    Single = 1,
};

template <>
struct EnumTraits<MissionMethod> {
    static constexpr std::string_view typeName = "MissionMethod";
    static constexpr std::array entries{
        EnumEntry<MissionMethod>{"Global", MissionMethod::Global},
        EnumEntry<MissionMethod>{"Single", MissionMethod::Single},
    };
};
