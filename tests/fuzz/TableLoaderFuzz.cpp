// Fuzz target: any text as a table, parsed and read into typed rows of two tables.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/Log.h"
#include "refdata/D2TableMgr.h"
#include "refdata/RefMission.h"
#include "refdata/RefRoom.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        eng::Log::Init("", false);  // the loader's diagnostics would drown the fuzzer's output
        return true;
    }();
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const TableInfo info = D2TableMgr::LoadTableByText("fuzz", text, 2, 3);
    RefRoom::cacheMap().clear();
    D2TableMgr::LoadByTable<RefRoom>(RefRoom::cacheMap(), info);
    RefMission::cacheMap().clear();
    D2TableMgr::LoadByTable<RefMission>(RefMission::cacheMap(), info);
    for (const auto& [key, row] : RefRoom::cacheMap())
        (void)row->StepUngradeCostList.size();
    RefRoom::cacheMap().clear();
    RefMission::cacheMap().clear();
    return 0;
}
