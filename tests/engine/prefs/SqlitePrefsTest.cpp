// The file backend: what it leaves on disk, how it copes with files it cannot use, and that
// a killed writer loses nothing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/prefs/SqlitePrefs.h"
#include "tests/engine/prefs/ScratchDir.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// Gives each test a scratch save path, collects Error log lines, and offers helpers that look at
// the file through plain SQLite or as raw bytes, independent of the store being tested.
class SqlitePrefsTest : public ::testing::Test {
  public:
    void SetUp() override {
        m_listener = Log::AddListener([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) m_errors.emplace_back(text);
        });
    }
    // The listener captures this, so it has to go before the fixture is destroyed.
    void TearDown() override { Log::RemoveListener(m_listener); }

    fs::path File() const { return m_dir / "save.db"; }

    // Runs SQL on the file with a connection of its own, as another tool would.
    void Exec(const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
        char* err = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK)
            << (err ? err : "");
        // err stays null on success, and sqlite3_free accepts null.
        sqlite3_free(err);
        sqlite3_close(db);
    }
    // Returns one string per row with the columns joined by "|" and NULL spelled out, so the row
    // (Grade, 1, 3) becomes "Grade|1|3". Errors are not reported; a failed query shows up as
    // missing rows.
    std::vector<std::string> Query(const std::string& sql) {
        std::vector<std::string> rows;
        sqlite3* db = nullptr;
        sqlite3_open(File().c_str(), &db);
        sqlite3_exec(
            db, sql.c_str(),
            [](void* out, int n, char** values, char**) {
                std::string row;
                for (int i = 0; i < n; ++i)
                    row += (i ? "|" : "") + std::string(values[i] ? values[i] : "NULL");
                // A lambda passed as a C callback cannot capture, so the result vector travels
                // through the void pointer.
                static_cast<std::vector<std::string>*>(out)->push_back(row);
                // Anything but zero would make sqlite3_exec stop early.
                return 0;
            },
            &rows, nullptr);
        sqlite3_close(db);
        return rows;
    }
    std::vector<fs::path> BrokenFiles() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(m_dir.Path()))
            if (e.path().filename().string().find(".broken-") != std::string::npos)
                out.push_back(e.path());
        // Directory order is unspecified. Sorting puts a moved save before its own "-wal" file,
        // whose name is the same with a longer tail, so tests can take the first entry as the
        // save.
        std::sort(out.begin(), out.end());
        return out;
    }
    static void WriteBytes(const fs::path& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
    }
    static std::string ReadBytes(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        // The empty braces make the end-of-stream iterator, so this reads to the end of the file.
        // A missing file gives an empty string.
        return {std::istreambuf_iterator<char>(in), {}};
    }

    test::ScratchDir m_dir;
    std::vector<std::string> m_errors;
    int m_listener = 0;
};

TEST_F(SqlitePrefsTest, FileHoldsOneTableOfKeyKindValueInWalMode) {
    {
        SqlitePrefs s(File());
        ASSERT_TRUE(s.IsPersistent());
        s.SetInt("Grade", 3);
        s.SetFloat("f", 0.5f);
        s.SetString("it's", "o'k");
    }
    // Kinds are stored as 1 for int, 2 for float and 3 for string. The quotes in the last pair
    // show that keys and values reach SQL without breaking it.
    EXPECT_EQ(Query("SELECT key, kind, value FROM prefs ORDER BY key"),
              (std::vector<std::string>{"Grade|1|3", "f|2|0.5", "it's|3|o'k"}));
    // WAL mode is recorded in the database file, so this separate connection sees what the store
    // chose.
    EXPECT_EQ(Query("PRAGMA journal_mode"), std::vector<std::string>{"wal"});
    // Closing checkpoints the WAL away.
    std::error_code ec;
    // A missing file sets ec and an empty one gives size 0; either means that no writes were left
    // behind in the log.
    const auto walSize = fs::file_size(fs::path(File().string() + "-wal"), ec);
    EXPECT_TRUE(ec || walSize == 0) << walSize;
    EXPECT_TRUE(m_errors.empty());
}

// Makes the save unusable in five ways and expects the same outcome each time: the old bytes kept
// under a new name, one error that says where, and a working store on disk at the old path.
TEST_F(SqlitePrefsTest, UnusableFileIsMovedAsideAndAFreshStoreStarts) {
    struct Case {
        const char* name;
        void (*make)(SqlitePrefsTest& t);
    };
    const Case cases[] = {
        {"garbage",
         [](SqlitePrefsTest& t) { WriteBytes(t.File(), "this is no database at all\n"); }},
        {"garbage with journal",
         [](SqlitePrefsTest& t) {
             WriteBytes(t.File(), std::string(8192, '\x5a'));
             WriteBytes(t.File().string() + "-wal", std::string(4096, '\x11'));
         }},
        {"other tables only",
         [](SqlitePrefsTest& t) { t.Exec("CREATE TABLE photos(id INTEGER PRIMARY KEY);"); }},
        {"prefs table of another layout",
         [](SqlitePrefsTest& t) { t.Exec("CREATE TABLE prefs(name TEXT, data BLOB);"); }},
        {"damaged pages",
         [](SqlitePrefsTest& t) {
             {
                 // Closing the store at the end of this scope moves the rows from the WAL into the
                 // main file, whose bytes are read next.
                 SqlitePrefs s(t.File());
                 // 300 values of 400 bytes come to about 120,000 bytes, far beyond the 20,480 that
                 // the overwriting below needs.
                 for (int i = 0; i < 300; ++i)
                     s.SetString("key" + std::to_string(i), std::string(400, 'a' + i % 26));
             }
             std::string bytes = ReadBytes(t.File());
             ASSERT_GT(bytes.size(), 5u * 4096);
             // Scribble over the inner pages, keeping the header readable.
             for (size_t i = 4096; i < 5 * 4096; ++i)
                 bytes[i] = static_cast<char>(i * 7);
             WriteBytes(t.File(), bytes);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the previous case left, so that the first broken file found later belongs
        // to this case.
        for (const auto& f : BrokenFiles())
            fs::remove(f);
        fs::remove(File());
        c.make(*this);
        // Taken before the store opens the file, to prove later that moving it aside changed no
        // byte.
        const std::string original = ReadBytes(File());
        const fs::path wal = File().string() + "-wal";
        const bool hadWal = fs::exists(wal);
        m_errors.clear();
        {
            SqlitePrefs s(File());
            EXPECT_TRUE(s.IsPersistent());
            // The damaged case did write key1, so this shows that no old rows leak into the fresh
            // store.
            EXPECT_FALSE(s.HasKey("key1"));
            s.SetInt("fresh", 1);
        }
        ASSERT_EQ(m_errors.size(), 1u);
        EXPECT_NE(m_errors[0].find("moved it aside to"), std::string::npos) << m_errors[0];

        const auto broken = BrokenFiles();
        ASSERT_FALSE(broken.empty());
        // regex_match has to match the whole name, so a "-wal" companion in first place would fail
        // here.
        EXPECT_TRUE(std::regex_match(broken[0].filename().string(),
                                     std::regex(R"(save\.db\.broken-\d{8}T\d{6}Z)")))
            << broken[0];
        EXPECT_NE(m_errors[0].find(broken[0].string()), std::string::npos);
        EXPECT_EQ(ReadBytes(broken[0]), original);
        // Its journal goes with it, so nothing stale is replayed into the fresh file.
        if (hadWal) {
            EXPECT_EQ(ReadBytes(broken[0].string() + "-wal"), std::string(4096, '\x11'));
        }
        EXPECT_FALSE(fs::exists(wal));

        // Opened after the previous store has closed, so the value can only come from disk. It
        // shows that the replacement is a real save and not a fallback in memory.
        SqlitePrefs again(File());
        EXPECT_EQ(again.GetInt("fresh", 0), 1);
    }
}

// The first store owns the file for as long as it is open. The second one still answers reads and
// writes, but nothing it is given reaches the disk.
TEST_F(SqlitePrefsTest, ASecondStoreOnTheSameFileStaysInMemory) {
    {
        SqlitePrefs first(File());
        first.SetInt("CURRENT_FACTORY_ID_KEY", 2);
        {
            SqlitePrefs second(File());
            EXPECT_FALSE(second.IsPersistent());
            second.SetInt("CURRENT_FACTORY_ID_KEY", 9);
        }
        // One error in total: the second store reports its fallback, and the first has nothing to
        // report.
        ASSERT_EQ(m_errors.size(), 1u);
        EXPECT_NE(m_errors[0].find("memory only"), std::string::npos) << m_errors[0];
        // Written after the second store has come and gone, to show that its closing did not
        // disturb the first one's hold on the file.
        first.SetInt("Grade", 4);
    }
    SqlitePrefs again(File());
    // The 9 set in the second store is lost and the first store's 2 stands.
    EXPECT_EQ(again.GetInt("CURRENT_FACTORY_ID_KEY", 0), 2);
    EXPECT_EQ(again.GetInt("Grade", 0), 4);
    // A save in use by another store is healthy, so it must not be moved aside.
    EXPECT_TRUE(BrokenFiles().empty());
}

TEST_F(SqlitePrefsTest, RowsOfUnknownKindAreSkippedAndTheRestLoads) {
    // The table has the layout the store expects, so only single rows are at fault: 9 is no known
    // kind, 'abc' is text under the int kind, and 99999999999 is above the 32-bit maximum of
    // 2147483647.
    Exec(
        "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) "
        "WITHOUT ROWID;"
        "INSERT INTO prefs VALUES('good', 1, 12), ('weird', 9, 'x'), ('textint', 1, 'abc'),"
        "('huge', 1, 99999999999), ('s', 3, 'ok');");
    {
        SqlitePrefs s(File());
        EXPECT_TRUE(s.IsPersistent());
        EXPECT_EQ(s.GetInt("good", 0), 12);
        EXPECT_EQ(s.GetString("s", ""), "ok");
        EXPECT_FALSE(s.HasKey("weird"));
        EXPECT_FALSE(s.HasKey("textint"));
        EXPECT_FALSE(s.HasKey("huge"));
        // A set over a skipped row replaces it.
        s.SetInt("weird", 2);
    }
    // The row's kind goes from 9 to 1 along with its value, so the next load will accept it.
    EXPECT_EQ(Query("SELECT kind, value FROM prefs WHERE key = 'weird'"),
              std::vector<std::string>{"1|2"});
    EXPECT_TRUE(BrokenFiles().empty());
}

TEST_F(SqlitePrefsTest, NoUsableFolderFallsBackToMemory) {
    // A path below a regular file cannot be created, even by root.
    WriteBytes(m_dir / "not-a-dir", "x");
    const fs::path file = m_dir / "not-a-dir" / "save.db";
    SqlitePrefs s(file);
    EXPECT_FALSE(s.IsPersistent());
    ASSERT_EQ(m_errors.size(), 1u);
    EXPECT_NE(m_errors[0].find("memory only"), std::string::npos) << m_errors[0];
    s.SetString("k", "v");
    // Flushing with no file behind the store must neither fail the program nor drop the value.
    s.Flush();
    EXPECT_EQ(s.GetString("k", ""), "v");
    EXPECT_TRUE(BrokenFiles().empty());
}

TEST_F(SqlitePrefsTest, ValuesSurviveTheWriterBeingKilled) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "needs fork(), which WebAssembly has not";
#endif
    constexpr int kCount = 500;
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        SqlitePrefs s(File());
        for (int i = 0; i < kCount; ++i) {
            const std::string n = std::to_string(i);
            s.SetInt("i" + n, i);
            s.SetFloat("f" + n, static_cast<float>(i) / 4.f);
            s.SetString("s" + n, "值" + n);
        }
        s.SetInt("i0", -1);
        s.DeleteKey("s1");
        raise(SIGKILL);
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    // The writes sit in the WAL, never checkpointed: reopening has to recover them.
    ASSERT_GT(fs::file_size(File().string() + "-wal"), 0u);

    SqlitePrefs s(File());
    ASSERT_TRUE(s.IsPersistent());
    EXPECT_EQ(s.GetInt("i0", 0), -1);
    EXPECT_FALSE(s.HasKey("s1"));
    int missing = 0;
    for (int i = 1; i < kCount; ++i) {
        const std::string n = std::to_string(i);
        missing += s.GetInt("i" + n, -1) != i;
        missing += s.GetFloat("f" + n, -1.f) != static_cast<float>(i) / 4.f;
        if (i != 1) missing += s.GetString("s" + n, "") != "值" + n;
    }
    EXPECT_EQ(missing, 0);
    EXPECT_TRUE(m_errors.empty());
}

}  // namespace

namespace {
// Adds a second listener for warnings on top of the error listener of the base fixture, which is
// set up first and taken down last.
class SqliteStoreFaultsTest : public SqlitePrefsTest {
  public:
    void SetUp() override {
        SqlitePrefsTest::SetUp();
        m_warnListener = Log::AddListener([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Warning) m_warnings.emplace_back(text);
        });
    }
    void TearDown() override {
        Log::RemoveListener(m_warnListener);
        SqlitePrefsTest::TearDown();
    }
    bool Warned(const std::string& part) const {
        for (const auto& w : m_warnings)
            if (w.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> m_warnings;
    int m_warnListener = 0;
};
}  // namespace

// A write that fails stays in memory and counts as unwritten. Three failures are provoked here,
// and each is made good by another route: the next set, an explicit Flush, and the closing of the
// store.
TEST_F(SqliteStoreFaultsTest, AFailedWriteIsWrittenWithTheNextOneThatSucceeds) {
    {
        SqlitePrefs s(File());
        s.SetInt("Diamond", 40);
        // With the page count capped the file cannot grow, so the 20,000-byte string below has no
        // room.
        s.SetMaxPageCount(2);  // the disk is full
        s.SetString("Rank", std::string(20000, 'r'));
        EXPECT_EQ(s.UnwrittenCount(), 1u);
        EXPECT_EQ(s.GetString("Rank", "").size(), 20000u);  // this run still sees it
        s.SetMaxPageCount(100000);                          // space again
        s.SetInt("Diamond", 35);                            // the next write...
        EXPECT_EQ(s.UnwrittenCount(), 0u);                  // ...takes the failed one along
        s.SetMaxPageCount(2);
        s.SetString("Later", std::string(20000, 'l'));
        s.SetMaxPageCount(100000);
        s.Flush();  // SaveGame
        EXPECT_EQ(s.UnwrittenCount(), 0u);
        s.SetMaxPageCount(2);
        s.SetString("AtQuit", std::string(20000, 'q'));
        // Space is back but nothing is written after it, so only the destructor is left to save
        // AtQuit.
        s.SetMaxPageCount(100000);
    }  // quit
    // Reads from disk, where all three late strings must be present and Diamond must have its
    // second value, 35.
    SqlitePrefs again(File());
    EXPECT_EQ(again.GetInt("Diamond", 0), 35);
    EXPECT_EQ(again.GetString("Rank", "").size(), 20000u);
    EXPECT_EQ(again.GetString("Later", "").size(), 20000u);
    EXPECT_EQ(again.GetString("AtQuit", "").size(), 20000u);
}

// Moving a save aside is right only when its contents are bad. Missing rights, a lock, a full disk
// or a read error can all happen to a good file, and moving that would cost the player a healthy
// save. SQLITE_IOERR_READ is an extended code, 266, which is 10 for SQLITE_IOERR plus 256.
TEST_F(SqliteStoreFaultsTest, OnlyAnIntegrityFailureMovesASaveAside) {
    struct Case {
        int code;
        bool movesAside;
    };
    for (const Case& c :
         {Case{SQLITE_NOTADB, true}, Case{SQLITE_CORRUPT, true}, Case{SQLITE_CANTOPEN, false},
          Case{SQLITE_PERM, false}, Case{SQLITE_READONLY, false}, Case{SQLITE_BUSY, false},
          Case{SQLITE_FULL, false}, Case{SQLITE_IOERR_READ, false}})
        EXPECT_EQ(SqlitePrefs::IsIntegrityFailure(c.code), c.movesAside) << c.code;
}

TEST_F(SqliteStoreFaultsTest, ASecondGameOnTheSameSaveKnowsItIsLockedOut) {
    SqlitePrefs first(File());
    EXPECT_FALSE(first.LockedByAnother());
    // Both stores live until the end of the test, so the first still holds the file here.
    // LockedByAnother tells this case apart from other reasons for running in memory.
    SqlitePrefs second(File());
    EXPECT_TRUE(second.LockedByAnother());
    EXPECT_FALSE(second.IsPersistent());
    EXPECT_TRUE(BrokenFiles().empty());
}

TEST_F(SqliteStoreFaultsTest, AZeroByteSaveAndAnUnusableLogAreReported) {
    // SQLite takes an empty file for a new database, so the store works as usual and only a
    // warning tells that a save may have been lost.
    WriteBytes(File(), "");
    {
        SqlitePrefs s(File());
        EXPECT_TRUE(s.IsPersistent());
        s.SetInt("k", 1);
    }
    EXPECT_TRUE(Warned("is empty (0 bytes)"));
    // Written while no store is open. The value k was moved into the main file when the store
    // closed, so it must survive a log that cannot be read.
    WriteBytes(File().string() + "-wal", std::string(4096, '\x42'));
    SqlitePrefs again(File());
    EXPECT_EQ(again.GetInt("k", 0), 1);
    EXPECT_TRUE(Warned("could not use")) << (m_warnings.empty() ? "" : m_warnings.back());
}

// Names of moved files carry a time only to the second, so two moves in quick succession can ask
// for the same name. The second must not overwrite the first.
TEST_F(SqliteStoreFaultsTest, TwoUnusableSavesInTheSameSecondKeepBothCopies) {
    WriteBytes(File(), "first broken save");
    { SqlitePrefs s(File()); }
    // Replaces the fresh store that the line above left at this path, so the next opening finds a
    // broken file again.
    WriteBytes(File(), "second broken save");
    { SqlitePrefs s(File()); }
    const auto broken = BrokenFiles();
    std::vector<std::string> contents;
    // Companion files of a moved save also match the broken name, so they are left out and only
    // the saves are compared.
    for (const auto& b : broken)
        if (b.string().find("-wal") == std::string::npos &&
            b.string().find("-shm") == std::string::npos)
            contents.push_back(ReadBytes(b));
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first broken save", "second broken save"}));
}
