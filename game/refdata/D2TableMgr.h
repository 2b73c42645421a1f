#pragma once
// Tab-separated table text to rows: line 1 free text, the field line, then one row per line.
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "core/LocalAssetMgr.h"
#include "engine/base/Log.h"
#include "refdata/EnumTraits.h"
#include "refdata/RefBase.h"

// One parsed line: its raw first field (the duplicate check uses it) and its fields by name.
struct TableRow {
    std::string key;
    FieldMap fields;
    int line = 0;  // its line in the text
};
using TableInfo = std::vector<TableRow>;

class D2TableMgr {
  public:
    // Empty when the asset is missing.
    static TableInfo LoadTable(const TextAsset* tableText, int fieldLine, int contentLine);
    static TableInfo LoadTableByText(const std::string& tableName, const std::string& tableText,
                                     int fieldLine, int contentLine);

    // Reads every parsed line into typed rows of T; bad lines are logged and skipped.
    template <typename T>
    static bool LoadByTable(typename T::Map& _table, const TableInfo& tableInfo);

    // Reads one line; false with the failure text when the row could not be read.
    template <typename T>
    static bool LoadGenericLineBySelf(typename T::Map& _table, const FieldMap& _value, int _line,
                                      std::string& failure);
};

template <typename T>
bool D2TableMgr::LoadGenericLineBySelf(typename T::Map& _table, const FieldMap& _value, int _line,
                                       std::string& failure) {
    using Key = typename T::KeyType;
    auto row = std::make_unique<T>();
    auto it = _value.find(row->GetFirstKeyName());
    const std::string keyText = it == _value.end() ? std::string() : it->second;
    Key key{};
    if constexpr (std::is_same_v<Key, std::string>) {
        // A row type may read its key text (the language table unescapes "\n").
        if constexpr (requires { T::KeyOf(keyText); })
            key = T::KeyOf(keyText);
        else
            key = keyText;
    } else if constexpr (std::is_enum_v<Key>) {
        auto parsed = EnumParse<Key>(keyText, true);
        if (!parsed) {
            failure = "Requested value '" + keyText + "' was not found.";
            return false;
        }
        key = *parsed;
    } else {
        // A key that does not parse would become 0 and replace row 0.
        int v = 0;
        if (!RefBase::TryParseInt(keyText, v)) {
            failure = "表\"" + std::string(T::kRefName) + "\"：第" + std::to_string(_line) +
                      "行第" + row->GetFirstKeyName() + "列: key \"" + keyText +
                      "\" is not a number, the row is left out";
            return false;
        }
        key = static_cast<Key>(v);
    }
    try {
        row->LoadByLine(_value, _line);
    } catch (const std::exception& e) {
        row->ClearData();
        failure = e.what();
        return false;
    }
    row->ClearData();
    _table.Set(key, std::move(row));
    return true;
}

template <typename T>
bool D2TableMgr::LoadByTable(typename T::Map& _table, const TableInfo& tableInfo) {
    const std::string name = T::AssetName();
    int r = 3;
    for (const TableRow& row : tableInfo) {
        std::string failure;
        if (!LoadGenericLineBySelf<T>(_table, row.fields, row.line > 0 ? row.line : r, failure)) {
            eng::Log::Error("{}", failure);
            eng::Log::Error("{}表第{}行解析错误 字段填写错误或是枚举不存在或是存在空行", name, r);
        }
        ++r;
    }
    // A table without rows loads "fine" and its feature silently goes missing: say so like a
    // damaged table.
    if (_table.empty())
        eng::Log::Error(
            "table {} has no rows (empty, or only its header lines): what it feeds "
            "is missing",
            name);
    eng::Log::Info("LoadTable:<{}> end !!! cnt:{}", name, _table.size());
    return true;
}
