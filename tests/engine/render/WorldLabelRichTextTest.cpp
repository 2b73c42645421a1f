#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <set>

#include "engine/render/WorldLabel.h"
#include "engine/ui/UiAtlas.h"

using namespace eng;

// A world label draws each rich-text run in its own colour and size, and lines break at "\n".
TEST(WorldLabelRichText, RunsKeepTheirColoursSizesAndLines) {
    ui::UiAtlas atlas;
    ui::UiAtlasOptions o;
    o.cjk = false;
    ASSERT_TRUE(atlas.Build(o, nullptr));
    ImFont* font = atlas.Fonts().Fonts[0];
    ImDrawListSharedData shared;
    shared.Font = font;
    shared.FontSize = font->FontSize;
    shared.TexUvWhitePixel = atlas.WhiteUv();
    shared.ClipRectFullscreen = ImVec4(0, 0, 1000, 1000);
    ImDrawList list(&shared);
    list._ResetForNewFrame();
    list.PushTextureID(atlas.TextureId());
    list.PushClipRectFullScreen();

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
