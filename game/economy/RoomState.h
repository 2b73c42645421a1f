#pragma once
// An area's build state as two bits: bit 0 = it has a rank, bit 1 = a countdown runs.
#include "refdata/EnumTraits.h"

enum class RoomState {
    Lock = 0,
    Unlock = 1,
    WaitCutDownUnlock = 2,
    WaitCutDownUpgrade = 3,
};

template <>
struct EnumTraits<RoomState> {
    static constexpr std::string_view typeName = "RoomState";
    static constexpr std::array entries{
        EnumEntry<RoomState>{"Lock", RoomState::Lock},
        EnumEntry<RoomState>{"Unlock", RoomState::Unlock},
        EnumEntry<RoomState>{"WaitCutDownUnlock", RoomState::WaitCutDownUnlock},
        EnumEntry<RoomState>{"WaitCutDownUpgrade", RoomState::WaitCutDownUpgrade},
    };
};

// The state a stored rank and countdown start stand for.
inline RoomState RoomStateOf(int rank, int64_t countdownStart) {
    return static_cast<RoomState>((countdownStart > 0 ? 2 : 0) + (rank > 0 ? 1 : 0));
}
