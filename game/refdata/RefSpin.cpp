#include "refdata/RefSpin.h"

void RefSpin::LoadByLine(const FieldMap& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    Index = GetInt("Index");
    RewardType = GetEnum<::RewardType>("RewardType");
    Value = GetInt("Value");
    Probability = GetInt("Probability");
}
