/*
 * Holds one research in plain fields that stay zero or empty until LoadByLine fills them. RefRow
 * supplies the lookup by int key, with Index as the key column.
 */
#pragma once
// One research of the tree every shop carries.
#include <string>

#include "refdata/AreaType.h"
#include "refdata/RefRow.h"
#include "refdata/ResearchType.h"

class RefResearch : public RefRow<RefResearch> {
  public:
    static constexpr const char* kRefName = "RefResearch";

    int Index = 0;
    std::string Title;
    std::string Title2;
    ::AreaType AreaType = ::AreaType{};
    ::ResearchType ResearchType = ::ResearchType{};
    int Step = 0;
    int Time = 0;
    double Cost = 0.0;
    // Kept as the table's text; LoadByLine does not split it.
    std::string Conditions;
    float Reward = 0.0f;
    int UIPos = 0;
    std::string IconStr;
    std::string Desc;
    std::string MainDesc;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const FieldMap& _value, int _line) override;
};
