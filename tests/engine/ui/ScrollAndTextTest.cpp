#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/base/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

using namespace eng;
using namespace eng::ui;

namespace {
// 20 rows of 100 units with buttons, in the test window's 600-high list.
std::vector<int> FillRows(Scene& s, GameObject* content, int n = 20) {
    std::vector<int> clicks(static_cast<size_t>(n), 0);
    for (int i = 0; i < n; ++i) {
        GameObject* row = s.CreateObject("row" + std::to_string(i), content);
        row->AddComponent<RectTransform>()->sizeDelta = {0, 100};
        row->AddComponent<Image>();
        row->AddComponent<Button>();
    }
    return clicks;
}
}  // namespace

TEST_F(UiFixture, ScrollListDragsWheelsAndSettlesWithoutClickingRows) {
    GameObject* win = LoadWindow("Win_Test.json");
    GameObject* content = win->Find("Panel/List/Viewport/Content");
    FillRows(scene(), content);
    int rowClicks = 0;
    for (GameObject* r : content->children())
        r->GetComponent<Button>()->AddListener([&] { ++rowClicks; });
    auto* sr = win->Find("Panel/List")->GetComponent<ScrollRect>();
    auto* crt = content->GetComponent<RectTransform>();
    ui->Layout();
    // Content fits its rows: 10 + 20 * 100 + 19 * 10 + 10.
    EXPECT_FLOAT_EQ(crt->rect().height(), 2210.0f);
    EXPECT_FLOAT_EQ(sr->verticalNormalizedPosition(), 1.0f);
    // Row 0 sits at the top of the list: list top is canvas y 300, row centre 300 - 60.
    EXPECT_EQ(ui->Raycast(Screen({0, 240}))->gameObject, content->Find("row0"));

    // Drag up by 300 pixels: the content follows (less the drag threshold), no row clicks.
    input->LoadScript("0.02 drag 540 1000 540 1300 0.3");
    Frames(30);
    EXPECT_EQ(rowClicks, 0);
    const float moved = crt->anchoredPosition().y;
    EXPECT_GT(moved, 250.0f);
    EXPECT_LE(moved, 700.0f);  // inertia carries it further
    Frames(300);
    EXPECT_NEAR(sr->velocity().y, 0.0f, 1e-3f);

    // Tap a row: it clicks once.
    input->LoadScript("0.02 tap 540 1000");
    Frames(5);
    EXPECT_EQ(rowClicks, 1);

    // Wheel down scrolls further; it stops at the bottom.
    input->SetHoverPosition(Screen({0, 0}));
    for (int i = 0; i < 100; ++i) {
        input->Scroll({0, -1});
        Frames(1);
    }
    EXPECT_NEAR(crt->anchoredPosition().y, 2210.0f - 600.0f, 0.5f);
    EXPECT_NEAR(sr->verticalNormalizedPosition(), 0.0f, 1e-4f);

    // Pulled past the top, the list springs back.
    sr->SetVerticalNormalizedPosition(1.0f);
    input->LoadScript("0.02 drag 540 900 540 500 0.2");
    Frames(15);
    EXPECT_LT(crt->anchoredPosition().y, -10.0f);  // rubber-banded past the edge
    Frames(120);
    EXPECT_NEAR(crt->anchoredPosition().y, 0.0f, 1.0f);
    EXPECT_EQ(rowClicks, 1);
}

TEST(RichTextParse, AppliesWellFormedTagsAndShowsBrokenOnesAsText) {
    const glm::vec4 white(1.0f);
    const glm::vec4 red(1, 0, 0, 1);
    struct Case {
        const char* markup;
        std::vector<std::pair<std::string, float>> runs;  // text and size
        std::string plain;
    };
    const Case cases[] = {
        {"plain", {{"plain", 20}}, "plain"},
        {"a<color=#FF0000>b</color>c", {{"a", 20}, {"b", 20}, {"c", 20}}, "abc"},
        {"<size=30>\nx2</size>", {{"\nx2", 30}}, "\nx2"},
        {"<color=#FF0000><size=10>n</size></color>", {{"n", 10}}, "n"},
        {"<color=#12>x</color>", {{"<color=#12>x</color>", 20}}, "<color=#12>x</color>"},
        {"<color=#FF0000>open", {{"<color=#FF0000>open", 20}}, "<color=#FF0000>open"},
        {"stray</size>", {{"stray</size>", 20}}, "stray</size>"},
        {"<b>bold</b>", {{"<b>bold</b>", 20}}, "<b>bold</b>"},
        {"<size=abc>x</size>", {{"<size=abc>x</size>", 20}}, "<size=abc>x</size>"},
        // Crossed tags: the colour's close meets an open size, so the colour stays text.
        {"<color=#FF0000><size=9>x</color></size>",
         {{"<color=#FF0000>", 20}, {"x</color>", 9}},
         "<color=#FF0000>x</color>"},
        {"<<size=5>>x</size>", {{"<", 20}, {">x", 5}}, "<>x"},
        {"<", {{"<", 20}}, "<"},
        {"", {}, ""},
    };
    for (const Case& c : cases) {
        auto runs = RichText::Parse(c.markup, white, 20);
        ASSERT_EQ(runs.size(), c.runs.size()) << c.markup;
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].first) << c.markup;
            EXPECT_FLOAT_EQ(runs[i].size, c.runs[i].second) << c.markup;
        }
        EXPECT_EQ(RichText::Strip(c.markup), c.plain) << c.markup;
    }
    auto colored = RichText::Parse("a<color=#FF0000>b</color>", white, 20);
    EXPECT_FALSE(colored[0].tagged);
    EXPECT_TRUE(colored[1].tagged);
    EXPECT_EQ(colored[1].color, red);
    EXPECT_EQ(RichText::Parse("<color=#00FF0080>g</color>", white, 20)[0].color,
              glm::vec4(0, 1, 0, 128.0f / 255.0f));
}

TEST_F(UiFixture, DrawDataIsBuiltHeadlessForTextImagesAndFills) {
    GameObject* normal = Panel("NormalPanel");
    GameObject* label = scene().CreateObject("label", normal);
    label->AddComponent<RectTransform>()->sizeDelta = {300, 400};
    auto* text = label->AddComponent<Text>();
    text->SetText("A long line that must wrap over several lines in a narrow box");
    // Each call is a frame of its own: lay out, then build the draw data.
    auto vertices = [&] {
        ui->Layout();
        return ui->BuildDrawData().TotalVtxCount;
    };
    const int wrapped = vertices();
    EXPECT_GT(wrapped, 4 * 40);
    EXPECT_GT(text->PreferredSize(300).y, 2.5f * text->fontSize);
    EXPECT_LT(text->PreferredSize(300).x, 300.01f);

    // Broken markup lays out as text and draws its characters.
    text->SetText("<color=#ZZZZZZ>x</color><size=>y");
    EXPECT_GT(vertices(), 4 * 20);
    // Chinese text draws through the CJK fallback when the font exists.
    if (ui->Atlas().HasCjk()) {
        text->SetText("无法获得窗口");
        EXPECT_EQ(vertices(), 6 * 4);
    }
    text->SetText("");
    const int empty = vertices();

    GameObject* pic = scene().CreateObject("pic", normal);
    pic->AddComponent<RectTransform>();
    auto* img = pic->AddComponent<Image>();
    const int solid = vertices();
    EXPECT_GT(solid, empty);
    img->type = Image::Type::Filled;
    img->fillMethod = Image::FillMethod::Radial360;
    img->fillOrigin = 2;
    img->SetFillAmount(0.3f);  // centre, start, one corner, end
    EXPECT_EQ(vertices(), empty + 4);
    img->SetFillAmount(0.9f);  // passes four corners
    EXPECT_EQ(vertices(), empty + 7);
    img->SetFillAmount(0.0f);
    EXPECT_EQ(vertices(), empty);

    // A missing sprite is logged once per request and draws nothing.
    std::vector<std::string> lines;
    const int id = Log::AddListener([&](LogLevel, std::string_view t) { lines.emplace_back(t); });
    img->SetFillAmount(1.0f);
    EXPECT_FALSE(img->SetSprite("UI", "no_such_icon"));
    Log::RemoveListener(id);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Sprite is null UI/no_such_icon"), lines.end());
    EXPECT_EQ(vertices(), empty);
    // Names that would leave the atlas folder are refused.
    EXPECT_FALSE(img->SetSprite("UI", "../../etc/passwd"));
}

TEST_F(UiFixture, FadeGroupTweensTheAlphaOfItsSubtree) {
    GameObject* win = LoadWindow("Win_Test.json");
    auto* group = win->GetComponent<CanvasGroup>();
    group->alpha = 0.0f;
    const int hidden = ui->BuildDrawData().TotalVtxCount;
    EXPECT_EQ(hidden, 0);
    tw::DOFade(group, 1.0f, 0.5f)->SetEase(Ease::Linear);
    Frames(15);
    EXPECT_NEAR(group->alpha, 0.5f, 0.05f);
    EXPECT_NEAR(win->Find("Panel/btnOK")->GetComponent<RectTransform>()->alpha(), 0.5f, 0.05f);
    Frames(30);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_GT(ui->BuildDrawData().TotalVtxCount, 0);
    auto* img = win->Find("Panel/btnOK")->GetComponent<Image>();
    img->type = Image::Type::Filled;
    tw::DOFillAmount(img, 0.0f, 0.2f);
    scene().Destroy(win);  // the tween ends quietly with its object
    Frames(30);
    EXPECT_EQ(Engine::Get().System<eng::TweenManager>().Count(), 0u);
}
