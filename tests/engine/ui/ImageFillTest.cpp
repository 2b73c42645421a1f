#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

using namespace eng;
using namespace eng::ui;

namespace {

// Area and centroid of a fan outline (pts[0] the centre, then the rim in order).
struct Shape {
    float area = 0;
    glm::vec2 centroid{0.0f};
};
Shape Measure(const std::vector<glm::vec2>& pts) {
    Shape s;
    for (size_t i = 1; i + 1 < pts.size(); ++i) {
        const glm::vec2 a = pts[0], b = pts[i], c = pts[i + 1];
        const float tri = 0.5f * std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
        s.area += tri;
        s.centroid += tri * (a + b + c) / 3.0f;
    }
    if (s.area > 0) s.centroid /= s.area;
    return s;
}

struct FillCase {
    Image::FillMethod method;
    int origin;
    bool clockwise;
    glm::vec2 side;  // direction from the rect centre towards the filled half
};

}  // namespace

// Half of a square filled from every origin, both ways: exactly half the area, on the side
// the hand sweeps over first.
TEST(ImageFill, EveryRadialOriginFillsTheExpectedHalf) {
    const Rect r{{-50, -50}, {50, 50}};
    const FillCase cases[] = {
        {Image::FillMethod::Radial360, 0, true, {-1, 0}},  // from the bottom towards the left
        {Image::FillMethod::Radial360, 0, false, {1, 0}},
        {Image::FillMethod::Radial360, 1, true, {0, -1}},  // from the right, down
        {Image::FillMethod::Radial360, 2, true, {1, 0}},   // from the top, right
        {Image::FillMethod::Radial360, 3, true, {0, 1}},   // from the left, up
        {Image::FillMethod::Radial180, 0, true, {-1, 0}},  // about the bottom edge, from the left
        {Image::FillMethod::Radial180, 0, false, {1, 0}},
        {Image::FillMethod::Radial180, 1, true, {0, 1}},  // about the left edge, from the top
        {Image::FillMethod::Radial180, 2, true, {1, 0}},
        {Image::FillMethod::Radial180, 3, true, {0, -1}},
        {Image::FillMethod::Radial90, 0, true, {-1, 1}},  // about the bottom-left corner
        {Image::FillMethod::Radial90, 0, false, {1, -1}},
        {Image::FillMethod::Radial90, 1, true, {1, 1}},
        {Image::FillMethod::Radial90, 2, true, {1, -1}},
        {Image::FillMethod::Radial90, 3, true, {-1, -1}},
    };
    for (const FillCase& c : cases) {
        Image img;
        img.type = Image::Type::Filled;
        img.fillMethod = c.method;
        img.fillOrigin = c.origin;
        img.fillClockwise = c.clockwise;
        img.SetFillAmount(0.5f);
        const Shape half = Measure(img.FillOutline(r));
        SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(c.method) << " origin "
                                        << c.origin << (c.clockwise ? " cw" : " ccw"));
        EXPECT_NEAR(half.area, 5000.0f, 1.0f);
        EXPECT_GT(glm::dot(half.centroid, c.side), 10.0f);
        for (float f : {0.0f, 0.1f, 0.37f, 0.8f, 1.0f}) {
            img.SetFillAmount(f);
            const Shape s = Measure(img.FillOutline(r));
            EXPECT_LE(s.area, 10000.0f + 1.0f) << f;
            if (f == 0.0f) {
                EXPECT_NEAR(s.area, 0.0f, 1e-3f);
            }
            if (f == 1.0f) {
                EXPECT_NEAR(s.area, 10000.0f, 1.0f);
            }
        }
    }
}

// A 128-pixel sprite with 32-pixel borders stretched to 400 x 100: nine quads, corners kept
// at 32 units; squeezed below the borders, the corners shrink together.
TEST_F(UiFixture, NineSliceKeepsCornersAndShrinksThemWhenTooSmall) {
    auto sprite = std::make_shared<Sprite>();
    sprite->key = "test/panel";
    sprite->width = sprite->height = 128;
    sprite->rgba.assign(128 * 128 * 4, 255);
    sprite->inAtlas = true;  // drawn from the atlas texture (uv 0..1 here)
    GameObject* go = scene().CreateObject("panel", Panel("NormalPanel"));
    auto* rt = go->AddComponent<RectTransform>();
    rt->sizeDelta = {400, 100};
    auto* img = go->AddComponent<Image>();
    img->SetSprite(sprite);
    img->type = Image::Type::Sliced;
    img->border = {32, 32, 32, 32};
    auto frame = [&] {
        ui->Layout();
        return ui->BuildDrawData().TotalVtxCount;
    };
    EXPECT_EQ(frame(), 9 * 4);
    const ImDrawVert* v = ui->BuildDrawData().CmdLists[0]->VtxBuffer.Data;
    // First quad is the top-left corner: 32 x 32 screen pixels at scale 1.
    EXPECT_NEAR(v[1].pos.x - v[0].pos.x, 32.0f, 0.01f);
    EXPECT_NEAR(v[3].pos.y - v[0].pos.y, 32.0f, 0.01f);
    // Height 40 < 64: top and bottom borders become 20 each, the middle row vanishes.
    rt->sizeDelta = {400, 40};
    EXPECT_EQ(frame(), 6 * 4);
    v = ui->BuildDrawData().CmdLists[0]->VtxBuffer.Data;
    EXPECT_NEAR(v[3].pos.y - v[0].pos.y, 20.0f, 0.01f);
    // From a template: a border makes the image sliced.
    Image fromJson;
    fromJson.Configure(nlohmann::json{{"border", {10, 12, 14, 16}}, {"pixelsPerUnit", 2}});
    EXPECT_EQ(fromJson.type, Image::Type::Sliced);
    EXPECT_EQ(fromJson.border, glm::vec4(10, 12, 14, 16));
    EXPECT_FLOAT_EQ(fromJson.pixelsPerUnit, 2.0f);
}

// Rows of a scroll list outside its viewport are neither hit nor drawn outside it, with no
// mask component on the viewport.
TEST_F(UiFixture, ScrollListClipsItsRowsToTheViewport) {
    GameObject* list = scene().CreateObject("List", Panel("NormalPanel"));
    list->AddComponent<RectTransform>()->sizeDelta = {400, 300};
    list->AddComponent<ScrollRect>();
    GameObject* viewport = scene().CreateObject("Viewport", list);
    viewport->AddComponent<RectTransform>()->SetStretch();
    GameObject* content = scene().CreateObject("Content", viewport);
    auto* crt = content->AddComponent<RectTransform>();
    crt->sizeDelta = {400, 1000};
    GameObject* row = scene().CreateObject("row", content);
    auto* rrt = row->AddComponent<RectTransform>();
    rrt->sizeDelta = {400, 100};
    rrt->SetAnchoredPosition({0, 300});  // canvas y 250..350: the viewport ends at 150
    row->AddComponent<Image>();
    ui->Layout();
    EXPECT_FALSE(ui->Raycast(Screen({0, 300})));
    ASSERT_TRUE(row->GetComponent<RectTransform>()->hasClip());
    EXPECT_FLOAT_EQ(row->GetComponent<RectTransform>()->clipRect().max.y, 150.0f);
    rrt->SetAnchoredPosition({0, 0});
    ui->Layout();
    EXPECT_EQ(ui->Raycast(Screen({0, 0}))->gameObject, row);
    // Switched off, the rows show past the viewport.
    list->GetComponent<ScrollRect>()->clipContent = false;
    rrt->SetAnchoredPosition({0, 300});
    ui->Layout();
    EXPECT_EQ(ui->Raycast(Screen({0, 300}))->gameObject, row);
}

// However many queries and draws a frame makes, it lays the UI out once.
TEST_F(UiFixture, UiIsLaidOutOncePerFrame) {
    GameObject* go = scene().CreateObject("box", Panel("NormalPanel"));
    go->AddComponent<RectTransform>();
    go->AddComponent<Image>();
    Frames(1);
    const uint64_t before = ui->LayoutCount();
    for (int f = 0; f < 5; ++f) {
        eng::Engine::Get().Time().Advance(1.0 / 60.0);
        eng::Engine::Get().UpdateSystems();
        for (int q = 0; q < 10; ++q) {
            ui->Raycast(Screen({0, 0}));
            ui->IsPointerOverUI();
            ui->ElementScreenCenter(*go);
        }
        ui->BuildDrawData();
    }
    EXPECT_EQ(ui->LayoutCount() - before, 5u);
}
