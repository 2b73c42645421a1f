/*
 * Copies one table line into the row after the base call sets it.
 */
#include "refdata/RefFactory.h"

void RefFactory::LoadByLine(const FieldMap& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    Index = GetInt("Index");
    PrefabName = GetString("PrefabName");
    FactoryName = GetString("FactoryName");
    Icon = GetString("IconStr");
}
