/*
 * Loads seventeen reference tables in one fixed order into the cacheMap of each row type. Init
 * does it as a routine, starting each loader through CoDelegator and waiting while it runs;
 * LoadAll makes the same sequence of plain calls. Sixteen tables go through the generic loader,
 * and the language table comes last through LoadLanguage, which counts itself in pendings.
 * ClearAll empties the same maps so that a load can be repeated.
 */
#include "refdata/RefDataMgr.h"

#include "core/CoDelegator.h"
#include "refdata/RefBoost.h"
#include "refdata/RefDiningRoom.h"
#include "refdata/RefDress.h"
#include "refdata/RefFactory.h"
#include "refdata/RefFloor.h"
#include "refdata/RefLanguage.h"
#include "refdata/RefMakeUpRoom.h"
#include "refdata/RefMission.h"
#include "refdata/RefReception.h"
#include "refdata/RefResearch.h"
#include "refdata/RefRestRoom.h"
#include "refdata/RefRoom.h"
#include "refdata/RefRoomLvCost.h"
#include "refdata/RefShop.h"
#include "refdata/RefSpin.h"
#include "refdata/RefUnits.h"
#include "refdata/RefVaultRoom.h"

namespace {

using Loader = eng::Routine (RefDataMgr::*)();

// The load order; the units table comes early so amounts can be shown during the rest.
constexpr Loader kLoaders[] = {
    &RefDataMgr::Co_LoadGeneric<RefDress>,
    &RefDataMgr::Co_LoadGeneric<RefFloor>,
    &RefDataMgr::Co_LoadGeneric<RefUnits>,
    &RefDataMgr::Co_LoadGeneric<RefFactory>,
    &RefDataMgr::Co_LoadGeneric<RefBoost>,
    &RefDataMgr::Co_LoadGeneric<RefShop>,
    &RefDataMgr::Co_LoadGeneric<RefSpin>,
    &RefDataMgr::Co_LoadGeneric<RefRoom>,
    &RefDataMgr::Co_LoadGeneric<RefRoomLvCost>,
    &RefDataMgr::Co_LoadGeneric<RefReception>,
    &RefDataMgr::Co_LoadGeneric<RefRestRoom>,
    &RefDataMgr::Co_LoadGeneric<RefMakeUpRoom>,
    &RefDataMgr::Co_LoadGeneric<RefVaultRoom>,
    &RefDataMgr::Co_LoadGeneric<RefDiningRoom>,
    &RefDataMgr::Co_LoadGeneric<RefResearch>,
    &RefDataMgr::Co_LoadGeneric<RefMission>,
    &RefDataMgr::Co_LoadLanguage,
};

}  // namespace

// Entry i names the table that kLoaders[i] loads, so both lists have to change together.
const char* const RefDataMgr::kTableNames[17] = {
    "dress",     "floor",      "units",      "factory",   "boost",    "shop",
    "spin",      "room",       "roomlvcost", "reception", "restroom", "makeuproom",
    "vaultroom", "diningroom", "research",   "mission",   "language",
};

void RefDataMgr::LoadLanguage() {
    ++pendings;
    const std::string name = RefLanguage::AssetName();
    eng::Log::Info("LoadTable:<{}> start ...", name);
    // Comes before the request, so that the language state is reset before the callback can add
    // rows.
    RefLanguage::BeginLoad();
    auto& table = RefLanguage::cacheMap();
    // The callback owns a copy of name, but this and table are captured by reference and must
    // still exist when it runs.
    LocalAssetMgr::Instance().Load_RefData(name, [this, &table, name](const TextAsset* asset) {
        const TableInfo tableInfo = D2TableMgr::LoadTable(asset, 2, 3);
        // Looking at the first row is enough to judge the columns. A table without rows skips this
        // check and goes on to LoadByTable.
        if (!tableInfo.empty() && !tableInfo.front().fields.count("Key")) {
            // Every row would fail the same way: one line says it all.
            eng::Log::Error(
                "language table: no \"Key\" column on line 2; every text shows in English");
            eng::Log::Info("LoadTable:<{}> end !!! cnt:{}", name, table.size());
            // Balances the increment at the top, because this path returns before LoadByTable and
            // FinishLoad.
            --pendings;
            return;
        }
        if (D2TableMgr::LoadByTable<RefLanguage>(table, tableInfo)) --pendings;
        RefLanguage::FinishLoad();
    });
}

eng::Routine RefDataMgr::Init() {
    eng::Log::Info("RefDataMgr Init Start!!!");
    // The next loader is not called until the previous routine has ended, which is what makes the
    // order of kLoaders the real load order.
    for (Loader load : kLoaders) {
        const eng::RoutineHandle handle = CoDelegator::Instance().Coroutine((this->*load)());
        // A table that loaded at once costs no frame.
        if (CoDelegator::Instance().IsRunning(handle)) co_await eng::WaitRoutine(handle);
    }
    eng::Log::Info("RefDataMgr Init End!!!");
}

// The order of kLoaders is written out again here, so a new table has to be added to kLoaders,
// kTableNames, this function and ClearAll.
void RefDataMgr::LoadAll() {
    eng::Log::Info("RefDataMgr Init Start!!!");
    LoadGeneric<RefDress>(RefDress::cacheMap());
    LoadGeneric<RefFloor>(RefFloor::cacheMap());
    LoadGeneric<RefUnits>(RefUnits::cacheMap());
    LoadGeneric<RefFactory>(RefFactory::cacheMap());
    LoadGeneric<RefBoost>(RefBoost::cacheMap());
    LoadGeneric<RefShop>(RefShop::cacheMap());
    LoadGeneric<RefSpin>(RefSpin::cacheMap());
    LoadGeneric<RefRoom>(RefRoom::cacheMap());
    LoadGeneric<RefRoomLvCost>(RefRoomLvCost::cacheMap());
    LoadGeneric<RefReception>(RefReception::cacheMap());
    LoadGeneric<RefRestRoom>(RefRestRoom::cacheMap());
    LoadGeneric<RefMakeUpRoom>(RefMakeUpRoom::cacheMap());
    LoadGeneric<RefVaultRoom>(RefVaultRoom::cacheMap());
    LoadGeneric<RefDiningRoom>(RefDiningRoom::cacheMap());
    LoadGeneric<RefResearch>(RefResearch::cacheMap());
    LoadGeneric<RefMission>(RefMission::cacheMap());
    LoadLanguage();
    eng::Log::Info("RefDataMgr Init End!!!");
}

void RefDataMgr::ClearAll() {
    RefDress::cacheMap().clear();
    RefFloor::cacheMap().clear();
    RefUnits::cacheMap().clear();
    RefFactory::cacheMap().clear();
    RefBoost::cacheMap().clear();
    RefShop::cacheMap().clear();
    RefSpin::cacheMap().clear();
    RefRoom::cacheMap().clear();
    RefRoomLvCost::cacheMap().clear();
    RefReception::cacheMap().clear();
    RefRestRoom::cacheMap().clear();
    RefMakeUpRoom::cacheMap().clear();
    RefVaultRoom::cacheMap().clear();
    RefDiningRoom::cacheMap().clear();
    RefResearch::cacheMap().clear();
    RefMission::cacheMap().clear();
    RefLanguage::cacheMap().clear();
    // The language table also gets the call that LoadLanguage makes before filling it; for the
    // other sixteen, emptying the map is all that is done.
    RefLanguage::BeginLoad();
}
