#pragma once
// Loads every reference table once at boot, one after the other, in a fixed order.
#include "engine/core/Routine.h"
#include "refdata/BaseRefDataMgr.h"

class RefDataMgr : public BaseRefDataMgr<RefDataMgr> {
  public:
    // The boot waits for this routine.
    eng::Routine Init();
    void InitBasic() {}

    // The same loading without routines (tools, benchmarks, tests that need the tables).
    void LoadAll();
    // Empties every loaded table (tools that load twice).
    void ClearAll();
    // The seventeen tables in load order, by asset name (the language table last).
    static const char* const kTableNames[17];

    // The language table: checked for its key column, loaded, its lacking columns logged. A
    // table without the key column loads nothing and every text shows in English.
    void LoadLanguage();
    eng::Routine Co_LoadLanguage() {
        LoadLanguage();
        co_return;
    }
};
