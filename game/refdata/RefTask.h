/*
 * Keys each task row by TaskId and pairs a task kind with a Condition number, all at zero defaults
 * until LoadByLine runs.
 */
#pragma once
// One task (the table is not loaded).
#include <string>

#include "refdata/RefRow.h"
#include "refdata/TaskType.h"

class RefTask : public RefRow<RefTask> {
  public:
    static constexpr const char* kRefName = "RefTask";

    int TaskId = 0;
    ::TaskType TaskType = ::TaskType{};
    int Condition = 0;

    std::string GetFirstKeyName() const override { return "TaskId"; }
    void LoadByLine(const FieldMap& _value, int _line) override;
};
