#pragma once
// Preferences in one SQLite file, written through on every set so a killed process loses
// nothing that was set. Reads come from an in-memory copy loaded at open. A file that fails
// its integrity check is moved aside and a fresh store started; one that is read-only or
// unreadable is left untouched and the values live in memory for this run, as they do when no
// file works at all. A write that fails stays marked and is written again with the next one
// that succeeds, on Flush and on close.
#include <chrono>
#include <filesystem>
#include <set>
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
    // The file is held by another running game: this one must not play on it.
    bool LockedByAnother() const { return m_lockedByAnother; }
    // The file could be read but not written: its values are loaded, changes stay in memory.
    bool ReadOnly() const { return m_readOnly; }
    // Keys whose last write failed and waits to be written again.
    size_t UnwrittenCount() const { return m_dirty.size(); }
    // Caps the file at this many pages, as a full disk would (tests and tools).
    void SetMaxPageCount(int pages);
    // Only a file that is not a database or fails its integrity check is moved aside.
    static bool IsIntegrityFailure(int sqliteCode);
    const std::filesystem::path& File() const { return m_file; }
    // Every value as this run sees it.
    const MemoryPrefs& Values() const { return m_cache; }

  private:
    enum class OpenResult { Ok, Broken, Unavailable, ReadOnly, Locked };

    OpenResult TryOpen(std::string& why);
    OpenResult Fail(int rc, std::string& why);
    int CheckSchema(std::string& why, bool& hasTable);
    bool LoadAll(std::string& why, int& rc);
    bool MoveAside(std::filesystem::path& movedTo);
    void Close(bool checkpoint);
    void BindKeyKind(std::string_view key, PrefsKind kind);
    bool Run(sqlite3_stmt* stmt, std::string_view key);
    // Writes the cached value of every key whose write failed; true when none is left.
    bool RetryUnwritten();
    bool WriteFromCache(const std::string& key);
    bool OpenReadOnly(std::string& why);
    void Checkpoint();

    std::filesystem::path m_file;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_upsert = nullptr;
    sqlite3_stmt* m_delete = nullptr;
    sqlite3_stmt* m_deleteAll = nullptr;
    MemoryPrefs m_cache;
    // Log a failing disk once, not on every set, until a write succeeds again.
    bool m_writeFailing = false;
    bool m_retrying = false;
    bool m_lockedByAnother = false;
    bool m_readOnly = false;
    std::set<std::string, std::less<>> m_dirty;
    std::chrono::steady_clock::time_point m_lastCheckpoint = std::chrono::steady_clock::now();
};

}  // namespace eng
