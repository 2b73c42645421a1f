/*
 * Numbers the tutorial steps from 0 to 10 and pairs each number with its name as text. The enum
 * and the table are separate lists, so a new step has to be added to both.
 */
#pragma once
// Steps of the first-run tutorial, in order.
#include "refdata/EnumTraits.h"

// The values are written out, so inserting a step in the middle means renumbering those after it
// by hand.
enum class BaseTutorialState {
    None = 0,
    Welcome = 1,
    WaitCustomer = 2,
    UnlockWedding = 3,
    UnlockSuit = 4,
    UnlockFloor = 5,
    LookFamale = 6,
    LookMale = 7,
    TakePhoto = 8,
    CompleteTask = 9,
    FastToTask = 10,
};

template <>
struct EnumTraits<BaseTutorialState> {
    static constexpr std::string_view typeName = "BaseTutorialState";
    // The array takes its size from the entries, so there is no count to update.
    static constexpr std::array entries{
        EnumEntry<BaseTutorialState>{"None", BaseTutorialState::None},
        EnumEntry<BaseTutorialState>{"Welcome", BaseTutorialState::Welcome},
        EnumEntry<BaseTutorialState>{"WaitCustomer", BaseTutorialState::WaitCustomer},
        EnumEntry<BaseTutorialState>{"UnlockWedding", BaseTutorialState::UnlockWedding},
        EnumEntry<BaseTutorialState>{"UnlockSuit", BaseTutorialState::UnlockSuit},
        EnumEntry<BaseTutorialState>{"UnlockFloor", BaseTutorialState::UnlockFloor},
        EnumEntry<BaseTutorialState>{"LookFamale", BaseTutorialState::LookFamale},
        EnumEntry<BaseTutorialState>{"LookMale", BaseTutorialState::LookMale},
        EnumEntry<BaseTutorialState>{"TakePhoto", BaseTutorialState::TakePhoto},
        EnumEntry<BaseTutorialState>{"CompleteTask", BaseTutorialState::CompleteTask},
        EnumEntry<BaseTutorialState>{"FastToTask", BaseTutorialState::FastToTask},
    };
};
