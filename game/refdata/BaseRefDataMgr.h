#pragma once
// Loading of one table into its row map: the asset "refdata/<name>", parsed with the field
// names on line 2 and rows from line 3.
#include "core/LocalAssetMgr.h"
#include "core/Singleton.h"
#include "engine/base/Log.h"
#include "engine/core/Routine.h"
#include "refdata/D2TableMgr.h"

template <typename T>
class BaseRefDataMgr : public Singleton<T> {
  public:
    // Tables being loaded; back to 0 after each table.
    int Pendings() const { return pendings; }

    template <typename TRow>
    eng::Routine Co_LoadGeneric() {
        LoadGeneric<TRow>(TRow::cacheMap());
        co_return;
    }

    template <typename TRow>
    void LoadGeneric(typename TRow::Map& _table) {
        ++pendings;
        const std::string name = TRow::AssetName();
        eng::Log::Info("LoadTable:<{}> start ...", name);
        LocalAssetMgr::Instance().Load_RefData(name, [this, &_table](const TextAsset* asset) {
            const TableInfo tableInfo = D2TableMgr::LoadTable(asset, 2, 3);
            if (D2TableMgr::LoadByTable<TRow>(_table, tableInfo)) --pendings;
        });
    }

  protected:
    int pendings = 0;
};
