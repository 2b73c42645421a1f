#include <gtest/gtest.h>

#include "core/LocalSave.h"
#include "core/SaveSchema.h"
#include "engine/prefs/MemoryPrefs.h"
#include "game/GameFixture.h"

using LocalSaveTest = GameFixture;

// A bool is stored as an integer. The first two reads use an absent key and return their own
// defaults, which also shows that reading does not store the default.
TEST_F(LocalSaveTest, BoolIsTrueOnlyForOne) {
    EXPECT_TRUE(LocalSave::GetBool("b", true));
    EXPECT_FALSE(LocalSave::GetBool("b", false));
    // 2 reads as false even though the default is true: the key exists, so the default no longer
    // counts.
    LocalSave::SetInt("b", 2);
    EXPECT_FALSE(LocalSave::GetBool("b", true));
    LocalSave::SetBool("b", true);
    EXPECT_EQ(LocalSave::GetInt("b", 0), 1);
}

TEST_F(LocalSaveTest, LongTextParsesOrGivesZero) {
    EXPECT_EQ(LocalSave::GetLong("t", 0), 0);
    LocalSave::SetLong("t", 1773144000);
    EXPECT_EQ(LocalSave::GetLong("t", 0), 1773144000);
    LocalSave::SetString("t", "12x");
    // The default of 5 tells the cases apart: a parse failure gives 0, an absent key would give 5.
    EXPECT_EQ(LocalSave::GetLong("t", 5), 0);
}

// Halves go to the even neighbour, so 1234.5 becomes 1234 but 1235.5 becomes 1236. Large amounts
// are written out in digits, without an exponent.
TEST_F(LocalSaveTest, MoneyIsStoredAsWholeNumberText) {
    struct Case {
        double in;
        const char* text;
    } cases[] = {{800, "800"}, {1234.5, "1234"}, {1235.5, "1236"},
                 {0.4, "0"},   {-3.7, "-4"},     {1e15, "1000000000000000"}};
    for (auto& c : cases) {
        LocalSave::SetMoney("1_Gold", c.in);
        EXPECT_EQ(LocalSave::GetString("1_Gold", ""), c.text) << c.in;
    }
    EXPECT_DOUBLE_EQ(LocalSave::GetMoney("missing", "800"), 800.0);
    LocalSave::SetString("Diamond", "abc");
    EXPECT_DOUBLE_EQ(LocalSave::GetMoney("Diamond", "5"), 0.0);
    EXPECT_TRUE(log.Contains("abc Error:"));
}

TEST_F(LocalSaveTest, NonNumbersInStoredMoneyAndStampsReadAsZero) {
    // Texts a tampered or damaged store may hold: each reads as 0 with the parser's reason.
    for (const char* text : {"NaN", "nan", "Infinity", "-inf", "+-5"}) {
        LocalSave::SetString("Diamond", text);
        EXPECT_EQ(LocalSave::GetMoney("Diamond", "5"), 0.0) << text;
        EXPECT_TRUE(log.Contains(std::string(text) + " Error:")) << text;
    }
    LocalSave::SetString("t", "+-1773144000");
    EXPECT_EQ(LocalSave::GetLong("t", 5), 0);
    LocalSave::SetString("t", "+1773144000");
    EXPECT_EQ(LocalSave::GetLong("t", 5), 1773144000);
    LocalSave::SetString("Diamond", "+12");
    EXPECT_EQ(LocalSave::GetMoney("Diamond", "5"), 12.0);
    for (const char* text : {"-1e308", "-9223372036854775808", "-1", "1e301"}) {
        LocalSave::SetString("OfflinePendingReward", text);
        EXPECT_EQ(LocalSave::GetMoney("OfflinePendingReward", "5"), 0.0) << text;
    }
}

TEST_F(LocalSaveTest, AnImportOfMoneyNoPlayCanReachIsRefused) {
    struct Case {
        const char* key;
        eng::MemoryPrefs::Value value;
        bool accepted;
    };
    const Case cases[] = {
        {"1_Gold", std::string("-1e308"), false},
        {"3_Gold", std::string("-9223372036854775808"), false},
        {"Diamond", std::string("-1"), false},
        {"OfflinePendingReward", std::string("abc"), false},
        {"2_Gold", std::string("1e301"), false},
        {"Diamond", -5, false},
        {"1_Gold", std::string("0"), true},
        {"1_Gold", std::string("9223372036854775807"), true},
        {"Diamond", 40, true},
        {"x_Gold", std::string("-1"), true},  // not a shop's cash
        {"1_StarLv", -7, true},               // not money: the reader clamps it
    };
    for (const Case& c : cases) {
        eng::MemoryPrefs values;
        values.Put(c.key, c.value);
        std::string why;
        EXPECT_EQ(SaveSchema::CheckValues(values, why), c.accepted) << c.key;
        if (!c.accepted) {
            EXPECT_NE(why.find(c.key), std::string::npos) << why;
        }
    }
}

TEST_F(LocalSaveTest, DatesRoundTripInUsForm) {
    eng::LocalDateTime d{2026, 12, 22, 18, 5, 9, 0};
    // Month, day and hour carry no leading zero, minutes and seconds do, and hour 18 turns into 6
    // PM.
    EXPECT_EQ(LocalSave::DateText(d), "12/22/2026 6:05:09 PM");
    LocalSave::SetDate("LAST_DATE_TIME", d);
    eng::LocalDateTime back;
    ASSERT_TRUE(LocalSave::GetDate("LAST_DATE_TIME", back));
    EXPECT_EQ(back, d);
    // Hour 0 is written as 12 AM in the twelve-hour form.
    eng::LocalDateTime midnight{2026, 1, 1, 0, 0, 0, 0};
    EXPECT_EQ(LocalSave::DateText(midnight), "1/1/2026 12:00:00 AM");
    // Covers a month out of range, a day that February lacks, a wrong half-day mark and extra text
    // after a valid date: the whole string has to match.
    for (const char* bad : {"", "13/1/2026 1:00:00 AM", "2/30/2026 1:00:00 AM", "garbage",
                            "1/1/2026 1:00:00 XM", "1/1/2026 1:00:00 AM trailing"})
        EXPECT_FALSE(LocalSave::ParseDateText(bad, back)) << bad;
}

TEST_F(LocalSaveTest, ListsAndMapsAsJson) {
    EXPECT_TRUE(LocalSave::GetList<int>("absent").empty());
    LocalSave::SetString("empty", "");
    EXPECT_TRUE(LocalSave::GetList<int>("empty").empty());
    LocalSave::SetList<int>("l", {3, 1, 2});
    // The array is wrapped in an object under the key "target", which saved lists depend on.
    EXPECT_EQ(LocalSave::GetString("l", ""), R"({"target":[3,1,2]})");
    EXPECT_EQ(LocalSave::GetList<int>("l"), (std::vector<int>{3, 1, 2}));
    LocalSave::SetString("l", "not json");
    EXPECT_TRUE(LocalSave::GetList<int>("l").empty());

    // A map is stored as two parallel arrays, keys and values, matched by position.
    LocalSave::SetMap<int, int>("m", std::map<int, int>{{1, 10}, {2, 20}, {3, 30}});
    const auto full = LocalSave::GetMap<int, int>("m");
    EXPECT_EQ(full.size(), 3u);
    // One value lost from the text: pairs up to the shorter array.
    LocalSave::SetString("m", R"({"keys":[1,2,3],"values":[10,20]})");
    // Three keys against two values give two pairs, so key 3 is dropped.
    auto m = LocalSave::GetMap<int, int>("m");
    EXPECT_EQ(m.size(), 2u);
    EXPECT_EQ(m[2], 20);
}

#include "core/SaveSchema.h"

// Upgrade returns the version it found, not the one it leaves: 0 on an empty store, then the
// current version on the second call. A higher number such as 99 is logged and left as it is.
TEST_F(LocalSaveTest, SchemaVersionWrittenOnFirstStartAndNewerKept) {
    EXPECT_EQ(SaveSchema::Upgrade(), 0);
    EXPECT_EQ(LocalSave::GetInt(SaveSchema::VERSION_KEY, 0), SaveSchema::kCurrentVersion);
    EXPECT_EQ(SaveSchema::Upgrade(), SaveSchema::kCurrentVersion);
    LocalSave::SetInt(SaveSchema::VERSION_KEY, 99);
    EXPECT_EQ(SaveSchema::Upgrade(), 99);
    EXPECT_EQ(LocalSave::GetInt(SaveSchema::VERSION_KEY, 0), 99);
    EXPECT_TRUE(log.Contains("newer than this build"));
}
