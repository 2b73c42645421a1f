// What the save notice says for each problem of the save, most serious first.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/prefs/SaveTransfer.h"
#include "engine/prefs/SqlitePrefs.h"
#include "tests/engine/prefs/ScratchDir.h"
#include "ui/SaveNoticeRules.h"

namespace fs = std::filesystem;

using eng::StoreProblem;

TEST(SaveNoticeRules, TheMostSeriousProblemIsTold) {
    eng::ManualClock clock(0, 3600);  // local time is UTC+1
    struct Case {
        std::vector<StoreProblem> problems;
        bool writesFailing;
        const char* key;
        std::vector<std::string> args;
    };
    const Case cases[] = {
        {{}, false, "", {}},
        {{StoreProblem::MemoryOnly}, false, SaveNoticeRules::kMemoryOnly, {}},
        {{StoreProblem::ReadOnly}, true, SaveNoticeRules::kReadOnly, {}},
        {{}, true, SaveNoticeRules::kWritesFailing, {}},
        {{StoreProblem::RolledBack}, true, SaveNoticeRules::kWritesFailing, {}},
        {{StoreProblem::RolledBack, StoreProblem::ImportInterrupted},
         false,
         SaveNoticeRules::kRolledBack,
         {"10:15"}},
        {{StoreProblem::ImportInterrupted},
         false,
         SaveNoticeRules::kImportInterrupted,
         {"save.db.backup-20270105T031500Z"}},
        {{StoreProblem::SecondInstance}, false, "", {}},  // refused before the studio opens
    };
    for (const Case& c : cases) {
        LocalSave::StoreState state;
        state.problems = c.problems;
        state.writesFailing = c.writesFailing;
        state.keptUntil = 9 * 3600 + 15 * 60;
        state.importBackup = "/home/p/.local/share/bridal-studio/save.db.backup-20270105T031500Z";
        state.movedTo = "/home/p/.local/share/bridal-studio/save.db.broken-20270105T031500Z";
        const SaveNoticeText t = SaveNoticeRules::Describe(state, clock);
        EXPECT_EQ(t.shown, *c.key != '\0') << c.key;
        EXPECT_EQ(t.key, c.key);
        EXPECT_EQ(t.args, c.args) << c.key;
        EXPECT_EQ(t.offerBackup, c.key == std::string(SaveNoticeRules::kImportInterrupted));
    }
}

TEST(SaveNoticeRules, TheOldSaveIsStagedForTheNextStartAndLeftAsItWas) {
    test::ScratchDir dir;
    const fs::path backup = dir / "save.db.backup-20270105T031500Z";
    {
        eng::SqlitePrefs old(backup);
        old.SetString("1_Gold", "12345");
        old.SetInt("SAVE_SCHEMA_VERSION", 1);
    }
    fs::remove(backup.string() + ".lock");
    std::ifstream before(backup, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(before), {}};
    const fs::path pending = dir / "save.db.import";
    std::string why;
    ASSERT_TRUE(SaveNoticeRules::StageBackup(backup, pending, why)) << why;
    std::ifstream in(pending, std::ios::binary);
    const std::string doc{std::istreambuf_iterator<char>(in), {}};
    eng::MemoryPrefs values;
    ASSERT_TRUE(eng::SaveTransfer::FromJson(doc, "SAVE_SCHEMA_VERSION", 1, values, why)) << why;
    EXPECT_EQ(values.GetString("1_Gold", ""), "12345");
    std::ifstream after(backup, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(after), {}), bytes);
    EXPECT_FALSE(fs::exists(dir / "save.db.backup-20270105T031500Z.lock"));
    EXPECT_FALSE(SaveNoticeRules::StageBackup(dir / "gone.db", pending, why));
}
