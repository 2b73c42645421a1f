// Every character of the shipped translations and of the languages' own names has a glyph in
// the UI atlas the game builds (no replacement boxes in any of the fifteen languages).
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "engine/ui/TextLayout.h"
#include "engine/ui/UiAtlas.h"
#include "refdata/LanguageColumns.h"

TEST(LanguageGlyphsTest, EveryTranslatedCharacterHasAGlyph) {
    const std::string file = std::string(BS_DEFAULT_ASSET_DIR) + "/refdata/language.txt";
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << file;
    std::stringstream ss;
    ss << in.rdbuf();
    eng::ui::UiAtlasOptions options;  // as the game builds it
    options.glyphTextFiles = {file};
    options.glyphText = LanguageColumns::AllNames();
    eng::ui::UiAtlas atlas;
    ASSERT_TRUE(atlas.Build(options, nullptr));
    if (atlas.MainFontFile().empty() || !atlas.HasCjk()) GTEST_SKIP() << "fonts not installed";
    const auto replacement = atlas.Glyph(0x10FFFF, 40, 40).glyph;
    std::set<unsigned int> missing;
    for (unsigned int cp : eng::ui::TextLayout::DecodeUtf8(ss.str() + options.glyphText))
        if (cp >= 0x20 && atlas.Glyph(cp, 40, 40).glyph == replacement) missing.insert(cp);
    std::string list;
    for (unsigned int cp : missing)
        list += " U+" + std::to_string(cp);
    EXPECT_TRUE(missing.empty()) << missing.size() << " characters without a glyph:" << list;
}
