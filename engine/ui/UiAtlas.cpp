#include "engine/ui/UiAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/TextLayout.h"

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
const ImWchar kThaiRanges[] = {0x0E00, 0x0E7F, 0};
// Baked on demand only: Latin Extended-A and the Vietnamese letters, Cyrillic, Thai.
const ImWchar kOnDemandRanges[] = {0x0100, 0x01B0, 0x0400, 0x045F, 0x0E00,
                                   0x0E7F, 0x1EA0, 0x1EF9, 0};

bool InRanges(const ImWchar* ranges, unsigned int cp) {
    for (; ranges[0]; ranges += 2)
        if (cp >= ranges[0] && cp <= ranges[1]) return true;
    return false;
}

// `ranges` without the on-demand scripts, plus the characters of `text` that `ranges` holds.
void BuildShownRanges(const ImWchar* ranges, const std::string& text, bool full,
                      ImVector<ImWchar>& out) {
    ImFontGlyphRangesBuilder b;
    if (full) {
        b.AddRanges(ranges);
    } else {
        for (const ImWchar* r = ranges; r[0]; r += 2)
            for (unsigned int cp = r[0]; cp <= r[1]; ++cp)
                if (!InRanges(kOnDemandRanges, cp)) b.AddChar(static_cast<ImWchar>(cp));
        for (unsigned int cp : TextLayout::DecodeUtf8(text))
            if (cp <= 0xFFFF && InRanges(ranges, cp)) b.AddChar(static_cast<ImWchar>(cp));
    }
    out.clear();
    b.BuildRanges(&out);
}

std::string ReadText(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Warning("glyph text {} could not be read; its characters may show boxes", file);
        return {};
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Hangul jamo, and everything from the CJK radicals up (kana, ideographs, Hangul syllables,
// full-width forms): what only the CJK font draws.
bool CjkOnly(unsigned int cp) {
    return (cp >= 0x1100 && cp < 0x1200) || (cp >= 0x2E80 && cp <= 0xFFEF);
}

// The cells of one tab-separated column, the column named in the first row that has a cell
// of that name; newline-joined.
std::string TsvColumn(const std::string& text, const std::string& name) {
    std::string out;
    int column = -1;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string_view> cells;
        std::string_view rest(line);
        for (size_t tab; (tab = rest.find('\t')) != std::string_view::npos;) {
            cells.push_back(rest.substr(0, tab));
            rest.remove_prefix(tab + 1);
        }
        cells.push_back(rest);
        if (column < 0) {
            for (size_t i = 0; i < cells.size(); ++i)
                if (cells[i] == name) column = static_cast<int>(i);
            continue;
        }
        if (static_cast<size_t>(column) < cells.size()) {
            out.append(cells[static_cast<size_t>(column)]);
            out.push_back('\n');
        }
    }
    return out;
}

// The CJK code points of a UTF-8 text.
size_t AddCjkText(ImFontGlyphRangesBuilder& b, const std::string& text) {
    size_t n = 0;
    for (unsigned int cp : TextLayout::DecodeUtf8(text)) {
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

bool UiAtlas::Rebuild() {
    if (!m_built) return false;
    m_full = true;
    ImFontAtlas* into = m_own ? nullptr : m_atlas;
    if (into) into->Clear();
    const UiAtlasOptions opt = m_options;
    return Build(opt, m_sprites, into);
}

bool UiAtlas::Build(const UiAtlasOptions& opt, SpriteRegistry* sprites, ImFontAtlas* into) {
    m_options = opt;
    m_sprites = sprites;
    if (!opt.glyphsOnDemand) m_full = true;
    m_wantFull = false;
    ++m_generation;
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
    std::erase_if(sizes, [](float s) { return !(s >= 6.0f && s <= 256.0f); });
    if (sizes.empty()) sizes = {28.0f};
    std::sort(sizes.begin(), sizes.end());
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());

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
        main = fallback;
    }
    if (thai.empty()) Log::Warning("Thai font Garuda-Bold.ttf not found; Thai text shows boxes");
    m_mainFile.clear();
    // What the shown language and the language list need, when baking on demand.
    std::string shown = opt.glyphText;
    std::vector<std::string> files;
    for (const std::string& file : opt.glyphTextFiles) {
        files.push_back(ReadText(file));
        if (!m_full && !opt.glyphTextColumn.empty())
            shown += TsvColumn(files.back(), opt.glyphTextColumn);
    }
    BuildShownRanges(kLatinRanges, shown, m_full, m_mainRanges);
    BuildShownRanges(kFallbackRanges, shown, m_full, m_fallbackRanges);
    BuildShownRanges(kThaiRanges, shown, m_full, m_thaiRanges);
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
            ImFont* f = m_atlas->AddFontFromFileTTF(main.c_str(), s, &cfg, m_mainRanges.Data);
            if (!f) continue;
            // Merged fonts fill in what the main font lacks, at the same size.
            ImFontConfig merge = cfg;
            merge.MergeMode = true;
            if (!fallback.empty() && fallback != main)
                m_atlas->AddFontFromFileTTF(fallback.c_str(), s, &merge, m_fallbackRanges.Data);
            if (!thai.empty() && m_thaiRanges.Size > 1) {
                // Garuda draws Thai small for its size: a fifth larger it matches the Latin
                // letters' height; shifted down so its base line stays on theirs.
                ImFontConfig thaiCfg = merge;
                thaiCfg.GlyphOffset.y = s * 0.08f;
                m_atlas->AddFontFromFileTTF(thai.c_str(), s * 1.2f, &thaiCfg, m_thaiRanges.Data);
            }
            m_fonts.push_back(f);
        }
        if (m_fonts.empty()) {
            Log::Warning("UI font {} could not be loaded; the built-in pixel font is used", main);
            m_fonts.push_back(m_atlas->AddFontDefault());
        } else {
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
            cfg.OversampleH = 1;
            cfg.OversampleV = 1;
            std::snprintf(cfg.Name, sizeof(cfg.Name), "WenQuanYi Micro Hei %.0fpx", opt.cjkSize);
            ImFontGlyphRangesBuilder ranges;
            if (m_full) ranges.AddRanges(m_atlas->GetGlyphRangesChineseSimplifiedCommon());
            size_t extra = AddCjkText(ranges, opt.glyphText);
            if (m_full)
                for (const std::string& text : files)
                    extra += AddCjkText(ranges, text);
            else
                AddCjkText(ranges, shown);
            m_cjkRanges.clear();
            ranges.BuildRanges(&m_cjkRanges);
            cjkExtra = extra;
            m_cjk = m_atlas->AddFontFromFileTTF(cjk.c_str(), opt.cjkSize, &cfg, m_cjkRanges.Data);
            if (!m_cjk) Log::Warning("CJK font {} could not be loaded", cjk);
        }
    }

    // Sprites ride along as custom rects, with a transparent border against bleeding.
    std::vector<std::pair<std::shared_ptr<Sprite>, int>> packed;
    double surface = 0;
    if (sprites) {
        for (auto& s : sprites->All()) {
            if (s->width > 1024 || s->height > 1024) continue;  // too big to share the page
            packed.emplace_back(s, m_atlas->AddCustomRectRegular(s->width + 2, s->height + 2));
            surface += (s->width + 3.0) * (s->height + 3.0);
        }
    }
    size_t scriptGlyphs = 0;  // Latin, Cyrillic, Vietnamese, Thai
    for (const ImVector<ImWchar>* r : {&m_mainRanges, &m_fallbackRanges, &m_thaiRanges})
        for (int i = 0; i + 1 < r->Size; i += 2)
            scriptGlyphs += static_cast<size_t>((*r)[i + 1] - (*r)[i] + 1);
    // Merged ranges overlap (a glyph already there is kept): about 700 at most.
    const double perSize = std::min(700.0, static_cast<double>(scriptGlyphs) * 0.75);
    for (float s : sizes)
        surface += perSize * s * s * 0.6;
    if (m_cjk) {
        size_t glyphs = 0;
        for (int i = 0; i + 1 < m_cjkRanges.Size; i += 2)
            glyphs += static_cast<size_t>(m_cjkRanges[i + 1] - m_cjkRanges[i] + 1);
        surface +=
            static_cast<double>(std::max(glyphs, cjkExtra)) * opt.cjkSize * opt.cjkSize * 0.9;
    }
    int width = 1024;
    while (width < 4096 && static_cast<double>(width) * width < surface * 1.3)
        width *= 2;
    m_atlas->TexDesiredWidth = width;

    if (!m_atlas->Build()) {
        Log::Error("UI atlas could not be built");
        return false;
    }
    unsigned char* px = nullptr;
    int tw = 0, th = 0;
    m_atlas->GetTexDataAsRGBA32(&px, &tw, &th);
    for (auto& [s, id] : packed) {
        const ImFontAtlasCustomRect* r = m_atlas->GetCustomRectByIndex(id);
        if (!r->IsPacked()) {
            Log::Warning("sprite {} did not fit into the UI atlas", s->key);
            continue;
        }
        for (int y = 0; y < r->Height; ++y)
            std::memset(px + (static_cast<size_t>(r->Y + y) * tw + r->X) * 4, 0,
                        static_cast<size_t>(r->Width) * 4);
        for (int y = 0; y < s->height; ++y)
            std::memcpy(px + (static_cast<size_t>(r->Y + 1 + y) * tw + r->X + 1) * 4,
                        s->rgba.data() + static_cast<size_t>(y) * s->width * 4,
                        static_cast<size_t>(s->width) * 4);
        s->inAtlas = true;
        s->uv0 = {static_cast<float>(r->X + 1) / tw, static_cast<float>(r->Y + 1) / th};
        s->uv1 = {static_cast<float>(r->X + 1 + s->width) / tw,
                  static_cast<float>(r->Y + 1 + s->height) / th};
    }
    Log::Info("UI atlas {}x{}: {} font sizes{}, {} sprites{}", tw, th, m_fonts.size(),
              m_cjk ? " + CJK" : "", packed.size(), m_full ? "" : ", other scripts on demand");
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

UiAtlas::GlyphRef UiAtlas::Glyph(unsigned int cp, float size, float pixelSize) const {
    GlyphRef g;
    const ImFont* f = FontFor(pixelSize);
    if (!f) return g;
    const ImWchar c = cp <= 0xFFFF ? static_cast<ImWchar>(cp) : static_cast<ImWchar>(0xFFFD);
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
            g.ascent = m_cjk->Ascent * g.scale;
            return g;
        }
    if (!m_full && m_options.glyphsOnDemand && (CjkOnly(cp) || InRanges(kOnDemandRanges, cp)))
        m_wantFull = true;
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
