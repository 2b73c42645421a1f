/*
 * Fills one research from a table row, starting with the base call that receives it.
 */
#include "refdata/RefResearch.h"

void RefResearch::LoadByLine(const FieldMap& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    Index = GetInt("Index");
    Title = GetString("Title");
    Title2 = GetString("Title2");
    AreaType = GetEnum<::AreaType>("AreaType");
    ResearchType = GetEnum<::ResearchType>("ResearchType");
    Step = GetInt("Step");
    Time = GetInt("Time");
    Cost = GetDouble("Cost");
    Conditions = GetString("Conditions");
    Reward = GetFloat("Reward");
    UIPos = GetInt("UIPos");
    IconStr = GetString("IconStr");
    Desc = GetString("Desc");
    // The column is Desc2 although the field is MainDesc; the other fields share their column's
    // name.
    MainDesc = GetString("Desc2");
}
