/*
 * Names the vault's single upgrade line, Capacity, which is also what a value-initialised
 * VaultRoomType field holds.
 */
#pragma once
// Upgrade lines of the vault.
#include "refdata/EnumTraits.h"

enum class VaultRoomType {
    Capacity = 0,
};

template <>
struct EnumTraits<VaultRoomType> {
    static constexpr std::string_view typeName = "VaultRoomType";
    static constexpr std::array entries{
        EnumEntry<VaultRoomType>{"Capacity", VaultRoomType::Capacity},
    };
};
