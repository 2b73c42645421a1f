#pragma once
// Preferences in one SQLite file, written through on every set so a killed process loses
// nothing that was set. Reads come from an in-memory copy loaded at open. A file that cannot
// be used is moved aside and a fresh store started; if no file works at all, the values live
// in memory for this run.
#include <filesystem>
#include <string>

#include "engine/prefs/MemoryPrefs.h"
#include "engine/prefs/PrefsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class SqlitePrefs : public PrefsStore {
  public:
    explicit SqlitePrefs(std::filesystem::path file);
    ~SqlitePrefs() override;
    SqlitePrefs(const SqlitePrefs&) = delete;
    SqlitePrefs& operator=(const SqlitePrefs&) = delete;

    int32_t GetInt(std::string_view key, int32_t defaultValue) const override;
    void SetInt(std::string_view key, int32_t value) override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    void SetFloat(std::string_view key, float value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    void SetString(std::string_view key, std::string_view value) override;

    PrefsKind KindOf(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Flush() override;

    // False when the store fell back to memory.
    bool IsPersistent() const { return m_db != nullptr; }
    const std::filesystem::path& File() const { return m_file; }

  private:
    enum class OpenResult { Ok, Broken, Unavailable };

    OpenResult TryOpen(std::string& why);
    OpenResult Fail(int rc, std::string& why);
    int CheckSchema(std::string& why, bool& hasTable);
    bool LoadAll(std::string& why, int& rc);
    bool MoveAside(std::filesystem::path& movedTo);
    void Close(bool checkpoint);
    void BindKeyKind(std::string_view key, PrefsKind kind);
    void Run(sqlite3_stmt* stmt, std::string_view key);

    std::filesystem::path m_file;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_upsert = nullptr;
    sqlite3_stmt* m_delete = nullptr;
    sqlite3_stmt* m_deleteAll = nullptr;
    MemoryPrefs m_cache;
    // Log a failing disk once, not on every set, until a write succeeds again.
    bool m_writeFailing = false;
};

}  // namespace eng
