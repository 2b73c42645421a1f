// What the file store does when the save cannot be kept as the player expects: read-only
// files, headers it cannot write, damaged logs, imports cut short, two starts at once and a
// full disk. Each case also says what the player must be told (Problems()).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/prefs/SaveTransfer.h"
#include "engine/prefs/SqlitePrefs.h"
#include "tests/engine/prefs/ScratchDir.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

constexpr uid_t kNobody = 65534;

bool Has(const SqlitePrefs& s, StoreProblem p) {
    const auto& all = s.Problems();
    return std::find(all.begin(), all.end(), p) != all.end();
}

// Runs fn as a user without root's right to write anything (permissions only bind non-root);
// true when fn returned true.
bool AsPlainUser(const std::function<bool()>& fn) {
    if (::geteuid() != 0) return fn();
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::setresgid(kNobody, kNobody, kNobody) != 0 ||
            ::setresuid(kNobody, kNobody, kNobody) != 0)
            ::_exit(2);
        ::_exit(fn() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Own(const fs::path& p) {
    if (::geteuid() == 0) {
        EXPECT_EQ(::chown(p.c_str(), kNobody, kNobody), 0);
    }
}

class StoreProblemsTest : public ::testing::Test {
  public:
    void SetUp() override {
        m_listener = Log::AddListener([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) m_errors.emplace_back(text);
        });
    }
    void TearDown() override { Log::RemoveListener(m_listener); }

    fs::path File() const { return m_dir / "save.db"; }
    int ErrorsWith(const std::string& part) const {
        return static_cast<int>(std::count_if(m_errors.begin(), m_errors.end(), [&](auto& e) {
            return e.find(part) != std::string::npos;
        }));
    }
    // A run that wrote keys and was killed: its last changes are only in the WAL.
    void KilledRun(int keys) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            auto* s = new SqlitePrefs(File());  // never closed: the process dies
            s->SetInt("Kept", 1);
            s->Flush();
            for (int i = 0; i < keys; ++i)
                s->SetInt("Late" + std::to_string(i), i);
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
    }

    test::ScratchDir m_dir;
    std::vector<std::string> m_errors;
    int m_listener = 0;
};

}  // namespace

TEST_F(StoreProblemsTest, AReadOnlySaveIsPlayedFromAndLeftUsableForTheNextStart) {
    for (const bool folderWritable : {true, false}) {
        SCOPED_TRACE(folderWritable ? "read-only file" : "read-only file and folder");
        fs::remove_all(m_dir.Path() / "d");
        const fs::path dir = m_dir.Path() / "d";
        fs::create_directory(dir);
        const fs::path file = dir / "save.db";
        {
            SqlitePrefs s(file);
            s.SetInt("1_StarLv", 7);
        }
        Own(dir);
        Own(file);
        fs::permissions(m_dir.Path(),
                        fs::perms::owner_all | fs::perms::others_exec | fs::perms::group_exec);
        fs::permissions(file,
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        if (!folderWritable)
            fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec |
                                     fs::perms::others_exec | fs::perms::others_read);
        EXPECT_TRUE(AsPlainUser([&] {
            SqlitePrefs s(file);
            s.SetInt("1_StarLv", 8);  // this run sees it, the file keeps 7
            return s.ReadOnly() && Has(s, StoreProblem::ReadOnly) && s.GetInt("1_StarLv", 0) == 8;
        }));
        fs::permissions(dir,
                        fs::perms::owner_all | fs::perms::others_exec | fs::perms::others_read);
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        // Writable again: the next start plays on the file, with its progress.
        EXPECT_TRUE(AsPlainUser([&] {
            SqlitePrefs s(file);
            s.SetInt("Later", 1);
            return s.IsPersistent() && !s.ReadOnly() && s.GetInt("1_StarLv", 0) == 7 &&
                   s.Problems().empty() && s.UnwrittenCount() == 0;
        }));
    }
}

TEST_F(StoreProblemsTest, AHeaderTheLibraryCannotWriteIsReadOnlyFromTheStart) {
    {
        SqlitePrefs s(File());
        s.SetInt("Diamond_Lv", 3);
    }
    {
        std::fstream f(File(), std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(18);
        f.put('\x03');  // file format write version 3
    }
    SqlitePrefs s(File());
    EXPECT_TRUE(s.ReadOnly());
    EXPECT_TRUE(Has(s, StoreProblem::ReadOnly));
    EXPECT_EQ(s.GetInt("Diamond_Lv", 0), 3);
    s.SetInt("Diamond_Lv", 4);
    EXPECT_EQ(s.GetInt("Diamond_Lv", 0), 4);
    EXPECT_EQ(ErrorsWith("writing '"), 0);  // not a failing write per set
}

TEST_F(StoreProblemsTest, ADamagedOrMissingLogOfAKilledRunIsReported) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "needs fork(), which WebAssembly has not";
#endif
    struct Case {
        const char* name;
        std::function<void(const fs::path& wal)> damage;
        bool rolledBack;
    };
    const Case cases[] = {
        {"intact", [](const fs::path&) {}, false},
        {"truncated", [](const fs::path& wal) { fs::resize_file(wal, fs::file_size(wal) - 100); },
         true},
        {"bit flipped",
         [](const fs::path& wal) {
             std::fstream f(wal, std::ios::in | std::ios::out | std::ios::binary);
             f.seekg(-50, std::ios::end);
             const char c = static_cast<char>(f.get());
             f.seekp(-50, std::ios::end);
             f.put(static_cast<char>(c ^ 0x10));
         },
         true},
        {"removed", [](const fs::path& wal) { fs::remove(wal); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(File());
        fs::remove(File().string() + "-wal");
        KilledRun(20);
        const fs::path wal = File().string() + "-wal";
        ASSERT_TRUE(fs::exists(wal));
        c.damage(wal);
        m_errors.clear();
        SqlitePrefs s(File());
        EXPECT_EQ(s.GetInt("Kept", 0), 1);
        EXPECT_EQ(Has(s, StoreProblem::RolledBack), c.rolledBack);
        EXPECT_EQ(ErrorsWith("write-ahead log of the last run"), c.rolledBack ? 1 : 0);
        if (c.rolledBack) {
            EXPECT_GT(s.KeptUntil(), 0);
        } else {
            EXPECT_EQ(s.GetInt("Late19", -1), 19);
        }
    }
    // A clean close leaves nothing to report, though its log is gone.
    { SqlitePrefs s(File()); }
    SqlitePrefs again(File());
    EXPECT_TRUE(again.Problems().empty());
}

TEST_F(StoreProblemsTest, AFailingImportLeavesEveryOldKeyAndAKilledOneSaysSoAtTheNextStart) {
    {
        SqlitePrefs s(File());
        for (int i = 0; i < 50; ++i)
            s.SetInt("Old" + std::to_string(i), i);
        s.SetString("1_Gold", "500");
        MemoryPrefs big;
        for (int i = 0; i < 400; ++i)
            big.SetString("New" + std::to_string(i), std::string(500, 'n'));
        s.SetMaxPageCount(8);  // the disk fills during the import
        std::string why;
        EXPECT_FALSE(s.ReplaceAll(big, why));
        EXPECT_FALSE(why.empty());
        EXPECT_EQ(s.GetString("1_Gold", ""), "500");
    }
    {
        SqlitePrefs s(File());
        EXPECT_EQ(s.GetString("1_Gold", ""), "500");
        EXPECT_EQ(s.GetInt("Old49", -1), 49);
        EXPECT_FALSE(s.HasKey("New0"));
    }
    // A kill in the middle: the marker names the backup; the save is the old or the new one.
    std::string doc = R"({"format":"bridal-studio-save","version":1,"keys":[)";
    for (int i = 0; i < 30000; ++i)
        doc += (i ? "," : "") + std::string(R"({"key":"K)") + std::to_string(i) +
               R"(","kind":"int","value":1})";
    doc += "]}";
    std::ofstream(m_dir / "doc.json", std::ios::binary) << doc;
    const fs::path marker = File().string() + SqlitePrefs::kImportMarker;
    const pid_t pid = ::fork();
    if (pid == 0) {
        fs::path backup;
        std::string why;
        SaveTransfer::Import(m_dir / "doc.json", File(), "SAVE_SCHEMA_VERSION", 1, backup, why);
        ::_exit(0);
    }
    for (int i = 0; i < 20000 && !fs::exists(marker); ++i)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    SqlitePrefs s(File());
    const bool old = s.GetString("1_Gold", "") == "500" && s.GetInt("Old0", -1) == 0;
    const bool imported = s.GetInt("K29999", 0) == 1 && !s.HasKey("Old0");
    EXPECT_TRUE(old != imported) << "a mix of old and imported keys";
    if (WIFSIGNALED(status) && fs::exists(marker) == false) {
        EXPECT_TRUE(Has(s, StoreProblem::ImportInterrupted));
        EXPECT_NE(s.ImportBackup().string().find(".backup-"), std::string::npos);
    }
}

TEST_F(StoreProblemsTest, OfTwoStartsAtTheSameMomentExactlyOneRuns) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "needs fork(), which WebAssembly has not";
#endif
    for (int round = 0; round < 8; ++round) {
        fs::remove(File());
        // go: both open when it closes; told: each writes its outcome; done: both hold the
        // store until the parent has heard from both.
        int go[2], told[2], done[2];
        ASSERT_EQ(::pipe(go), 0);
        ASSERT_EQ(::pipe(told), 0);
        ASSERT_EQ(::pipe(done), 0);
        pid_t kids[2];
        for (pid_t& kid : kids) {
            kid = ::fork();
            if (kid == 0) {
                ::close(go[1]);
                ::close(done[1]);
                char c;
                (void)::read(go[0], &c, 1);
                SqlitePrefs s(File());
                s.SetInt("Run", 1);
                c = s.LockedByAnother() ? 'L' : s.IsPersistent() ? 'R' : '?';
                (void)::write(told[1], &c, 1);
                (void)::read(done[0], &c, 1);
                ::_exit(0);
            }
        }
        ::close(go[0]);
        ::close(go[1]);
        std::string outcomes(2, ' ');
        for (char& c : outcomes)
            ASSERT_EQ(::read(told[0], &c, 1), 1);
        ::close(done[1]);
        for (pid_t kid : kids)
            ::waitpid(kid, nullptr, 0);
        for (int fd : {told[0], told[1], done[0]})
            ::close(fd);
        std::sort(outcomes.begin(), outcomes.end());
        EXPECT_EQ(outcomes, "LR") << "round " << round;
    }
}

TEST_F(StoreProblemsTest, AFullDiskIsLoggedOnceUntilEveryKeyIsWritten) {
    SqlitePrefs s(File());
    s.SetInt("Diamond", 1);
    s.SetMaxPageCount(2);
    for (int i = 0; i < 5; ++i) {
        s.SetString("Big" + std::to_string(i), std::string(20000, 'b'));
        s.SetInt("Diamond", i);  // a small write that fits
    }
    EXPECT_TRUE(s.WritesFailing());
    EXPECT_EQ(ErrorsWith("writing"), 1);
    s.SetMaxPageCount(100000);
    s.SetInt("Diamond", 9);
    EXPECT_FALSE(s.WritesFailing());
    s.SetMaxPageCount(2);
    s.SetString("Again", std::string(20000, 'a'));
    EXPECT_EQ(ErrorsWith("writing"), 2);  // a new failure after recovery is news
}

TEST_F(StoreProblemsTest, ASaveFailingItsIntegrityCheckIsSetAsideThoughEveryRowReads) {
    {
        SqlitePrefs s(File());
        s.SetInt("1_StarLv", 4);
    }
    {
        std::fstream f(File(), std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(36);
        f.write("\0\0\0\5", 4);  // freelist count 5, but no free page
    }
    SqlitePrefs s(File());
    EXPECT_TRUE(s.IsPersistent());
    EXPECT_EQ(s.GetInt("1_StarLv", 0), 0);  // a fresh store
    EXPECT_EQ(ErrorsWith("moved it aside"), 1);
    EXPECT_TRUE(Has(s, StoreProblem::MovedAside));
    EXPECT_TRUE(fs::exists(s.MovedTo()));
}
