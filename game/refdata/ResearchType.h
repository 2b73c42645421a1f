/*
 * Names the four effects a research can have and pairs each with its table spelling. A value added
 * to the enum needs an entry in the array as well.
 */
#pragma once
// What a completed research raises.
#include "refdata/EnumTraits.h"

enum class ResearchType {
    UpRank = 0,
    NewBuild = 1,
    Discount = 2,
    UpProfit = 3,
};

template <>
struct EnumTraits<ResearchType> {
    static constexpr std::string_view typeName = "ResearchType";
    static constexpr std::array entries{
        EnumEntry<ResearchType>{"UpRank", ResearchType::UpRank},
        EnumEntry<ResearchType>{"NewBuild", ResearchType::NewBuild},
        EnumEntry<ResearchType>{"Discount", ResearchType::Discount},
        EnumEntry<ResearchType>{"UpProfit", ResearchType::UpProfit},
    };
};
