#pragma once
// Columns shared by the seven upgrade-line tables; each table adds its own type column.
#include <string>
#include <vector>

#include "refdata/RefRow.h"

template <typename Derived>
class RefUpgradeLine : public RefRow<Derived> {
  public:
    int Index = 0;
    int BaseCost = 0;
    std::string Title;
    int DefaultLv = 0;  // the line's level when nothing is stored
    std::string IconStr;
    std::string Desc;
    std::string MaxLv;               // as written
    std::vector<int> MaxLvStepList;  // cumulative level caps for area ranks 1, 2, 3, ...

    std::string GetFirstKeyName() const override { return "Index"; }

  protected:
    // The columns after the type column, in the tables' reading order.
    void ReadLineColumns(bool hasTitle) {
        BaseCost = this->GetInt("BaseCost");
        if (hasTitle) {
            Title = this->GetString("Title");
            DefaultLv = this->GetInt("DefaultLv");
            IconStr = this->GetString("IconStr");
            Desc = this->GetString("Desc");
            MaxLv = this->GetString("MaxLv");
        } else {
            DefaultLv = this->GetInt("DefaultLv");
            MaxLv = this->GetString("MaxLv");
            IconStr = this->GetString("IconStr");
            Desc = this->GetString("Desc");
        }
        MaxLvStepList = RefBase::SplitIntList(MaxLv);
    }
};
