#pragma once
// Steps of a photographer: sitting in the lounge, walking to a floor, shooting, walking back.
#include "refdata/EnumTraits.h"

enum class PhotographerState {
    Idle = 0,
    ToPhoto = 1,
    Photh = 2,
    ToIdle = 3,
};

template <>
struct EnumTraits<PhotographerState> {
    static constexpr std::string_view typeName = "PhotographerState";
    static constexpr std::array entries{
        EnumEntry<PhotographerState>{"Idle", PhotographerState::Idle},
        EnumEntry<PhotographerState>{"ToPhoto", PhotographerState::ToPhoto},
        EnumEntry<PhotographerState>{"Photh", PhotographerState::Photh},
        EnumEntry<PhotographerState>{"ToIdle", PhotographerState::ToIdle},
    };
};
