#include "engine/prefs/SqlitePrefs.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/time/WallClock.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

// The WAL shrinks back to this after a checkpoint instead of keeping its largest size.
constexpr int64_t kJournalSizeLimit = 1 << 20;
// Another instance holding the file briefly should not cost a frame more than this.
constexpr int kBusyTimeoutMs = 200;
// A crash loses at most this much play: the WAL is folded into the file this often.
constexpr auto kCheckpointEvery = std::chrono::seconds(60);

// kind is replaced together with value, so a key first set as an int can later hold a string.
const char* kUpsertSql =
    "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";

// An empty string_view may carry a null pointer, which SQLite would bind as NULL.
const char* TextPtr(std::string_view s) {
    return s.data() ? s.data() : "";
}

// First column of the first row of a one-row statement.
int FirstText(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    // A statement that gives no row leaves SQLITE_DONE in rc, which callers treat as a failure.
    if (rc == SQLITE_OK) rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
        // The text belongs to the statement and is gone after finalize, so it is copied out first.
        const unsigned char* t = sqlite3_column_text(st, 0);
        out = t ? reinterpret_cast<const char*>(t) : "";
        rc = SQLITE_OK;
    }
    sqlite3_finalize(st);
    return rc;
}

// Appends to the full name and keeps the extension: save.db becomes save.db-wal, the name SQLite
// itself uses for the log.
fs::path WithSuffix(const fs::path& p, const std::string& suffix) {
    return fs::path(p.native() + suffix);
}

}  // namespace

SqlitePrefs::SqlitePrefs(fs::path file) : m_file(std::move(file)) {
    // SQLite reads "file:" names as URIs and ":memory:" specially; an absolute path is neither.
    std::error_code ec;
    const fs::path abs = fs::absolute(m_file, ec);
    if (!ec) m_file = abs;

    std::string why;
    // Two games started at the same moment both met SQLite's lock mid-open and both gave up;
    // a lock of the whole file first lets exactly one of them through.
    m_lockFd = ::open(WithSuffix(m_file, ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_lockFd >= 0 && ::flock(m_lockFd, LOCK_EX | LOCK_NB) != 0) {
        why = errno == EWOULDBLOCK ? "its lock file is held" : std::strerror(errno);
        ::close(m_lockFd);
        m_lockFd = -1;
        RefuseSecondInstance(why);
        return;
    }
    OpenResult r = TryOpen(why);
    if (r == OpenResult::Ok) {
        NoteInterruptedImport();
        return;
    }
    if (r == OpenResult::Locked) {
        RefuseSecondInstance(why);
        return;
    }
    if (r == OpenResult::ReadOnly) {
        // Left as it is: the player's progress is in it.
        if (OpenReadOnly(why)) {
            m_readOnly = true;
            m_problems.push_back(StoreProblem::ReadOnly);
            Log::Error(
                "Save store {} is read-only ({}): playing from it, but nothing done in this "
                "run can be saved; keeping this run's changes in memory only",
                m_file.string(), why);
            return;
        }
        Log::Error(
            "Save store {} cannot be read ({}); left untouched, keeping this run's values "
            "in memory only",
            m_file.string(), why);
        m_problems.push_back(StoreProblem::MemoryOnly);
        return;
    }
    if (r == OpenResult::Broken) {
        fs::path movedTo;
        if (!MoveAside(movedTo)) {
            Log::Error(
                "Save store {} is unusable ({}) and could not be moved aside; "
                "keeping this run's values in memory only",
                m_file.string(), why);
            m_problems.push_back(StoreProblem::MemoryOnly);
            return;
        }
        Log::Error("Save store {} is unusable ({}); moved it aside to {} and started a fresh store",
                   m_file.string(), why, movedTo.string());
        r = TryOpen(why);
        if (r == OpenResult::Ok) {
            m_movedTo = movedTo;
            m_problems.push_back(StoreProblem::MovedAside);
            return;
        }
    }
    Log::Error("Save store {} could not be opened ({}); keeping this run's values in memory only",
               m_file.string(), why);
    m_problems.push_back(StoreProblem::MemoryOnly);
}

SqlitePrefs::~SqlitePrefs() {
    Close(true);
    if (m_lockFd >= 0) ::close(m_lockFd);
}

// Extended codes carry the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267, and 267 &
// 0xff is 11, SQLITE_CORRUPT. A true result gets the file moved aside, so passing conditions such
// as a full disk must stay out of this list.
bool SqlitePrefs::IsIntegrityFailure(int sqliteCode) {
    switch (sqliteCode & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_SCHEMA:
            return true;
        default:
            return false;
    }
}

// Closes the connection and sorts the error code into an outcome. The message is fetched first
// because sqlite3_errmsg needs the connection that Close ends. A reason already given, such as one
// from CheckSchema, is kept.
SqlitePrefs::OpenResult SqlitePrefs::Fail(int rc, std::string& why) {
    if (why.empty()) why = m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc);
    Close(false);
    // LoadAll may have stored some rows before failing, and a half-filled cache must not pass for
    // the player's values.
    m_cache.DeleteAll();
    if (IsIntegrityFailure(rc)) return OpenResult::Broken;
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return OpenResult::Locked;
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_READONLY:
        case SQLITE_AUTH:
            return OpenResult::ReadOnly;
        default:
            // Out of memory, disk full, I/O: the file may be fine, so leave it be.
            return OpenResult::Unavailable;
    }
}

bool SqlitePrefs::OpenReadOnly(std::string& why) {
    // A read-only connection to a WAL file makes -wal and -shm with the file's own mode, so a
    // read-only save would leave them read-only and lock the next (writable) start out.
    std::error_code ec;
    const bool hadWal = fs::exists(WithSuffix(m_file, "-wal"), ec);
    const bool hadShm = fs::exists(WithSuffix(m_file, "-shm"), ec);
    std::string first;
    bool ok = LoadReadOnly(SQLITE_OPEN_READONLY, m_file.string(), first);
    if (!ok) {
        // Without a writable folder or -shm, SQLite cannot open a WAL file read-only; as an
        // unchanging file it can (a WAL from a crash is then not replayed: it is not ours to
        // fold in).
        std::string uri = "file:";
        for (const char c : m_file.string()) {
            if (c == '%' || c == '?' || c == '#')
                uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
            else
                uri += c;
        }
        uri += "?immutable=1";
        std::string second;
        ok = LoadReadOnly(SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, uri, second);
        if (ok)
            Log::Warning("Save store {}: opened as an unchanging file ({})", m_file.string(),
                         first);
        else
            why = first + "; " + second;
    }
    if (!hadWal && fs::file_size(WithSuffix(m_file, "-wal"), ec) == 0 && !ec)
        fs::remove(WithSuffix(m_file, "-wal"), ec);
    if (!hadShm && !fs::exists(WithSuffix(m_file, "-wal"), ec))
        fs::remove(WithSuffix(m_file, "-shm"), ec);
    return ok;
}

bool SqlitePrefs::LoadReadOnly(int flags, const std::string& name, std::string& why) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        return false;
    }
    m_db = db;
    bool hasTable = false;
    std::string integrity;
    rc = FirstText(m_db, "PRAGMA integrity_check", integrity);
    if (rc == SQLITE_OK && integrity != "ok") {
        why = "integrity check: " + integrity.substr(0, integrity.find('\n'));
        rc = SQLITE_CORRUPT;
    }
    if (rc == SQLITE_OK) rc = CheckSchema(why, hasTable);
    // LoadAll ends with SQLITE_DONE when every row was read.
    if (rc == SQLITE_OK && hasTable)
        rc = LoadAll(why, rc) ? SQLITE_OK
                              : (rc == SQLITE_OK || rc == SQLITE_DONE ? SQLITE_ERROR : rc);
    if (rc != SQLITE_OK && why.empty()) why = sqlite3_errmsg(m_db);
    sqlite3_close(m_db);
    m_db = nullptr;
    if (rc != SQLITE_OK) {
        m_cache.DeleteAll();
        return false;
    }
    return true;
}

SqlitePrefs::OpenResult SqlitePrefs::TryOpen(std::string& why) {
    why.clear();
    std::error_code ec;
    const fs::file_status st = fs::status(m_file, ec);
    const bool existed = fs::exists(st);
    if (existed && !fs::is_regular_file(st)) {
        why = "not a regular file";
        return OpenResult::Unavailable;
    }
    if (existed && fs::file_size(m_file, ec) == 0 && !ec)
        Log::Warning("Save store {} is empty (0 bytes): starting from a new game", m_file.string());
    std::error_code walEc;
    const auto walBytes = fs::file_size(WithSuffix(m_file, "-wal"), walEc);
    const bool walDamaged = existed && !walEc && WalIsDamaged();
    int64_t mainWritten = 0;
    if (struct stat sb{}; existed && ::stat(m_file.c_str(), &sb) == 0) mainWritten = sb.st_mtime;
    if (existed && ::access(m_file.c_str(), W_OK) == 0) {
        // Side files left read-only by a read-only run would make a writable save read-only.
        for (const char* side : {"-wal", "-shm"}) {
            const fs::path p = WithSuffix(m_file, side);
            if (fs::exists(p, ec) && ::access(p.c_str(), W_OK) != 0) {
                fs::permissions(p, fs::status(m_file, ec).permissions(), ec);
                Log::Warning("Save store {}: {} was not writable{}", m_file.string(), p.string(),
                             ec ? "; " + ec.message() : ", made writable like the save");
            }
        }
    }

    int rc =
        sqlite3_open_v2(m_file.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        OpenResult r = Fail(rc, why);
        // A file that was never there cannot be moved aside; its folder is the problem.
        return existed ? r : OpenResult::Unavailable;
    }
    if (sqlite3_db_readonly(m_db, "main") == 1) {
        why = "file is read-only";
        Close(false);
        return OpenResult::ReadOnly;
    }
    // Until the file is accepted, closing must not fold its WAL into it or delete the WAL.
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // One process owns the save: a second instance would write over the first one's keys
    // from a stale copy. Holding the lock also spares the shared-memory locking per write.
    rc = sqlite3_exec(m_db, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return Fail(rc, why);
    sqlite3_busy_timeout(m_db, kBusyTimeoutMs);

    {
        std::string result;
        // The full check: the store is small, and a quick check misses keys out of order and
        // NULLs where none may be.
        rc = FirstText(m_db, "PRAGMA integrity_check", result);
        if (rc != SQLITE_OK) return Fail(rc, why);
        if (result != "ok") {
            Close(false);
            // The report can list every damaged page; its first finding says enough.
            if (result.starts_with("*** ")) result.erase(0, result.find('\n') + 1);
            why = "integrity check: " + result.substr(0, result.find('\n'));
            return OpenResult::Broken;
        }
    }

    bool hasTable = false;
    rc = CheckSchema(why, hasTable);
    if (rc != SQLITE_OK) return Fail(rc, why);

    {
        std::string result;
        rc = FirstText(m_db, "PRAGMA journal_mode=WAL", result);
        if (rc != SQLITE_OK) return Fail(rc, why);
        if (result != "wal")
            Log::Warning("Save store {}: journal mode is '{}', not WAL", m_file.string(), result);
    }

    const std::string setup =
        "PRAGMA synchronous=NORMAL;"
        "PRAGMA journal_size_limit=" +
        std::to_string(kJournalSizeLimit) +
        ";"
        "CREATE TABLE IF NOT EXISTS prefs("
        "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;"
        // Take the write lock now, not at the first set.
        "BEGIN EXCLUSIVE; COMMIT;";
    rc = sqlite3_exec(m_db, setup.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return Fail(rc, why);
    // A header of a newer format (write version above 2) opens but refuses every write: a
    // write that changes nothing finds that out now, not at the first set.
    rc = sqlite3_exec(m_db, "BEGIN IMMEDIATE; DELETE FROM prefs WHERE 0; COMMIT;", nullptr, nullptr,
                      nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        if ((rc & 0xff) == SQLITE_READONLY) why = "its header does not allow writing";
        return Fail(rc, why);
    }

    rc = sqlite3_prepare_v3(m_db, kUpsertSql, -1, SQLITE_PREPARE_PERSISTENT, &m_upsert, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v3(m_db, "DELETE FROM prefs WHERE key = ?1", -1,
                                SQLITE_PREPARE_PERSISTENT, &m_delete, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v3(m_db, "DELETE FROM prefs", -1, SQLITE_PREPARE_PERSISTENT,
                                &m_deleteAll, nullptr);
    if (rc != SQLITE_OK) return Fail(rc, why);

    if (hasTable && !LoadAll(why, rc)) return Fail(rc, why);
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // A WAL left by a crash is replayed when valid; one SQLite ignores is worth a line.
    int walFrames = 0;
    if (sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &walFrames, nullptr) ==
            SQLITE_OK &&
        !walEc && walBytes > 32 && walFrames <= 0)
        Log::Warning(
            "Save store {}: found a write-ahead log of {} bytes it could not use; the "
            "changes in it are lost",
            m_file.string(), walBytes);
    CheckLastRun(walDamaged, existed && !walEc, mainWritten);
    SetRunOpen(true);
    m_lastCheckpoint = std::chrono::steady_clock::now();
    return OpenResult::Ok;
}

// Returns SQLITE_OK both for a prefs table of the expected layout and for a database without
// tables; hasTable tells them apart. Any other layout is given as SQLITE_NOTADB, which Fail turns
// into Broken, so TryOpen's caller moves the file aside and does not write to it.
int SqlitePrefs::CheckSchema(std::string& why, bool& hasTable) {
    int tables = 0;
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(m_db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1,
                                &st, nullptr);
    // Each SQLITE_ROW is set back to SQLITE_OK to keep the loop going. An error or a failed
    // prepare ends it as well, so only SQLITE_DONE means the whole list was read.
    while (rc == SQLITE_OK && (rc = sqlite3_step(st)) == SQLITE_ROW) {
        ++tables;
        const unsigned char* t = sqlite3_column_text(st, 0);
        if (t && std::string_view(reinterpret_cast<const char*>(t)) == "prefs") hasTable = true;
        rc = SQLITE_OK;
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) return rc;
    if (!hasTable) {
        if (tables == 0) return SQLITE_OK;
        // Someone else's database: do not add our table to it.
        why = "database has no prefs table";
        return SQLITE_NOTADB;
    }

    std::vector<std::string> columns;
    rc = sqlite3_prepare_v2(m_db, "SELECT name, pk FROM pragma_table_info('prefs')", -1, &st,
                            nullptr);
    bool keyIsPrimary = false;
    while (rc == SQLITE_OK && (rc = sqlite3_step(st)) == SQLITE_ROW) {
        const unsigned char* t = sqlite3_column_text(st, 0);
        columns.emplace_back(t ? reinterpret_cast<const char*>(t) : "");
        // pk is the column's place in the primary key, counted from 1, and 0 for a column outside
        // it.
        if (columns.back() == "key" && sqlite3_column_int(st, 1) == 1) keyIsPrimary = true;
        rc = SQLITE_OK;
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) return rc;
    // The order counts too: key, value, kind is refused although all three columns exist.
    if (columns != std::vector<std::string>{"key", "kind", "value"} || !keyIsPrimary) {
        why = "prefs table has an unexpected layout";
        return SQLITE_NOTADB;
    }
    return SQLITE_OK;
}

// Copies the rows into m_cache. A row whose kind and SQL type disagree is skipped with a warning
// and stays in the file until it is overwritten or deleted; a failing step ends the load with
// false and its code in rc.
bool SqlitePrefs::LoadAll(std::string& why, int& rc) {
    sqlite3_stmt* st = nullptr;
    rc = sqlite3_prepare_v2(m_db, "SELECT key, kind, value FROM prefs", -1, &st, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(st)) == SQLITE_ROW) {
        rc = SQLITE_OK;
        const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        // Taking the length from SQLite keeps a key with a zero byte inside it whole. The text is
        // fetched before its length because the fetch may convert the value.
        const std::string key(k ? k : "", static_cast<size_t>(sqlite3_column_bytes(st, 0)));
        const int kind = sqlite3_column_int(st, 1);
        const int type = sqlite3_column_type(st, 2);
        if (kind == static_cast<int>(PrefsKind::Int) && type == SQLITE_INTEGER) {
            // Read as 64 bits, so 2147483648 is seen to be out of range and goes to the warning
            // below; as 32 bits it would wrap to -2147483648.
            const int64_t v = sqlite3_column_int64(st, 2);
            if (v >= std::numeric_limits<int32_t>::min() &&
                v <= std::numeric_limits<int32_t>::max()) {
                m_cache.Put(key, static_cast<int32_t>(v));
                continue;
            }
        } else if (kind == static_cast<int>(PrefsKind::Float) &&
                   (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
            m_cache.Put(key, static_cast<float>(sqlite3_column_double(st, 2)));
            continue;
        } else if (kind == static_cast<int>(PrefsKind::Float) && type == SQLITE_NULL) {
            // SQLite stores a NaN as NULL.
            m_cache.Put(key, std::numeric_limits<float>::quiet_NaN());
            continue;
        } else if (kind == static_cast<int>(PrefsKind::String) && type == SQLITE_TEXT) {
            const auto* v = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
            m_cache.Put(key,
                        std::string(v ? v : "", static_cast<size_t>(sqlite3_column_bytes(st, 2))));
            continue;
        }
        Log::Warning("Save store {}: ignoring key '{}' with kind {} and a value of SQL type {}",
                     m_file.string(), key, kind, type);
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) {
        why = sqlite3_errmsg(m_db);
        return false;
    }
    return true;
}

bool SqlitePrefs::MoveAside(fs::path& movedTo) {
    const std::string stamp = ".broken-" + Engine::Get().Clock().UtcStamp();
    movedTo = WithSuffix(m_file, stamp);
    std::error_code ec;
    for (int n = 2; fs::exists(movedTo, ec) || fs::exists(WithSuffix(movedTo, "-wal"), ec) ||
                    fs::exists(WithSuffix(movedTo, "-shm"), ec);
         ++n)
        movedTo = WithSuffix(m_file, stamp + "-" + std::to_string(n));

    fs::rename(m_file, movedTo, ec);
    if (ec) return false;
    // The journal files belong to the broken file; a stale one beside a fresh file would be
    // replayed into it.
    for (const char* side : {"-wal", "-shm"}) {
        const fs::path from = WithSuffix(m_file, side);
        if (!fs::exists(from, ec)) continue;
        fs::rename(from, WithSuffix(movedTo, side), ec);
        if (ec) return false;
    }
    return true;
}

void SqlitePrefs::Close(bool checkpoint) {
    if (!m_db) return;
    if (checkpoint && !RetryUnwritten())
        Log::Error("Save store {}: {} keys could not be written before closing", m_file.string(),
                   m_dirty.size());
    sqlite3_finalize(m_upsert);
    sqlite3_finalize(m_delete);
    sqlite3_finalize(m_deleteAll);
    m_upsert = m_delete = m_deleteAll = nullptr;
    // Leave nothing in the WAL; a rejected file is left as found.
    if (checkpoint) {
        SetRunOpen(false);
        sqlite3_exec(m_db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    }
    sqlite3_close(m_db);
    m_db = nullptr;
}

// The caller binds the third parameter and runs the statement at once. With SQLITE_STATIC SQLite
// reads the key's own bytes without a copy, so they must stay alive until the step.
void SqlitePrefs::BindKeyKind(std::string_view key, PrefsKind kind) {
    sqlite3_bind_text(m_upsert, 1, TextPtr(key), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(m_upsert, 2, static_cast<int>(kind));
}

bool SqlitePrefs::Run(sqlite3_stmt* stmt, std::string_view key) {
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    if (rc == SQLITE_DONE) {
        if (auto it = m_dirty.find(key); it != m_dirty.end()) m_dirty.erase(it);
        if (!m_retrying) {
            RetryUnwritten();
            // A small write can pass on a full disk while bigger ones still fail: the disk
            // counts as fine again only once nothing waits.
            if (m_writeFailing && m_dirty.empty()) {
                m_writeFailing = false;
                Log::Info("Save store {}: writing works again, every key is written",
                          m_file.string());
            }
            if (std::chrono::steady_clock::now() - m_lastCheckpoint >= kCheckpointEvery)
                Checkpoint();
        }
        return true;
    }
    if (!m_writeFailing)
        Log::Error(
            "Save store {}: writing '{}' failed: {}; it is written again with the next "
            "write that succeeds",
            m_file.string(), key, sqlite3_errmsg(m_db));
    m_writeFailing = true;
    m_dirty.emplace(key);
    return false;
}

// Brings the row in line with the cache. A key the cache no longer has becomes a delete, which
// covers a failed DeleteKey.
bool SqlitePrefs::WriteFromCache(const std::string& key) {
    switch (m_cache.KindOf(key)) {
        case PrefsKind::None:
            sqlite3_bind_text(m_delete, 1, TextPtr(key), static_cast<int>(key.size()),
                              SQLITE_STATIC);
            return Run(m_delete, key);
        case PrefsKind::Int:
            BindKeyKind(key, PrefsKind::Int);
            sqlite3_bind_int(m_upsert, 3, m_cache.GetInt(key, 0));
            return Run(m_upsert, key);
        case PrefsKind::Float:
            BindKeyKind(key, PrefsKind::Float);
            sqlite3_bind_double(m_upsert, 3, static_cast<double>(m_cache.GetFloat(key, 0.0f)));
            return Run(m_upsert, key);
        case PrefsKind::String: {
            const std::string v = m_cache.GetString(key, "");
            BindKeyKind(key, PrefsKind::String);
            // v ends with this block while the binding outlasts it, so SQLite is told to take its
            // own copy.
            sqlite3_bind_text(m_upsert, 3, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
            return Run(m_upsert, key);
        }
    }
    return false;
}

// Returns true when nothing is left to write. Without a connection, or inside a running retry, it
// only reports whether m_dirty is empty.
bool SqlitePrefs::RetryUnwritten() {
    if (!m_db || m_dirty.empty() || m_retrying) return m_dirty.empty();
    m_retrying = true;
    if (m_dirty.contains("*")) {
        // A delete-all that failed: clear the file, then write back what is kept now.
        if (Run(m_deleteAll, "*")) {
            // The clear also removed rows written since the failed delete-all, so each cached key
            // is due again. If DeleteAll fails and SetInt("a", 1) then succeeds, the retry empties
            // the table and writes "a" back.
            m_dirty.clear();
            m_cache.ForEach(
                [this](const std::string& k, const MemoryPrefs::Value&) { m_dirty.emplace(k); });
        }
    }
    // If "*" is still there, the clear failed again, and keys written now would be wiped by the
    // next one.
    if (!m_dirty.contains("*")) {
        // A copy is needed because Run erases from m_dirty during the loop.
        const std::vector<std::string> keys(m_dirty.begin(), m_dirty.end());
        for (const std::string& k : keys)
            if (!WriteFromCache(k)) break;  // the disk still fails: try later
    }
    m_retrying = false;
    return m_dirty.empty();
}

void SqlitePrefs::Checkpoint() {
    // Set before the outcome is known, so after a failed checkpoint Run waits another 60 seconds
    // and does not try on each write.
    m_lastCheckpoint = std::chrono::steady_clock::now();
    const int rc =
        sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK)
        Log::Warning("Save store {}: checkpoint failed: {}", m_file.string(), sqlite3_errmsg(m_db));
}

// Writes that would grow the file past this limit fail as on a full disk and land in m_dirty. Zero
// and negative values are raised to 1.
void SqlitePrefs::SetMaxPageCount(int pages) {
    if (!m_db) return;
    const std::string sql = "PRAGMA max_page_count=" + std::to_string(std::max(1, pages));
    sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, nullptr);
}

// Like the other getters, this does not touch the file, so it works the same when m_db is null.
int32_t SqlitePrefs::GetInt(std::string_view key, int32_t defaultValue) const {
    return m_cache.GetInt(key, defaultValue);
}

// The cache has to change first, in each setter: if the write fails, the retry takes the value
// from there.
void SqlitePrefs::SetInt(std::string_view key, int32_t value) {
    m_cache.SetInt(key, value);
    if (!m_db) return;
    BindKeyKind(key, PrefsKind::Int);
    sqlite3_bind_int(m_upsert, 3, value);
    Run(m_upsert, key);
}

float SqlitePrefs::GetFloat(std::string_view key, float defaultValue) const {
    return m_cache.GetFloat(key, defaultValue);
}

// SQLite binds a NaN as NULL; the stored Float kind lets LoadAll turn it back into a NaN.
void SqlitePrefs::SetFloat(std::string_view key, float value) {
    m_cache.SetFloat(key, value);
    if (!m_db) return;
    BindKeyKind(key, PrefsKind::Float);
    sqlite3_bind_double(m_upsert, 3, static_cast<double>(value));
    Run(m_upsert, key);
}

std::string SqlitePrefs::GetString(std::string_view key, std::string_view defaultValue) const {
    return m_cache.GetString(key, defaultValue);
}

void SqlitePrefs::SetString(std::string_view key, std::string_view value) {
    m_cache.SetString(key, value);
    if (!m_db) return;
    BindKeyKind(key, PrefsKind::String);
    sqlite3_bind_text(m_upsert, 3, TextPtr(value), static_cast<int>(value.size()), SQLITE_STATIC);
    Run(m_upsert, key);
}

PrefsKind SqlitePrefs::KindOf(std::string_view key) const {
    return m_cache.KindOf(key);
}

void SqlitePrefs::DeleteKey(std::string_view key) {
    m_cache.DeleteKey(key);
    if (!m_db) return;
    sqlite3_bind_text(m_delete, 1, TextPtr(key), static_cast<int>(key.size()), SQLITE_STATIC);
    Run(m_delete, key);
}

// The cache is emptied first, so if the delete fails, the later retry writes back only keys set
// since then.
void SqlitePrefs::DeleteAll() {
    m_cache.DeleteAll();
    if (!m_db) return;
    Run(m_deleteAll, "*");
}

void SqlitePrefs::Flush() {
    if (!m_db) return;
    if (RetryUnwritten() && m_writeFailing) {
        m_writeFailing = false;
        Log::Info("Save store {}: writing works again, every key is written", m_file.string());
    }
    // A checkpoint syncs the WAL and copies it into the main file.
    Checkpoint();
}

bool SqlitePrefs::WalIsDamaged() const {
    std::ifstream in(WithSuffix(m_file, "-wal"), std::ios::binary);
    const std::vector<unsigned char> wal{std::istreambuf_iterator<char>(in), {}};
    if (wal.empty()) return false;
    if (wal.size() < 32) return true;  // cut inside its header
    const auto be32 = [&wal](size_t at) {
        return (uint32_t{wal[at]} << 24) | (uint32_t{wal[at + 1]} << 16) |
               (uint32_t{wal[at + 2]} << 8) | uint32_t{wal[at + 3]};
    };
    const uint32_t magic = be32(0);
    if (magic != 0x377f0682 && magic != 0x377f0683) return true;
    const bool bigEndian = (magic & 1) != 0;
    const auto word = [&](size_t at) {
        if (bigEndian) return be32(at);
        return uint32_t{wal[at]} | (uint32_t{wal[at + 1]} << 8) | (uint32_t{wal[at + 2]} << 16) |
               (uint32_t{wal[at + 3]} << 24);
    };
    uint32_t s0 = 0, s1 = 0;
    const auto sum = [&](size_t from, size_t bytes) {
        for (size_t i = from; i < from + bytes; i += 8) {
            s0 += word(i) + s1;
            s1 += word(i + 4) + s0;
        }
    };
    sum(0, 24);
    const size_t pageSize = be32(8);
    const bool framesFollow = wal.size() > 32;
    if (s0 != be32(24) || s1 != be32(28) || pageSize < 512 || pageSize > 65536 ||
        (pageSize & (pageSize - 1)) != 0)
        return framesFollow;  // a broken header hides every frame after it
    const uint32_t salt1 = be32(16), salt2 = be32(20);
    size_t at = 32;
    for (; at + 24 + pageSize <= wal.size(); at += 24 + pageSize) {
        // Frames of an earlier generation carry other salts: left over, not damaged.
        if (be32(at + 8) != salt1 || be32(at + 12) != salt2) return false;
        sum(at, 8);
        sum(at + 24, pageSize);
        if (s0 != be32(at + 16) || s1 != be32(at + 20)) return true;
    }
    if (at == wal.size()) return false;
    // A cut frame: damage when it belongs to this generation (or its salts are cut off too).
    return at + 16 > wal.size() || (be32(at + 8) == salt1 && be32(at + 12) == salt2);
}

void SqlitePrefs::CheckLastRun(bool walWasDamaged, bool walExisted, int64_t mainWritten) {
    std::string open;
    const bool unclean = FirstText(m_db, "PRAGMA user_version", open) == SQLITE_OK && open == "1";
    if (!walWasDamaged && !(unclean && !walExisted)) return;
    m_keptUntil = mainWritten;
    m_problems.push_back(StoreProblem::RolledBack);
    Log::Error(
        "Save store {}: the write-ahead log of the last run is {}; the changes made since the "
        "save file was last written (UTC second {}) are lost",
        m_file.string(), walWasDamaged ? "damaged" : "missing", mainWritten);
}

void SqlitePrefs::SetRunOpen(bool open) {
    // 1 in the file itself while a run holds it, so the next start knows a WAL belongs there.
    const std::string sql = open ? "PRAGMA user_version=1" : "PRAGMA user_version=0";
    if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) return;
    if (open) sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

void SqlitePrefs::RefuseSecondInstance(const std::string& why) {
    m_lockedByAnother = true;
    m_problems.push_back(StoreProblem::SecondInstance);
    Log::Error(
        "Save store {} is in use by another running game ({}); keeping this run's values in "
        "memory only",
        m_file.string(), why);
}

void SqlitePrefs::NoteInterruptedImport() {
    const fs::path marker = WithSuffix(m_file, kImportMarker);
    std::error_code ec;
    if (!fs::exists(marker, ec)) return;
    std::ifstream in(marker, std::ios::binary);
    std::string backup{std::istreambuf_iterator<char>(in), {}};
    while (!backup.empty() && (backup.back() == '\n' || backup.back() == '\r'))
        backup.pop_back();
    m_importBackup = backup;
    m_problems.push_back(StoreProblem::ImportInterrupted);
    // The import wrote in one transaction, so the save is either the old or the new one.
    Log::Error(
        "Save store {}: an import into it was interrupted; the save is whole{}", m_file.string(),
        backup.empty() ? std::string() : "; the save from before the import is kept as " + backup);
    fs::remove(marker, ec);
}

bool SqlitePrefs::ReplaceAll(const MemoryPrefs& values, std::string& why) {
    if (!m_db) {
        why = "the save store is not open";
        return false;
    }
    if (!RetryUnwritten()) {
        why = "the disk refuses writes";
        return false;
    }
    int rc = sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(m_deleteAll) == SQLITE_DONE ? SQLITE_OK : SQLITE_ERROR;
    sqlite3_reset(m_deleteAll);
    values.ForEach([&](const std::string& k, const MemoryPrefs::Value& v) {
        if (rc != SQLITE_OK) return;
        BindKeyKind(k, static_cast<PrefsKind>(v.index() + 1));
        if (const auto* i = std::get_if<int32_t>(&v)) sqlite3_bind_int(m_upsert, 3, *i);
        if (const auto* f = std::get_if<float>(&v))
            sqlite3_bind_double(m_upsert, 3, static_cast<double>(*f));
        if (const auto* t = std::get_if<std::string>(&v))
            sqlite3_bind_text(m_upsert, 3, t->data(), static_cast<int>(t->size()), SQLITE_STATIC);
        rc = sqlite3_step(m_upsert) == SQLITE_DONE ? SQLITE_OK : SQLITE_ERROR;
        sqlite3_reset(m_upsert);
    });
    if (rc == SQLITE_OK) rc = sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        why = sqlite3_errmsg(m_db);
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    m_cache = values;
    Checkpoint();
    return true;
}

}  // namespace eng
