/*
 * Numbers the kinds of shop area and ties each number to its name, so that EnumName, EnumParse and
 * EnumValues work on them.
 */
#pragma once
// Kinds of area in a shop; the shop's own area is the reception.
#include "refdata/EnumTraits.h"

// Explicit values keep a kind's number fixed when the lines are reordered.
enum class AreaType {
    Reception = 0,
    Dress = 1,
    Wedding = 2,
    BusinessSuit = 3,
    PhotoStudio = 4,
    MakeUpRoom = 5,
    RestRoom = 6,
    DiningRoom = 7,
    OutdoorPhotoStudio = 8,
    Vault = 9,
};

template <>
struct EnumTraits<AreaType> {
    static constexpr std::string_view typeName = "AreaType";
    // A new kind needs an entry here too: without one EnumName gives its number, EnumParse rejects
    // its name and EnumValues skips it.
    static constexpr std::array entries{
        EnumEntry<AreaType>{"Reception", AreaType::Reception},
        EnumEntry<AreaType>{"Dress", AreaType::Dress},
        EnumEntry<AreaType>{"Wedding", AreaType::Wedding},
        EnumEntry<AreaType>{"BusinessSuit", AreaType::BusinessSuit},
        EnumEntry<AreaType>{"PhotoStudio", AreaType::PhotoStudio},
        EnumEntry<AreaType>{"MakeUpRoom", AreaType::MakeUpRoom},
        EnumEntry<AreaType>{"RestRoom", AreaType::RestRoom},
        EnumEntry<AreaType>{"DiningRoom", AreaType::DiningRoom},
        EnumEntry<AreaType>{"OutdoorPhotoStudio", AreaType::OutdoorPhotoStudio},
        EnumEntry<AreaType>{"Vault", AreaType::Vault},
    };
};
