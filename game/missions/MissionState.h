#pragma once
// Where a mission stands. Stored: Idle until collected, then Complete; Doing is in memory only.
#include "refdata/EnumTraits.h"

enum class MissionState { Idle = 0, Doing = 1, Complete = 2 };

template <>
struct EnumTraits<MissionState> {
    static constexpr std::string_view typeName = "MissionState";
    static constexpr std::array entries{
        EnumEntry<MissionState>{"Idle", MissionState::Idle},
        EnumEntry<MissionState>{"Doing", MissionState::Doing},
        EnumEntry<MissionState>{"Complete", MissionState::Complete},
    };
};
