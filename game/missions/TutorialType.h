#pragma once
// Which tutorial runs; TutorialID holds the one to run next.
#include "refdata/EnumTraits.h"

enum class TutorialType { Null = 0, BaseTutorial = 1, ClickVip = 2 };

template <>
struct EnumTraits<TutorialType> {
    static constexpr std::string_view typeName = "TutorialType";
    static constexpr std::array entries{
        EnumEntry<TutorialType>{"Null", TutorialType::Null},
        EnumEntry<TutorialType>{"BaseTutorial", TutorialType::BaseTutorial},
        EnumEntry<TutorialType>{"ClickVip", TutorialType::ClickVip},
    };
};
