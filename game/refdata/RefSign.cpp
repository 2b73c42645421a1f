#include "refdata/RefSign.h"

void RefSign::LoadByLine(const FieldMap& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    Day = GetInt("Day");
    RewardType = GetEnum<::RewardType>("RewardType");
    RewardNum = GetInt("RewardNum");
}
