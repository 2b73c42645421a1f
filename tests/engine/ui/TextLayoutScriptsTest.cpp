// Line breaks by script: Korean breaks between words like Latin text, Chinese and Japanese
// between characters, and a closing mark never starts a line.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

using namespace eng;
using namespace eng::ui;

namespace {
std::vector<TextRun> RunsOf(Scene& scene, const std::string& s) {
    GameObject* go = scene.CreateObject("t");
    auto* t = go->AddComponent<Text>();
    t->fontSize = 40;
    t->SetText(s);
    return t->Runs();
}
}  // namespace

TEST_F(UiFixture, KoreanWrapsAtSpacesAndClosingMarksStayWithTheirCharacter) {
    const UiAtlas& atlas = ui->Atlas();
    TextLayoutParams p;
    p.truncate = false;
    auto layout = [&](const std::string& s, float width) {
        p.rect = Rect{{0, -400}, {width, 0}};
        return TextLayout::Layout(RunsOf(scene(), s), atlas, p);
    };
    // Room for the first word and a bit: the second word moves down whole.
    const float word = layout("가나다", 2000).size.x;
    const TextLayoutResult ko = layout("가나다 라마바", word * 1.6f);
    ASSERT_EQ(ko.lines, 2);
    ASSERT_GE(ko.glyphs.size(), 6u);
    const LaidGlyph& first = ko.glyphs[0];
    const LaidGlyph& secondWord = ko.glyphs[3];
    EXPECT_LT(secondWord.max.y, first.min.y);  // on the second line
    EXPECT_NEAR(secondWord.min.x, first.min.x, 8.0f);
    // Chinese fills the line character by character, but "。" goes down with the one before.
    const float four = layout("好好好好", 2000).size.x;
    const TextLayoutResult zh = layout("好好好好。", four * 1.02f);
    ASSERT_EQ(zh.lines, 2);
    ASSERT_GE(zh.glyphs.size(), 5u);
    EXPECT_LT(zh.glyphs[3].max.y, zh.glyphs[0].min.y);  // the fourth 好 starts line two
    EXPECT_NEAR(zh.glyphs[2].max.y, zh.glyphs[0].max.y, 0.5f);
}
