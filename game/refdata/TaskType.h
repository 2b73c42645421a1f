#pragma once
// Kinds of task of the task table, which the game does not load; no kind is defined yet.
#include "refdata/EnumTraits.h"

enum class TaskType {
    Null = 0,
};

template <>
struct EnumTraits<TaskType> {
    static constexpr std::string_view typeName = "TaskType";
    static constexpr std::array entries{
        EnumEntry<TaskType>{"Null", TaskType::Null},
    };
};
