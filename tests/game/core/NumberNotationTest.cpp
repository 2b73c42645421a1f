/*
 * Checks how amounts are written in the letters and scientific notations, and how the player's
 * choice between them is stored. One table of values runs first with the notation passed
 * explicitly, then again after the setting has changed, so both routes must agree. The second test
 * writes the setting's key directly and calls Init to see how stored values are read, including a
 * bad one.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "core/IUnitSeam.h"
#include "core/LocalSave.h"
#include "core/SettingsMgr.h"
#include "core/ToolMgr.h"
#include "game/GameFixture.h"
#include "game/SeamDoubles.h"

namespace {
// A units table of six rows, standing in for the game's own through the seam.
class Units : public SeamDouble<IUnitSeam> {
  public:
    int UnitCount() override { return 6; }
    std::string UnitPart(int key) override {
        // Each row stands for one more factor of 1000: K for 1e3, M for 1e6, up to aa for 1e15.
        // The last row, ab, is never shown, so 9.999e20 is divided by 1e18 and reads 999.9 without
        // a unit.
        static const char* rows[] = {"K", "M", "B", "T", "aa", "ab"};
        return key >= 0 && key < 6 ? rows[key] : "";
    }
};

class NumberNotationTest : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        units = std::make_unique<Units>();
    }
    std::unique_ptr<Units> units;
};
}  // namespace

// Every amount goes through ACNum: the player's notation decides how it reads.
TEST_F(NumberNotationTest, EveryAmountInBothNotations) {
    // A null letters text means that the row is checked in scientific notation alone.
    struct Case {
        double n;
        const char* letters;
        const char* scientific;
    } cases[] = {
        {0, "0", "0"},
        {7, "7", "7"},
        {999.4, "999", "999"},
        {999.5, "1000", "1000"},  // below 1000: whole numbers in both
        {1000, "1K", "1e3"},
        {1234.5, "1.23K", "1.23e3"},
        {999999, "999.99K", "9.99e5"},  // cut, never rounded up
        {1000000, "1M", "1e6"},
        {1.5e9, "1.5B", "1.5e9"},
        {1e15, "1aa", "1e15"},
        {1.23e15, "1.23aa", "1.23e15"},
        {9.999e20, "999.9", "9.99e20"},  // past the units table: letters lose their unit
        {-5, "-5", "-5"},
        {-5000, "-5000", "-5000"},  // below the threshold: whole, as the letters have it
        {std::numeric_limits<double>::max(), nullptr, "1.79e308"},
        {std::numeric_limits<double>::quiet_NaN(), "0", "0"},
        {std::numeric_limits<double>::infinity(), "0", "0"},
    };
    for (const Case& c : cases) {
        if (c.letters) {
            EXPECT_EQ(ToolMgr::ACNum(c.n), c.letters) << c.n;
        }
        // ACNumIn is told the notation, so it gives the scientific text while the setting is still
        // on letters.
        EXPECT_EQ(ToolMgr::ACNumIn(NumberNotation::Scientific, c.n), c.scientific) << c.n;
    }
    // The same table once more, now through ACNum, which must follow the setting from the next
    // call on.
    SettingsMgr::Instance().SetNotation(NumberNotation::Scientific);
    for (const Case& c : cases)
        EXPECT_EQ(ToolMgr::ACNum(c.n), c.scientific) << c.n;
    // The siblings follow: rounded mantissa, and no unit suffix to speak of.
    EXPECT_EQ(ToolMgr::ACNumToRound(1500), "2e3");
    // The mantissa 9.6 rounds to 10, which has to carry into the exponent: 1e6, not 10e5.
    EXPECT_EQ(ToolMgr::ACNumToRound(9.6e5), "1e6");
    EXPECT_EQ(ToolMgr::GetNumToUnit(1e6), "");
    SettingsMgr::Instance().SetNotation(NumberNotation::Letters);
    EXPECT_EQ(ToolMgr::ACNum(1234.5), "1.23K");
    // Exactly 1e6 still counts as K here, though ACNum writes it as 1M: this method moves to the
    // next unit only above the boundary.
    EXPECT_EQ(ToolMgr::GetNumToUnit(1e6), "K");
}

TEST_F(NumberNotationTest, StoredAndReadBackWithAFallbackForBadValues) {
    SettingsMgr::Instance().SetNotation(NumberNotation::Scientific);
    // The setter writes to the store at once, with Scientific kept as 1.
    EXPECT_EQ(LocalSave::GetInt(SettingsMgr::NOTATION_KEY, -1), 1);
    SettingsMgr::Instance().SetNotation(NumberNotation::Letters);
    LocalSave::SetInt(SettingsMgr::NOTATION_KEY, 1);
    // The key was changed behind the manager's back, so Init is needed to read it again.
    SettingsMgr::Instance().Init();
    EXPECT_EQ(SettingsMgr::Instance().Notation(), NumberNotation::Scientific);
    // 7 matches no notation: Init falls back to letters and logs the value instead of casting it
    // blindly.
    LocalSave::SetInt(SettingsMgr::NOTATION_KEY, 7);
    SettingsMgr::Instance().Init();
    EXPECT_EQ(SettingsMgr::Instance().Notation(), NumberNotation::Letters);
    EXPECT_TRUE(log.Has("NumberNotation 7 is not a notation; letters are used"));
}
