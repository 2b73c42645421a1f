#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "engine/render/WorldLabel.h"
#include "engine/ui/UiAtlas.h"

using namespace eng;

namespace {

// An ImGui draw list over the toolkit's font atlas, without an ImGui frame.
struct LabelCanvas {
    LabelCanvas() {
        ui::UiAtlasOptions o;
        o.cjk = false;
        built = atlas.Build(o, nullptr);
        font = built ? atlas.Fonts().Fonts[0] : nullptr;
        shared.Font = font;
        shared.FontSize = font ? font->FontSize : 13.0f;
        shared.TexUvWhitePixel = atlas.WhiteUv();
        shared.ClipRectFullscreen = ImVec4(0, 0, 1000, 1000);
        shared.SetCircleTessellationMaxError(
            0.3f);  // what an ImGui frame sets up for rounded rects
        list._ResetForNewFrame();
        list.PushTextureID(atlas.TextureId());
        list.PushClipRectFullScreen();
    }
    // The vertical extent of everything drawn since the last call.
    std::pair<float, float> Extent() {
        float top = 1e9f, bottom = -1e9f;
        for (int i = m_from; i < list.VtxBuffer.Size; ++i) {
            top = std::min(top, list.VtxBuffer[i].pos.y);
            bottom = std::max(bottom, list.VtxBuffer[i].pos.y);
        }
        m_from = list.VtxBuffer.Size;
        return {top, bottom};
    }
    ui::UiAtlas atlas;
    bool built = false;
    ImFont* font = nullptr;
    ImDrawListSharedData shared;
    ImDrawList list{&shared};

  private:
    int m_from = 0;
};

}  // namespace

// A world label draws each rich-text run in its own colour and size, and lines break at "\n".
TEST(WorldLabelRichText, RunsKeepTheirColoursSizesAndLines) {
    LabelCanvas canvas;
    ASSERT_TRUE(canvas.built);
    ImFont* font = canvas.font;
    ImDrawList& list = canvas.list;

    WorldLabel label;
    label.SetColor({1, 1, 1, 1});
    label.Configure(nlohmann::json{{"text", "+<color=#4CC38A>120</color>\n<size=20>cash</size>"},
                                   {"height", 1.0},
                                   {"outline", "#00000000"}});
    ASSERT_EQ(label.Runs().size(), 4u);  // "+", "120", "\n", "cash"
    EXPECT_EQ(label.Runs()[1].text, "120");
    EXPECT_FLOAT_EQ(label.Runs()[3].size, 20.0f);
    WorldUiPlacement at;
    at.centre = {200, 200};
    at.pointsPerUnit = 40.0f;
    at.font = font;
    label.Paint(list, at);
    std::set<ImU32> colours;
    float top = 1e9f, bottom = -1e9f;
    for (const ImDrawVert& v : list.VtxBuffer) {
        colours.insert(v.col);
        top = std::min(top, v.pos.y);
        bottom = std::max(bottom, v.pos.y);
    }
    EXPECT_TRUE(colours.count(IM_COL32(255, 255, 255, 255)));
    EXPECT_TRUE(colours.count(IM_COL32(0x4C, 0xC3, 0x8A, 255)));
    // Two lines: the second (half size) sits below the first.
    EXPECT_GT(bottom - top, 50.0f);  // one 40-point line alone would be about 45
    EXPECT_LT(bottom - top, 40.0f + 20.0f + 8.0f);
}

// A label beside a marker grows away from it: "top" hangs below the point, "bottom" stands on
// it; its letters stay between the smallest and the largest size whatever the zoom, and a
// background pill goes behind them.
TEST(WorldLabelLayout, AnchorsClampAndPill) {
    LabelCanvas canvas;
    ASSERT_TRUE(canvas.built);
    WorldLabel label;
    label.Configure(nlohmann::json{{"text", "00:01:05"},
                                   {"height", 0.5},
                                   {"minPoints", 16},
                                   {"maxPoints", 30},
                                   {"anchor", "top"},
                                   {"background", "#4A2040E0"}});
    EXPECT_FLOAT_EQ(label.ScreenSize(20.0f), 16.0f);   // far: 10 points would be unreadable
    EXPECT_FLOAT_EQ(label.ScreenSize(44.0f), 22.0f);   // in between: the world size
    EXPECT_FLOAT_EQ(label.ScreenSize(200.0f), 30.0f);  // near: no wall of text
    EXPECT_FLOAT_EQ(label.ScreenSize(4.0f), 0.0f);     // a speck: not drawn at all
    WorldUiPlacement at;
    at.centre = {300, 300};
    at.pointsPerUnit = 44.0f;
    at.font = canvas.font;

    label.Paint(canvas.list, at);
    auto [top, bottom] = canvas.Extent();
    EXPECT_GE(top, 300.0f - 22.0f * 0.2f);  // the pill's padding only
    EXPECT_GT(bottom, 300.0f + 18.0f);
    const bool pill =
        std::any_of(canvas.list.VtxBuffer.begin(), canvas.list.VtxBuffer.end(),
                    [](const ImDrawVert& v) { return v.col == IM_COL32(0x4A, 0x20, 0x40, 0xE0); });
    EXPECT_TRUE(pill);

    label.SetAnchor(WorldLabel::Anchor::Bottom);
    label.Paint(canvas.list, at);
    std::tie(top, bottom) = canvas.Extent();
    EXPECT_LE(bottom, 300.0f + 22.0f * 0.2f);
    EXPECT_LT(top, 300.0f - 18.0f);

    // Bad settings are logged and the label keeps what it had.
    label.Configure(nlohmann::json{{"anchor", "left"}, {"minPoints", -3}, {"maxPoints", "big"}});
    EXPECT_EQ(label.anchor(), WorldLabel::Anchor::Bottom);
    EXPECT_FLOAT_EQ(label.minPoints(), 16.0f);
    EXPECT_FLOAT_EQ(label.maxPoints(), 30.0f);
}
