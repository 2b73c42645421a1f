#pragma once
// Whether a view is bound to a model.
#include "refdata/EnumTraits.h"

enum class ItemState {
    None = 0,
    InUse = 1,
};

template <>
struct EnumTraits<ItemState> {
    static constexpr std::string_view typeName = "ItemState";
    static constexpr std::array entries{
        EnumEntry<ItemState>{"None", ItemState::None},
        EnumEntry<ItemState>{"InUse", ItemState::InUse},
    };
};
