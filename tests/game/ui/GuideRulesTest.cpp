// The guide's plain rules: typing time, the fixed hint of each step, what a dismissal does and
// which presses reach the game.
#include <gtest/gtest.h>

#include "ui/GuideRules.h"

using S = BaseTutorialState;

// The expected times step at the boundary: 74 letters still take 2.0 s, 75 take 2.5 s, and 200
// take no longer. An empty text still gets the 1.5 s minimum.
TEST(GuideRulesTest, TypingTimeFollowsLengthWithinBounds) {
    struct Case {
        int chars;
        float seconds;
    };
    for (const Case c : {Case{10, 1.5f}, Case{60, 2.0f}, Case{200, 2.5f}, Case{0, 1.5f},
                         Case{74, 2.0f}, Case{75, 2.5f}}) {
        EXPECT_FLOAT_EQ(GuideRules::TypingSeconds(c.chars), c.seconds) << c.chars;
        EXPECT_EQ(GuideRules::CharsShown(c.chars, c.seconds), c.chars) << c.chars;
        // At half time some letters must still be hidden. The max is for the empty text, where 0
        // letters are shown and 0 < 0 would fail; the bound becomes 1.
        EXPECT_LT(GuideRules::CharsShown(c.chars, c.seconds * 0.5f), std::max(c.chars, 1));
    }
    // Linear: half the time, half the letters.
    EXPECT_EQ(GuideRules::CharsShown(60, 1.0f), 30);
}

// Each accented letter takes two bytes in UTF-8, so the four letters of "Café" are five bytes, and
// a cut by bytes would split the é. A count past the end returns the whole text.
TEST(GuideRulesTest, TypingCountsLettersNotBytes) {
    const std::string text = "Café déjà vu";  // 12 letters, 15 bytes
    EXPECT_EQ(GuideRules::CharCount(text), 12);
    EXPECT_EQ(GuideRules::Prefix(text, 4), "Café");
    EXPECT_EQ(GuideRules::Prefix(text, 99), text);
    EXPECT_EQ(GuideRules::Prefix(text, 0), "");
}

// The expected values are current + 1 held within the step's own hints. CompleteTask owns 11 and
// 12: from 6, 7 is raised to 11; from 12, 13 is lowered to 12.
TEST(GuideRulesTest, EachStepShowsItsOwnHintWhateverCameBefore) {
    struct Case {
        S step;
        int current, next;
    };
    const Case cases[] = {
        {S::WaitCustomer, 1, 2},
        {S::UnlockSuit, 3, 4},
        {S::UnlockFloor, 3, 4},
        {S::UnlockFloor, 4, 5},
        {S::LookMale, 6, 7},
        {S::TakePhoto, 8, 9},
        {S::CompleteTask, 10, 11},
        {S::CompleteTask, 11, 12},
        // A repeated call re-shows, never skips on.
        {S::CompleteTask, 12, 12},
        {S::UnlockFloor, 5, 5},
        // A hint that never came does not shift the rest: 13 always comes.
        {S::FastToTask, 5, 13},
        {S::FastToTask, 12, 13},
        {S::FastToTask, 13, 13},
        {S::CompleteTask, 6, 11},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GuideRules::HintAfterNext(c.step, c.current), c.next)
            << EnumName(c.step) << " from " << c.current;
}

TEST(GuideRulesTest, DismissActionsByHint) {
    using A = GuideRules::HintAction;
    // The index is the hint ID, so the order matters. If kHintCount grows, entries left out here
    // are zero-filled without a compile error, so a new hint needs its action added.
    const A expected[GuideRules::kHintCount] = {A::ShowNext,
                                                A::AdvanceWelcome,
                                                A::ShowNext,
                                                A::LookWeddingMarker,
                                                A::Nothing,
                                                A::ShowNext,
                                                A::OpenSpotlight,
                                                A::LookFloor,
                                                A::CircleFloor,
                                                A::ShowNext,
                                                A::CircleMissionButton,
                                                A::CircleCollect,
                                                A::CircleReceptionGo,
                                                A::AdvanceFastToTask};
    for (int i = 0; i < GuideRules::kHintCount; ++i)
        EXPECT_EQ(GuideRules::ActionOf(i), expected[i]) << i;
}

// With radius 50, (120, 210) is about 22 from the centre and passes, while (160, 200) is 60 away
// and does not. Each flag is put back before the next is set, so every refusal has a single cause.
TEST(GuideRulesTest, OnlyThePressInTheHoleReachesTheGame) {
    GuideRules::Cover c;
    c.spotlight = true;
    c.hole = {100, 200};
    c.radius = 50;
    EXPECT_TRUE(GuideRules::PressPasses(c, {120, 210}));
    EXPECT_FALSE(GuideRules::PressPasses(c, {160, 200}));
    c.hintUp = true;  // the press dismisses the hint instead
    EXPECT_FALSE(GuideRules::PressPasses(c, {100, 200}));
    c.hintUp = false;
    c.clickMask = true;
    EXPECT_FALSE(GuideRules::PressPasses(c, {100, 200}));
    c.clickMask = false;
    c.radius = 0;  // a closed hole lets nothing through
    EXPECT_FALSE(GuideRules::PressPasses(c, {100, 200}));
    c.spotlight = false;
    // Without a spotlight the hole no longer matters: a far press passes even though the radius is
    // still 0.
    EXPECT_TRUE(GuideRules::PressPasses(c, {5, 5}));
}
