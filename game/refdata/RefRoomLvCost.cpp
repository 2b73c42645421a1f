/*
 * Reads the four cost columns of one area row and hands one out by line type: value 2 picks
 * CostIndex102List, read from Cost102.
 */
#include "refdata/RefRoomLvCost.h"

void RefRoomLvCost::LoadByLine(const FieldMap& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    Index = GetInt("Index");
    Title = GetString("Title");
    CostIndex100List = SplitDoubleListList(GetString("Cost100"));
    CostIndex101List = SplitDoubleListList(GetString("Cost101"));
    CostIndex102List = SplitDoubleListList(GetString("Cost102"));
    CostIndex103List = SplitDoubleListList(GetString("Cost103"));
}

// The pointer leads into this row, so it must not be used after the row is gone.
const std::vector<std::vector<double>>* RefRoomLvCost::CostList(int lineTypeValue) const {
    switch (lineTypeValue) {
        case 0:
            return &CostIndex100List;
        case 1:
            return &CostIndex101List;
        case 2:
            return &CostIndex102List;
        case 3:
            return &CostIndex103List;
        default:
            return nullptr;
    }
}
