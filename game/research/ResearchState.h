/*
 * Names the stages of a research. RefrshState chooses among them: the unlock flag gives
 * ResearchComplete, a start time gives Researching, and otherwise the prerequisites decide between
 * Lock and CanResearch.
 */
#pragma once
// Where a research stands; derived at start-up, never stored.
#include "refdata/EnumTraits.h"

enum class ResearchState {
    Lock = 0,
    CanResearch = 1,
    Researching = 2,
    ResearchComplete = 3,
};

template <>
struct EnumTraits<ResearchState> {
    static constexpr std::string_view typeName = "ResearchState";
    static constexpr std::array entries{
        EnumEntry<ResearchState>{"Lock", ResearchState::Lock},
        EnumEntry<ResearchState>{"CanResearch", ResearchState::CanResearch},
        EnumEntry<ResearchState>{"Researching", ResearchState::Researching},
        EnumEntry<ResearchState>{"ResearchComplete", ResearchState::ResearchComplete},
    };
};
