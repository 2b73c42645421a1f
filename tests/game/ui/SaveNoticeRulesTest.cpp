// What the save notice says for each problem of the save, most serious first.
#include <gtest/gtest.h>

#include "ui/SaveNoticeRules.h"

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
        const SaveNoticeText t = SaveNoticeRules::Describe(state, clock);
        EXPECT_EQ(t.shown, *c.key != '\0') << c.key;
        EXPECT_EQ(t.key, c.key);
        EXPECT_EQ(t.args, c.args) << c.key;
    }
}
