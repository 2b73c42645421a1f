#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/ui/UiAtlas.h"

using eng::ui::UiAtlas;
using eng::ui::UiAtlasOptions;

namespace {

// A glyph table as the game ships it: a note line, the header, rows per text.
std::string GlyphTable() {
    const auto path = std::filesystem::temp_directory_path() / "bs_atlas_on_demand.txt";
    std::ofstream(path) << "Shown texts\nKey\ten\tru\tzh-Hans\n"
                           "Hello\t\tПривет\t你好\nShop\t\tМагазин\t商店\n";
    return path.string();
}

bool Baked(const UiAtlas& a, unsigned int cp) {
    const UiAtlas::GlyphRef g = a.Glyph(cp, 28, 28);
    return g.glyph && g.glyph->Codepoint == cp;
}

}  // namespace

TEST(UiAtlasOnDemand, BakesTheShownLanguageAndRebakesEverythingOnTheFirstMiss) {
    UiAtlasOptions o;
    o.glyphsOnDemand = true;
    o.glyphTextFiles = {GlyphTable()};
    o.glyphText = "日本語";  // a language list
    o.glyphTextColumn = "ru";
    UiAtlas a;
    ASSERT_TRUE(a.Build(o, nullptr));
    const int first = a.Generation();
    EXPECT_TRUE(Baked(a, 'A'));
    EXPECT_TRUE(Baked(a, 0x041F)) << "П of the shown Russian column";
    if (a.HasCjk()) {
        EXPECT_TRUE(Baked(a, 0x65E5)) << "日 of the language list";
    }
    EXPECT_FALSE(a.NeedsRebuild());
    // Ж is in no shown text: a fallback now, and the atlas asks for the full bake.
    EXPECT_FALSE(Baked(a, 0x0416));
    EXPECT_TRUE(a.NeedsRebuild());
    ASSERT_TRUE(a.Rebuild());
    EXPECT_GT(a.Generation(), first);
    EXPECT_TRUE(a.FullGlyphs());
    EXPECT_TRUE(Baked(a, 0x0416));
    EXPECT_TRUE(Baked(a, 0x0E01)) << "Thai, baked in full now";
    if (a.HasCjk()) {
        EXPECT_TRUE(Baked(a, 0x5546)) << "商 of the other column";
    }
    EXPECT_FALSE(a.NeedsRebuild());
    // Already full: a character no font has does not ask again.
    a.Glyph(0x0470, 28, 28);
    EXPECT_FALSE(a.NeedsRebuild());
}

TEST(UiAtlasOnDemand, AnEnglishAtlasIsSmallerThanTheFullOne) {
    UiAtlasOptions o;
    o.glyphTextFiles = {GlyphTable()};
    UiAtlas full;
    ASSERT_TRUE(full.Build(o, nullptr));
    o.glyphsOnDemand = true;
    o.glyphTextColumn = "en";
    UiAtlas english;
    ASSERT_TRUE(english.Build(o, nullptr));
    EXPECT_LT(english.TextureWidth() * english.TextureHeight(),
              full.TextureWidth() * full.TextureHeight());
}
