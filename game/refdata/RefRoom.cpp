/*
 * Fills one area row from the table and splits its three step columns into lists.
 */
#include "refdata/RefRoom.h"

void RefRoom::LoadByLine(const FieldMap& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    Index = GetInt("Index");
    Title = GetString("Title");
    AreaType = GetEnum<::AreaType>("AreaType");
    UnlockCost = GetDouble("UnlockCost");
    UnlockTime = GetInt("UnlockTime");
    ResearchIndex = GetInt("ResearchIndex");
    IconStr = GetString("IconStr");
    Desc = GetString("Desc");
    // The step fields add List to their column's name; StepReward alone becomes a list of lists.
    StepUngradeCostList = SplitDoubleList(GetString("StepUngradeCost"));
    StepTimeList = SplitIntList(GetString("StepTime"));
    StepRewardList = SplitDoubleListList(GetString("StepReward"));
}
