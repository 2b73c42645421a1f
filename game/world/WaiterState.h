/*
 * Lists the four steps of a receptionist and pairs each with its text name through EnumTraits, so
 * a step added to the enum needs its own entry in that table too.
 */
#pragma once
// Steps of a receptionist.
#include "refdata/EnumTraits.h"

enum class WaiterState {
    Idle = 0,
    WaitCustomer = 1,
    CheckFloor = 2,
    ReceptionCustomer = 3,
};

template <>
struct EnumTraits<WaiterState> {
    static constexpr std::string_view typeName = "WaiterState";
    static constexpr std::array entries{
        EnumEntry<WaiterState>{"Idle", WaiterState::Idle},
        EnumEntry<WaiterState>{"WaitCustomer", WaiterState::WaitCustomer},
        EnumEntry<WaiterState>{"CheckFloor", WaiterState::CheckFloor},
        EnumEntry<WaiterState>{"ReceptionCustomer", WaiterState::ReceptionCustomer},
    };
};
