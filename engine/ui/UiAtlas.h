#pragma once
// The UI's one texture: a rounded sans (Quicksand Bold) baked at a few sizes with DejaVu Sans
// Bold merged in for what it lacks (Cyrillic, Greek, Vietnamese) and a Thai font, a CJK font
// for Chinese, Japanese and Korean, and the atlas sprites, packed together so a whole canvas draws
// from one texture. Building needs no GPU; the renderer uploads Fonts() like any Dear ImGui font
// atlas (or creates its ImGui context with it as the shared atlas, so the developer windows use the
// same fonts).
#include <imgui.h>

#include <memory>
#include <string>
#include <vector>

namespace eng::ui {

class SpriteRegistry;

struct UiAtlasOptions {
    std::vector<float> fontSizes{18.0f, 28.0f, 44.0f, 64.0f};  // pixels
    bool cjk = true;
    float cjkSize = 32.0f;
    std::string fontPath;          // empty: Quicksand-Bold.ttf (else DejaVuSans-Bold.ttf)
    std::string fallbackFontPath;  // empty: DejaVuSans-Bold.ttf, merged into every size
    std::string thaiFontPath;      // empty: Garuda-Bold.ttf, merged into every size
    std::string cjkFontPath;       // empty: wqy-microhei.ttc from the system
    // UTF-8 texts (translations) whose CJK, Hangul and kana characters the CJK font bakes
    // beside its common Chinese set, so Korean, Japanese and traditional Chinese show too.
    std::vector<std::string> glyphTextFiles;
    std::string glyphText;
    // On demand: Latin at every size, and of the other scripts (Cyrillic, Vietnamese, Thai,
    // CJK) only the characters of glyphText and of the tab-separated column headed
    // glyphTextColumn in the files (the language shown); the first character of those scripts
    // asked for beyond that rebakes the atlas with everything (the CJK common set and every
    // file's characters). Keeps the texture small for the language on screen.
    bool glyphsOnDemand = false;
    std::string glyphTextColumn;
};

class UiAtlas {
  public:
    UiAtlas();
    ~UiAtlas();
    UiAtlas(const UiAtlas&) = delete;
    UiAtlas& operator=(const UiAtlas&) = delete;

    // Fonts plus every sprite the registry holds now. Missing font files are logged and the
    // built-in pixel font stands in; false only when nothing could be built. With `into`, the
    // fonts and sprites are added to that atlas (ImGui's own, before its first frame: the
    // renderer backend then uploads one texture for everything) instead of a private one.
    bool Build(const UiAtlasOptions& options, SpriteRegistry* sprites, ImFontAtlas* into = nullptr);
    bool Built() const { return m_built; }
    // A character was asked for that the on-demand bake lacks: Rebuild() bakes the full
    // set. Between frames only (a shared ImGui atlas is cleared); glyph UVs change, and
    // Generation() counts the builds so layouts and textures can follow.
    bool NeedsRebuild() const { return m_wantFull && !m_full; }
    bool Rebuild();
    int Generation() const { return m_generation; }
    bool FullGlyphs() const { return m_full; }

    ImFontAtlas& Fonts() { return *m_atlas; }
    ImTextureID TextureId() const { return m_atlas->TexID; }
    ImVec2 WhiteUv() const { return m_atlas->TexUvWhitePixel; }
    const ImVec4* LineUvs() const { return m_atlas->TexUvLines; }
    int TextureWidth() const { return m_atlas->TexWidth; }
    int TextureHeight() const { return m_atlas->TexHeight; }

    struct GlyphRef {
        const ImFontGlyph* glyph = nullptr;
        float scale = 1.0f;   // canvas units per baked pixel
        float ascent = 0.0f;  // of the font the glyph came from, in canvas units
    };
    // The glyph for a code point drawn at `size` canvas units, baked near `pixelSize` pixels.
    // Falls back to the CJK font, then to the main font's replacement glyph.
    GlyphRef Glyph(unsigned int codepoint, float size, float pixelSize) const;
    // The main font at that size: ascent in canvas units (for baselines).
    float Ascent(float size, float pixelSize) const;
    bool HasCjk() const { return m_cjk != nullptr; }
    // The file the main font was baked from (empty: the built-in pixel font).
    const std::string& MainFontFile() const { return m_mainFile; }

    // A system font file by name: the usual path first, then a search of the font folders.
    static std::string FindFont(const std::string& preferredPath, const std::string& fileName);

  private:
    const ImFont* FontFor(float pixelSize) const;

    std::unique_ptr<ImFontAtlas> m_own;
    ImFontAtlas* m_atlas;
    std::vector<ImFont*> m_fonts;  // ascending baked size
    ImFont* m_cjk = nullptr;
    ImVector<ImWchar> m_cjkRanges;  // alive until the atlas is built
    ImVector<ImWchar> m_mainRanges, m_fallbackRanges, m_thaiRanges;
    std::string m_mainFile;
    bool m_built = false;
    UiAtlasOptions m_options;
    SpriteRegistry* m_sprites = nullptr;
    bool m_full = false;
    mutable bool m_wantFull = false;
    int m_generation = 0;
};

}  // namespace eng::ui
