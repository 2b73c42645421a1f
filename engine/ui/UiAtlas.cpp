/*
 * Bakes the fonts and small sprites into one texture and looks glyphs up in it. Build finds the
 * font files, adds each size with its merged fallbacks, adds the CJK font, reserves room for the
 * sprites, and only then has the atlas packed; sprite pixels and texture coordinates follow, since
 * positions are known only after packing. Glyph and Ascent both choose a baked size through
 * FontFor, so they agree on the main font. Before Build has added fonts, Glyph returns an empty
 * reference and Ascent an estimate.
 */
#include "engine/ui/UiAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/ui/SpriteRegistry.h"

namespace eng::ui {
namespace fs = std::filesystem;

namespace {
// Latin, Latin-1, Latin Extended-A, the Vietnamese letters (Quicksand has them all, so
// Vietnamese text keeps one typeface), general punctuation (dashes, quotes, bullet, ellipsis),
// currency signs, arrows.
const ImWchar kLatinRanges[] = {0x0020, 0x00FF, 0x0100, 0x017F, 0x01A0, 0x01B0, 0x1EA0, 0x1EF9,
                                0x2010, 0x2044, 0x20A0, 0x20BF, 0x2190, 0x2199, 0};
// What the fallback adds where the main font has nothing, for the game's languages: Latin-1
// and Extended-A, the two Vietnamese hooked vowels, Russian Cyrillic, Vietnamese, dashes and
// quotes, currency signs, arrows (glyphs already there are kept). Kept small: every range is
// baked at every size into the one texture.
const ImWchar kFallbackRanges[] = {0x0020, 0x017F, 0x01A0, 0x01B0, 0x0400, 0x045F, 0x1EA0, 0x1EF9,
                                   0x2010, 0x2044, 0x20A0, 0x20BF, 0x2190, 0x2199, 0};
// Pairs of first and last code point, ended by 0. The atlas keeps the pointer until it is built,
// so the array must outlive Build.
const ImWchar kThaiRanges[] = {0x0E00, 0x0E7F, 0};

// Hangul jamo, and everything from the CJK radicals up (kana, ideographs, Hangul syllables,
// full-width forms): what only the CJK font draws.
bool CjkOnly(unsigned int cp) {
    return (cp >= 0x1100 && cp < 0x1200) || (cp >= 0x2E80 && cp <= 0xFFEF);
}

// The CJK code points of a UTF-8 text.
size_t AddCjkText(ImFontGlyphRangesBuilder& b, const std::string& text) {
    // Counts only characters new to the builder, so repeats within a text or across texts don't
    // inflate the size estimate.
    size_t n = 0;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // A stray byte counts as one character; its value is below 0x100, so CjkOnly drops it.
        const int len = c < 0x80         ? 1
                        : (c >> 5) == 6  ? 2
                        : (c >> 4) == 14 ? 3
                        : (c >> 3) == 30 ? 4
                                         : 1;
        // The mask strips the length bits: for three bytes 0xFF >> 4 leaves 0x0F, so ED 95 9C
        // becomes 0xD, 0x355, then 0xD55C.
        unsigned int cp = len == 1 ? c : c & (0xFFu >> (len + 1));
        for (int k = 1; k < len && i + static_cast<size_t>(k) < text.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3Fu);
        i += static_cast<size_t>(len);
        // CjkOnly has to come first: it keeps larger code points away from the builder's bit table
        // and guarantees that the cast to ImWchar fits.
        if (CjkOnly(cp) && !b.GetBit(cp)) {
            b.AddChar(static_cast<ImWchar>(cp));
            ++n;
        }
    }
    return n;
}
}  // namespace

// m_atlas is set from the start, so the accessors have an atlas to read even before Build. m_own
// frees only a private atlas; one passed to Build stays with its owner.
UiAtlas::UiAtlas() : m_own(std::make_unique<ImFontAtlas>()), m_atlas(m_own.get()) {}
UiAtlas::~UiAtlas() = default;

// Returns the preferred path if it is a file, otherwise the first file of that exact name in the
// font folders, or an empty string. Errors go to ec instead of being thrown, so a missing or
// unreadable folder just ends the search there.
std::string UiAtlas::FindFont(const std::string& preferred, const std::string& fileName) {
    std::error_code ec;
    if (!preferred.empty() && fs::is_regular_file(preferred, ec)) return preferred;
    std::vector<std::string> dirs{"/usr/share/fonts", "/usr/local/share/fonts"};
    if (const char* home = std::getenv("HOME")) {
        dirs.push_back(std::string(home) + "/.local/share/fonts");
        dirs.push_back(std::string(home) + "/.fonts");
    }
    for (auto& d : dirs) {
        if (!fs::is_directory(d, ec)) continue;
        for (auto it = fs::recursive_directory_iterator(d, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
            if (it->path().filename() == fileName && it->is_regular_file(ec))
                return it->path().string();
    }
    return {};
}

// Starts over on each call: the font pointers of an earlier build are cleared because they may
// point into an atlas that was just freed. Missing fonts only lead to warnings and substitutes; a
// false return comes from the packing step, and m_built then stays false.
bool UiAtlas::Build(const UiAtlasOptions& opt, SpriteRegistry* sprites, ImFontAtlas* into) {
    if (into) {
        m_own.reset();
        m_atlas = into;
    } else {
        m_own = std::make_unique<ImFontAtlas>();
        m_atlas = m_own.get();
    }
    m_fonts.clear();
    m_cjk = nullptr;
    m_built = false;

    std::vector<float> sizes = opt.fontSizes;
    // Written as a negation so that NaN is removed too, as it fails both comparisons.
    std::erase_if(sizes, [](float s) { return !(s >= 6.0f && s <= 256.0f); });
    if (sizes.empty()) sizes = {28.0f};
    // FontFor relies on ascending order, and a duplicate would bake the same glyphs twice: {28,
    // 18, 28, 400} ends up as {18, 28}.
    std::sort(sizes.begin(), sizes.end());
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());

    // A configured path that doesn't exist still leads to a search for the default file name.
    std::string main =
        FindFont(opt.fontPath.empty() ? "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"
                                      : opt.fontPath,
                 "Quicksand-Bold.ttf");
    const std::string fallback = FindFont(
        opt.fallbackFontPath.empty() ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                                     : opt.fallbackFontPath,
        "DejaVuSans-Bold.ttf");
    const std::string thai =
        FindFont(opt.thaiFontPath.empty() ? "/usr/share/fonts/truetype/tlwg/Garuda-Bold.ttf"
                                          : opt.thaiFontPath,
                 "Garuda-Bold.ttf");
    if (main.empty()) {
        Log::Warning("UI font Quicksand-Bold.ttf not found (package fonts-quicksand); {} stands in",
                     fallback.empty() ? "nothing" : fallback);
        // From here on main and fallback can be the same file, which is why the merge below
        // compares them.
        main = fallback;
    }
    if (thai.empty()) Log::Warning("Thai font Garuda-Bold.ttf not found; Thai text shows boxes");
    m_mainFile.clear();
    if (main.empty()) {
        Log::Warning("no UI font found; the built-in pixel font is used");
        ImFontConfig cfg;
        cfg.SizePixels = 13.0f;
        m_fonts.push_back(m_atlas->AddFontDefault(&cfg));
    } else {
        for (float s : sizes) {
            ImFontConfig cfg;
            cfg.OversampleH = 2;
            cfg.OversampleV = 1;
            cfg.PixelSnapH = false;
            std::snprintf(cfg.Name, sizeof(cfg.Name), "UI %.0fpx", s);
            // The main font must be added first, because merge mode adds to the font added last.
            // If it fails to load, skipping the rest keeps the merges from landing in the previous
            // size.
            ImFont* f = m_atlas->AddFontFromFileTTF(main.c_str(), s, &cfg, kLatinRanges);
            if (!f) continue;
            // Merged fonts fill in what the main font lacks, at the same size.
            ImFontConfig merge = cfg;
            merge.MergeMode = true;
            if (!fallback.empty() && fallback != main)
                m_atlas->AddFontFromFileTTF(fallback.c_str(), s, &merge, kFallbackRanges);
            if (!thai.empty()) {
                // Garuda draws Thai small for its size: a fifth larger it matches the Latin
                // letters' height; shifted down so its base line stays on theirs.
                ImFontConfig thaiCfg = merge;
                // A positive offset moves glyphs down: at 28 pixels Thai is baked at 33.6 and
                // shifted by 2.24.
                thaiCfg.GlyphOffset.y = s * 0.08f;
                m_atlas->AddFontFromFileTTF(thai.c_str(), s * 1.2f, &thaiCfg, kThaiRanges);
            }
            m_fonts.push_back(f);
        }
        if (m_fonts.empty()) {
            Log::Warning("UI font {} could not be loaded; the built-in pixel font is used", main);
            m_fonts.push_back(m_atlas->AddFontDefault());
        } else {
            // Set only after a font has loaded, so the name stays empty while the built-in font is
            // in use.
            m_mainFile = main;
        }
    }
    size_t cjkExtra = 0;  // glyphs beyond the common set
    if (opt.cjk) {
        const std::string cjk =
            FindFont(opt.cjkFontPath.empty() ? "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
                                             : opt.cjkFontPath,
                     "wqy-microhei.ttc");
        if (cjk.empty()) {
            Log::Warning(
                "CJK font wqy-microhei.ttc not found; Chinese text shows replacement glyphs");
        } else {
            ImFontConfig cfg;
            // No oversampling: with thousands of glyphs it would enlarge the texture considerably.
            cfg.OversampleH = 1;
            cfg.OversampleV = 1;
            std::snprintf(cfg.Name, sizeof(cfg.Name), "WenQuanYi Micro Hei %.0fpx", opt.cjkSize);
            ImFontGlyphRangesBuilder ranges;
            // The common set goes in before the texts, so that AddCjkText counts only what they
            // add to it.
            ranges.AddRanges(m_atlas->GetGlyphRangesChineseSimplifiedCommon());
            size_t extra = AddCjkText(ranges, opt.glyphText);
            for (const std::string& file : opt.glyphTextFiles) {
                std::ifstream in(file, std::ios::binary);
                if (!in) {
                    Log::Warning("glyph text {} could not be read; its characters may show boxes",
                                 file);
                    continue;
                }
                std::stringstream ss;
                ss << in.rdbuf();
                extra += AddCjkText(ranges, ss.str());
            }
            // BuildRanges appends, so old ranges are cleared first. The member keeps the data
            // alive until the atlas is built.
            m_cjkRanges.clear();
            ranges.BuildRanges(&m_cjkRanges);
            cjkExtra = extra;
            // Kept as a separate font rather than merged, so its many glyphs are baked at one size
            // only and Glyph scales them.
            m_cjk = m_atlas->AddFontFromFileTTF(cjk.c_str(), opt.cjkSize, &cfg, m_cjkRanges.Data);
            if (!m_cjk) Log::Warning("CJK font {} could not be loaded", cjk);
        }
    }

    // Sprites ride along as custom rects, with a transparent border against bleeding.
    std::vector<std::pair<std::shared_ptr<Sprite>, int>> packed;
    // Rough estimate of the pixels needed, used only to choose the texture width.
    double surface = 0;
    if (sprites) {
        for (auto& s : sprites->All()) {
            if (s->width > 1024 || s->height > 1024) continue;  // too big to share the page
            // Two extra pixels each way leave a border of one on every side.
            packed.emplace_back(s, m_atlas->AddCustomRectRegular(s->width + 2, s->height + 2));
            surface += (s->width + 3.0) * (s->height + 3.0);
        }
    }
    for (float s : sizes)
        surface += 700.0 * s * s * 0.6;  // Latin, Cyrillic, Vietnamese, Thai
    if (m_cjk) surface += (2500.0 + cjkExtra) * opt.cjkSize * opt.cjkSize * 0.9;
    int width = 1024;
    // Doubles the width until a square of it holds the estimate plus 30 percent, up to 4096. An
    // estimate of 2,000,000 needs 2,600,000: 1024 squared is too small, so the width becomes 2048.
    while (width < 4096 && static_cast<double>(width) * width < surface * 1.3)
        width *= 2;
    m_atlas->TexDesiredWidth = width;

    if (!m_atlas->Build()) {
        Log::Error("UI atlas could not be built");
        return false;
    }
    unsigned char* px = nullptr;
    int tw = 0, th = 0;
    // Returns the atlas's own pixel buffer, so the writes below change the texture itself. They
    // have to happen before a renderer uploads it.
    m_atlas->GetTexDataAsRGBA32(&px, &tw, &th);
    for (auto& [s, id] : packed) {
        const ImFontAtlasCustomRect* r = m_atlas->GetCustomRectByIndex(id);
        if (!r->IsPacked()) {
            Log::Warning("sprite {} did not fit into the UI atlas", s->key);
            continue;
        }
        // Clears the whole rect, border included, before the sprite is copied in one pixel from
        // its edge.
        for (int y = 0; y < r->Height; ++y)
            std::memset(px + (static_cast<size_t>(r->Y + y) * tw + r->X) * 4, 0,
                        static_cast<size_t>(r->Width) * 4);
        // Copied row by row because the atlas rows are wider than the sprite's.
        for (int y = 0; y < s->height; ++y)
            std::memcpy(px + (static_cast<size_t>(r->Y + 1 + y) * tw + r->X + 1) * 4,
                        s->rgba.data() + static_cast<size_t>(y) * s->width * 4,
                        static_cast<size_t>(s->width) * 4);
        s->inAtlas = true;
        // The border is left out: a 32 pixel wide sprite whose rect starts at 10 spans 11 to 43,
        // divided by the texture width.
        s->uv0 = {static_cast<float>(r->X + 1) / tw, static_cast<float>(r->Y + 1) / th};
        s->uv1 = {static_cast<float>(r->X + 1 + s->width) / tw,
                  static_cast<float>(r->Y + 1 + s->height) / th};
    }
    Log::Info("UI atlas {}x{}: {} font sizes{}, {} sprites", tw, th, m_fonts.size(),
              m_cjk ? " + CJK" : "", packed.size());
    m_built = true;
    return true;
}

// With bakes of 18, 28, 44 and 64, a request for 30 needs at least 27.6 and gets 28, while 31
// needs 28.52 and gets 44. Requests beyond the largest bake get the largest, scaled up.
const ImFont* UiAtlas::FontFor(float pixelSize) const {
    // The smallest bake that is not much smaller than asked: scaling down stays crisp.
    for (const ImFont* f : m_fonts)
        if (f->FontSize >= pixelSize * 0.92f) return f;
    return m_fonts.empty() ? nullptr : m_fonts.back();
}

// pixelSize only picks the bake, while size sets the scale: 30 units at 45 pixels use the 44 bake
// at a scale of 30 / 44.
UiAtlas::GlyphRef UiAtlas::Glyph(unsigned int cp, float size, float pixelSize) const {
    GlyphRef g;
    const ImFont* f = FontFor(pixelSize);
    if (!f) return g;
    const ImWchar c = cp <= 0xFFFF ? static_cast<ImWchar>(cp) : static_cast<ImWchar>(0xFFFD);
    // The lookup without fallback returns null for a missing glyph, which gives the CJK font its
    // turn before the replacement glyph is used.
    if (const ImFontGlyph* gl = f->FindGlyphNoFallback(c)) {
        g.glyph = gl;
        g.scale = size / f->FontSize;
        g.ascent = f->Ascent * g.scale;
        return g;
    }
    if (m_cjk)
        if (const ImFontGlyph* gl = m_cjk->FindGlyphNoFallback(c)) {
            g.glyph = gl;
            g.scale = size / m_cjk->FontSize;
            // The ascent is the CJK font's own, which the layout needs to line its glyphs up with
            // the baseline.
            g.ascent = m_cjk->Ascent * g.scale;
            return g;
        }
    g.glyph = f->FallbackGlyph;
    g.scale = size / f->FontSize;
    g.ascent = f->Ascent * g.scale;
    return g;
}

// Uses the same bake as Glyph for this pixel size. Without any font it assumes 0.8 of the size.
float UiAtlas::Ascent(float size, float pixelSize) const {
    const ImFont* f = FontFor(pixelSize);
    return f ? f->Ascent * size / f->FontSize : size * 0.8f;
}

}  // namespace eng::ui
