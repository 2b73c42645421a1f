#pragma once
// Preferences in one SQLite file, written through on every set so a killed process loses
// nothing that was set. Reads come from an in-memory copy loaded at open. A file that fails
// its integrity check is moved aside and a fresh store started; one that is read-only or
// unreadable is left untouched and the values live in memory for this run, as they do when no
// file works at all. A write that fails stays marked and is written again with the next one
// that succeeds, on Flush and on close. What the player must be told (progress not kept, play
// rolled back, an import cut short) is kept in Problems() for the game to show.
#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/prefs/MemoryPrefs.h"
#include "engine/prefs/PrefsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

// Why this run's progress is, or was, not what the player expects.
enum class StoreProblem {
    MemoryOnly,         // no file could be used: nothing is kept
    ReadOnly,           // the file is read, nothing done now is kept
    SecondInstance,     // another running game holds the file
    RolledBack,         // the last run's latest changes were damaged and are gone
    MovedAside,         // the file was damaged: set aside, a fresh store started
    ImportInterrupted,  // an import was cut short; the save is whole, the old one backed up
};

class SqlitePrefs : public PrefsStore {
  public:
    // Beside the save while an import replaces it; holds the backup's path.
    static constexpr const char* kImportMarker = ".importing";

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
    // Writes are failing now (a full disk): this run's latest changes are not kept yet.
    bool WritesFailing() const { return m_writeFailing; }
    const std::vector<StoreProblem>& Problems() const { return m_problems; }
    // RolledBack: UTC seconds of the last state that was kept (0 when unknown).
    int64_t KeptUntil() const { return m_keptUntil; }
    // MovedAside: where the damaged file went.
    const std::filesystem::path& MovedTo() const { return m_movedTo; }
    // ImportInterrupted: where the save from before the import is kept.
    const std::filesystem::path& ImportBackup() const { return m_importBackup; }
    // Every key replaced by values in one transaction: all of them or, on failure, none.
    bool ReplaceAll(const MemoryPrefs& values, std::string& why);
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
    bool LoadReadOnly(int flags, const std::string& name, std::string& why);
    void Checkpoint();
    // The WAL left beside the file, read before SQLite replays it: damaged frames of its
    // current generation mean committed changes SQLite will drop.
    bool WalIsDamaged() const;
    void CheckLastRun(bool walWasDamaged, bool walExisted, int64_t mainWritten);
    void SetRunOpen(bool open);
    void NoteInterruptedImport();
    // Another running game holds the save: this run keeps its values in memory.
    void RefuseSecondInstance(const std::string& why);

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
    int m_lockFd = -1;  // flock of <file>.lock, held for the store's life
    std::set<std::string, std::less<>> m_dirty;
    std::vector<StoreProblem> m_problems;
    int64_t m_keptUntil = 0;
    std::filesystem::path m_importBackup;
    std::filesystem::path m_movedTo;
    std::chrono::steady_clock::time_point m_lastCheckpoint = std::chrono::steady_clock::now();
};

}  // namespace eng
