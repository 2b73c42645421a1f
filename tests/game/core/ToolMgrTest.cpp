/*
 * Checks the shared helpers for number, time and colour texts, random draws, interpolation and
 * geometry. Number texts depend on a units table, which the fixture supplies before each test and
 * one test replaces for a while. Random tests seed GameRandom first, so their draws can be
 * repeated. Many cases sit on an edge, such as halves, NaN, empty lists or a foreign locale,
 * because the helpers promise a defined result there.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <map>

#include "core/GameRandom.h"
#include "core/IUnitSeam.h"
#include "core/SendValue.h"
#include "core/ToolMgr.h"
#include "core/Util.h"
#include "game/GameFixture.h"
#include "game/SeamDoubles.h"

namespace {
// A units table with rows 0..n-1.
class UnitTable : public SeamDouble<IUnitSeam> {
  public:
    explicit UnitTable(std::vector<std::string> rows) : m_rows(std::move(rows)) {}
    int UnitCount() override { return static_cast<int>(m_rows.size()); }
    std::string UnitPart(int key) override {
        // A key outside the rows gives an empty text instead of reading past the vector.
        return key >= 0 && key < UnitCount() ? m_rows[static_cast<size_t>(key)] : "";
    }

  private:
    std::vector<std::string> m_rows;
};
}  // namespace

class ToolMgrTest : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        units =
            std::make_unique<UnitTable>(std::vector<std::string>{"K", "M", "B", "T", "aa", "ab"});
    }
    std::unique_ptr<UnitTable> units;
};

// Below 1000 an amount is rounded to a whole number without a unit. From there on it is divided by
// 1000 per step and cut after two decimals: 1234.5 gives 1.2345 and reads 1.23K.
TEST_F(ToolMgrTest, ACNumTable) {
    struct Case {
        double n;
        const char* text;
    } cases[] = {
        {0, "0"},          {999.5, "1000"},     {999.7, "1000"}, {999.4, "999"}, {1000, "1K"},
        {1234.5, "1.23K"}, {999999, "999.99K"}, {1000000, "1M"}, {1e15, "1aa"},  {1.5e9, "1.5B"},
        {-5, "-5"},        {1e18, "1"}};  // the last row never shows: scaled, no unit
    for (auto& c : cases)
        EXPECT_EQ(ToolMgr::ACNum(c.n, false, 3), c.text) << c.n;
    // With the flag on, a small amount keeps a decimal: 12.34 reads 12.3.
    EXPECT_EQ(ToolMgr::ACNum(12.34, true, 3), "12.3");
    EXPECT_EQ(ToolMgr::ACNumToRound(1500, 3), "2K");
    EXPECT_EQ(ToolMgr::ACNumToRound(432.6, 3), "433");
}

TEST_F(ToolMgrTest, UnitsRules) {
    // The boundary itself has no unit here, although ACNum writes 1000 as 1K.
    EXPECT_EQ(ToolMgr::GetNumToUnit(1000), "");
    EXPECT_EQ(ToolMgr::GetNumToUnit(1001), "K");
    EXPECT_EQ(ToolMgr::GetUnit(0), "");
    // Index 0 means no unit, so index 5 is the fifth row. Index 6 would be the sixth, but a lookup
    // needs more rows than its index.
    EXPECT_EQ(ToolMgr::GetUnit(5), "aa");
    EXPECT_EQ(ToolMgr::GetUnit(6), "");  // needs more rows than the index
    // Takes the place of the fixture's table. 2e6 is still divided by 1000 twice, but index 2
    // finds no row, so the unit is left off.
    UnitTable oneRow(std::vector<std::string>{"K"});
    EXPECT_EQ(ToolMgr::ACNum(2e6, false, 3), "2");  // scaled, no suffix
}

TEST_F(ToolMgrTest, RomanAndTimeTexts) {
    EXPECT_EQ(ToolMgr::IntToRoman(14), "XIV");
    // 1000 + 900 + 90 + 4 gives M, CM, XC, IV.
    EXPECT_EQ(ToolMgr::IntToRoman(1994), "MCMXCIV");
    EXPECT_EQ(ToolMgr::IntToRoman(0), "");
    EXPECT_EQ(ToolMgr::IntToRoman(-3), "");
    EXPECT_EQ(ToolMgr::GetTimeDesc(0, true), "00:00");
    // The flag decides how zero reads: as a time or as dashes.
    EXPECT_EQ(ToolMgr::GetTimeDesc(0, false), "--:--");
    // Fractions of a second are cut, so 59.9 does not become a full minute.
    EXPECT_EQ(ToolMgr::GetTimeDesc(59.9f, false), "00:59");
    EXPECT_EQ(ToolMgr::GetTimeDesc(307, false), "05:07");
    // Minutes run on past the hour: 125 * 60 + 30 = 7530.
    EXPECT_EQ(ToolMgr::GetTimeDesc(7530, false), "125:30");
    EXPECT_EQ(ToolMgr::FormatHHMMSS(3661), "01:01:01");
    EXPECT_EQ(ToolMgr::FormatMMSS(75), "01:15");
}

TEST_F(ToolMgrTest, Colours) {
    EXPECT_EQ(ToolMgr::HexToColor("#FF8000"), glm::vec4(1, 128 / 255.0f, 0, 1));
    // Eight digits carry alpha in the last pair; with six, alpha is 1.
    EXPECT_EQ(ToolMgr::HexToColor("#00000080").w, 128 / 255.0f);
    EXPECT_EQ(ToolMgr::HexToColor("red"), glm::vec4(1, 0, 0, 1));
    // Bad digits give zero in all four channels, alpha included, and a log entry.
    EXPECT_EQ(ToolMgr::HexToColor("#GG0000"), glm::vec4(0));
    EXPECT_TRUE(log.Has("Hex #GG0000 To Color Failed!"));
    // 0.5 * 255 is 127.5, which rounds up to 128, or 80 in hex. Alpha is not written.
    EXPECT_EQ(ToolMgr::ColorToHex({1, 0.5f, 0, 1}), "FF8000");
}

TEST_F(ToolMgrTest, RandomHelpersRespectBounds) {
    GameRandom::Instance().Seed(7);
    for (int i = 0; i < 200; ++i) {
        // The upper bound is left out, unlike in RangeWithMax below, where 1 to 1 can still give
        // 1.
        const int r = ToolMgr::Range(2, 5);
        EXPECT_GE(r, 2);
        EXPECT_LT(r, 5);
        EXPECT_EQ(ToolMgr::RangeWithMax(1, 1), 1);
        const int rr = ToolMgr::RandomRange({3, 4});
        EXPECT_TRUE(rr == 3 || rr == 4);
    }
    // An empty list gives 0 and a log entry instead of an index out of range.
    EXPECT_EQ(ToolMgr::RandomRange({}), 0);
    EXPECT_TRUE(log.Has("getrandom list is null"));
    EXPECT_EQ(ToolMgr::RandomRange({9}), 9);
    std::vector<int> list{1, 2, 3};
    // Takes the drawn element out of the list as well as returning it.
    const int picked = ToolMgr::RandomAndRemove(list, true);
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(std::count(list.begin(), list.end(), picked), 0);

    // Weighted draws: a zero weight never wins; mismatched lengths give the first element.
    std::map<int, int> seen;
    for (int i = 0; i < 300; ++i)
        ++seen[ToolMgr::RandomWithWeight<int>({1, 2, 3}, {1, 0, 3})];
    EXPECT_EQ(seen[2], 0);
    // The weights 1 and 3 share a total of 4, so about 225 of the 300 draws should be 3 and about
    // 75 should be 1.
    EXPECT_GT(seen[3], seen[1]);
    EXPECT_EQ(ToolMgr::RandomWithWeight<int>({5, 6}, {1}), 5);
    EXPECT_TRUE(log.Has("list and weight count is unique"));
    // With a total weight of zero nothing can win, so the result is a default 0 and not an element
    // of the list.
    EXPECT_EQ(ToolMgr::RandomWithWeight<int>({5, 6}, {0, 0}), 0);

    // The same seed replays the same state stream, whatever the looks stream did.
    GameRandom::Instance().Seed(42);
    const int a = ToolMgr::Range(0, 1000000);
    GameRandom::Instance().Seed(42);
    // A draw from the looks stream between the seed and the state draw must not shift the latter.
    ToolMgr::Range(0, 10, RandomStream::Looks);
    EXPECT_EQ(ToolMgr::Range(0, 1000000), a);
}

// The draws are the game's own arithmetic on the engine's output (which the language fixes),
// so a seed gives these numbers with every standard library: a recorded run replays anywhere.
TEST_F(ToolMgrTest, SeededDrawsAreTheSameEverywhere) {
    // The numbers below belong to this seed and this order of calls: a draw added or moved in
    // between changes those after it.
    GameRandom::Instance().Seed(42);
    EXPECT_EQ(ToolMgr::Range(0, 1000000), 120406);
    EXPECT_EQ(ToolMgr::Range(0, 1000000), 494824);
    EXPECT_EQ(ToolMgr::RangeWithMax(0, 999999), 741450);
    // The weights add up to 1000000, the same span as the draws above; 2 wins when the draw falls
    // beyond the first 155662.
    EXPECT_EQ(ToolMgr::RandomWithWeight<int>({1, 2}, {155662, 1000000 - 155662}), 2);
    EXPECT_FLOAT_EQ(ToolMgr::Range(0.0f, 1.0f), 0.903268933f);
}

TEST_F(ToolMgrTest, LerpAndGeometry) {
    // The factor is held to the range 0 to 1, so neither end is overshot.
    EXPECT_EQ(ToolMgr::Lerp(10, 20, -1.0f), 10);
    EXPECT_EQ(ToolMgr::Lerp(10, 20, 2.0f), 20);
    EXPECT_EQ(ToolMgr::Lerp(10, 20, 0.55f), 15);  // truncated
    // -5.5 is cut towards zero, giving -5, not -6.
    EXPECT_EQ(ToolMgr::Lerp(int64_t{0}, int64_t{-10}, 0.55f), -5);
    auto pts = ToolMgr::Bezier({0, 0, 0}, {1, 1, 0}, {2, 0, 0}, 4);
    // Four segments need five points, both ends included.
    ASSERT_EQ(pts.size(), 5u);
    EXPECT_EQ(pts.front(), glm::vec3(0, 0, 0));
    EXPECT_EQ(pts.back(), glm::vec3(2, 0, 0));
    // Halfway along, the control point weighs 2 * 0.5 * 0.5 = 0.5, so its height of 1 gives 0.5.
    EXPECT_NEAR(pts[2].y, 0.5f, 1e-5f);
    auto circle = ToolMgr::GetCirclePoint({0, 0, 0}, 2, 4);
    // The closing point is not repeated: four points lie 90 degrees apart, and the second one sits
    // on the z axis.
    ASSERT_EQ(circle.size(), 4u);
    EXPECT_NEAR(circle[1].z, 2.0f, 1e-5f);
    EXPECT_NEAR(ToolMgr::GetRotPos({1, 0, 0}, {0, 0, 0}, 90).z, -1.0f, 1e-5f);
    // The angle runs from 0 to 360 and is not negative: swapping the two vectors turns 270 into
    // 90.
    EXPECT_NEAR(ToolMgr::SignedAngleBetween({1, 0, 0}, {0, 0, 1}, {0, 1, 0}), 270.0f, 1e-3f);
    EXPECT_NEAR(ToolMgr::SignedAngleBetween({0, 0, 1}, {1, 0, 0}, {0, 1, 0}), 90.0f, 1e-3f);
}

TEST_F(ToolMgrTest, NumbersFollowUsRulesUnderAnotherLocale) {
    // A machine set to a comma-decimal locale must not change texts or parsing.
    const char* old = std::setlocale(LC_ALL, nullptr);
    // Copied into a string, because the text behind the pointer may change with the next setlocale
    // call.
    std::string saved = old ? old : "C";
    bool switched = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    if (!switched) switched = std::setlocale(LC_ALL, "fr_FR.UTF-8") != nullptr;
    EXPECT_EQ(ToolMgr::ACNum(1234.5, false, 3), "1.23K");
    EXPECT_EQ(ToolMgr::ACNum(12.34, true, 3), "12.3");
    double v = 0;
    // The comma is read as a thousands separator whatever the locale says, and spaces around the
    // number are ignored.
    EXPECT_TRUE(Util::TryDoubleParse("1,234.5", v));
    EXPECT_DOUBLE_EQ(v, 1234.5);
    EXPECT_TRUE(Util::TryDoubleParse(" 800 ", v));
    EXPECT_DOUBLE_EQ(v, 800);
    EXPECT_FALSE(Util::TryDoubleParse("1.234,5", v));
    // The locale belongs to the whole process, so it is put back before the skip below can leave
    // the function.
    std::setlocale(LC_ALL, saved.c_str());
    if (!switched) GTEST_SKIP() << "no comma-decimal locale installed (checked the C locale only)";
}

// Decimals beyond the second are dropped, so 999.999999M stays 999.99M and does not become 1000M.
// Values built by multiplication must not lose a step either: a quotient a hair below 1.23 still
// has to read 1.23.
TEST_F(ToolMgrTest, ACNumCutsAfterTwoDecimalsAtEveryMagnitude) {
    const std::pair<double, const char*> cases[] = {
        {999999.0, "999.99K"},       {999999999.0, "999.99M"},
        {999999999999.0, "999.99B"}, {999999999999999.0, "999.99T"},
        {1230.0, "1.23K"},           {1.23 * 1e6, "1.23M"},
        {8.2 * 1e9, "8.2B"},         {1234567890123.0, "1.23T"},
    };
    for (const auto& [n, text] : cases)
        EXPECT_EQ(ToolMgr::ACNum(n, false, 3), text) << n;
}

TEST_F(ToolMgrTest, TimeTextsOfOddValuesAreDefined) {
    EXPECT_EQ(ToolMgr::GetTimeDesc(9.0f, true), "00:09");
    // NaN and negative times read as zero.
    EXPECT_EQ(ToolMgr::GetTimeDesc(std::nanf(""), true), "00:00");
    EXPECT_EQ(ToolMgr::GetTimeDesc(-5.0f, true), "00:00");
    EXPECT_FALSE(ToolMgr::GetTimeDesc(1e30f, true).empty());  // clamped, not undefined
    EXPECT_EQ(SendValue(std::nan("")).AsInt(), 0);
    // Out-of-range numbers stop at the nearest limit, since a plain cast would be undefined for
    // them.
    EXPECT_EQ(SendValue(1e30).AsInt(), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(SendValue(-1e30f).AsInt(), std::numeric_limits<int32_t>::min());
    // Stops at the limit too; keeping the low 32 bits of 1 << 40 would give 0.
    EXPECT_EQ(SendValue(int64_t{1} << 40).AsInt(), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(SendValue(1e300).AsLong(), std::numeric_limits<int64_t>::max());
    // Within range the fraction is simply cut.
    EXPECT_EQ(SendValue(41.9).AsInt(), 41);
}
