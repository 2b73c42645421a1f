/*
 * Declares two values and the texts that EnumTraits pairs with them.
 */
#pragma once
// Kinds of shop item.
#include "refdata/EnumTraits.h"

enum class ItemType {
    TimeWarp = 0,
    Boost = 1,
};

template <>
struct EnumTraits<ItemType> {
    static constexpr std::string_view typeName = "ItemType";
    // A value needs its own entry here to have a text.
    static constexpr std::array entries{
        EnumEntry<ItemType>{"TimeWarp", ItemType::TimeWarp},
        EnumEntry<ItemType>{"Boost", ItemType::Boost},
    };
};
