/*
 * Numbers the three moods and gives their texts for EnumTraits; FaceUI picks its emoji list and
 * face child by them.
 */
#pragma once
// Moods of the bubble over a figure.
#include "refdata/EnumTraits.h"

enum class FaceType {
    Happy = 0,
    Sad = 1,
    Angry = 2,
};

template <>
struct EnumTraits<FaceType> {
    static constexpr std::string_view typeName = "FaceType";
    static constexpr std::array entries{
        EnumEntry<FaceType>{"Happy", FaceType::Happy},
        EnumEntry<FaceType>{"Sad", FaceType::Sad},
        EnumEntry<FaceType>{"Angry", FaceType::Angry},
    };
};
