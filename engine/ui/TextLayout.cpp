/*
 * Turns styled runs into positioned glyph quads in stages that each feed the next. Runs are
 * decoded and measured into one flat item list, the list is cut into lines of item indices, each
 * line gets a height and ascent, and the lines that fit are placed inside the rect. Fonts and
 * glyph metrics come from the UiAtlas passed in, and no state is kept between calls. Lines hold
 * only indices, so the item list must not change once line breaking starts.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/UiAtlas.h"

namespace eng::ui {
namespace {

// One code point after decoding, with the index of its run and its measured advance. A newline
// keeps a null glyph and zero advance.
struct Item {
    unsigned int cp;
    int run;
    float size;
    UiAtlas::GlyphRef g;
    float advance;
};

// Scripts whose lines may break between any two characters (Chinese, Japanese). Korean puts
// spaces between words and breaks there, like Latin text.
bool IsCjk(unsigned int c) {
    // Hangul syllables (from 0xAC00) lie between these ranges, so Korean breaks at its spaces.
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

// Closing marks that never start a line ("，" "。" "！" "」" "ー" ...): they stay with the
// character before them.
bool NoBreakBefore(unsigned int c) {
    // The ASCII marks matter only after a CJK character: Layout carries a mark's predecessor along
    // only when that one is CJK.
    switch (c) {
        case 0x3001:
        case 0x3002:
        case 0x300D:
        case 0x300F:
        case 0x3011:
        case 0x3009:
        case 0x300B:
        case 0x30FC:
        case 0x30FB:
        case 0xFF01:
        case 0xFF09:
        case 0xFF0C:
        case 0xFF0E:
        case 0xFF1A:
        case 0xFF1B:
        case 0xFF1F:
        case 0x2026:
        case '!':
        case '?':
        case '.':
        case ',':
        case ':':
        case ';':
        case ')':
            return true;
        default:
            return false;
    }
}

// Spaces, the full-width 0x3000 included, never trigger a wrap, and at a line's end they don't
// count toward its width.
bool IsSpace(unsigned int c) {
    return c == ' ' || c == '\t' || c == 0x3000;
}

struct Line {
    size_t begin = 0, end = 0;  // items [begin, end)
    float width = 0;            // without trailing spaces
    float height = 0;
    float ascent = 0;
};

}  // namespace

// The lead byte gives the length and each further byte adds six bits: C3 A9 gives 3, then 3 * 64 +
// 41 = 0xE9. A bad or cut-off sequence yields one U+FFFD and skips a single byte, so decoding
// picks up again at the next valid lead byte.
std::vector<unsigned int> TextLayout::DecodeUtf8(std::string_view s) {
    std::vector<unsigned int> out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        unsigned int cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        // Checking the length against the end here keeps the loop below from reading past the
        // text.
        bool ok = len > 0 && i + static_cast<size_t>(len) <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            const unsigned char cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((cc >> 6) != 2) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(len);
    }
    return out;
}

TextLayoutResult TextLayout::Layout(const std::vector<TextRun>& runs, const UiAtlas& atlas,
                                    const TextLayoutParams& p) {
    TextLayoutResult res;
    std::vector<Item> items;
    // Gives a height to a last line without items, such as the one after a final newline.
    float lastSize = runs.empty() ? 0.0f : runs.front().size;
    for (size_t r = 0; r < runs.size(); ++r) {
        const float size = runs[r].size;
        lastSize = size;
        for (unsigned int cp : DecodeUtf8(runs[r].text)) {
            // Dropping it makes "\r\n" a single break.
            if (cp == '\r') continue;
            Item it{cp, static_cast<int>(r), size, {}, 0};
            if (cp != '\n') {
                it.g = atlas.Glyph(cp == '\t' ? ' ' : cp, size, size * p.pixelScale);
                it.advance = it.g.glyph ? it.g.glyph->AdvanceX * it.g.scale : 0.0f;
            }
            items.push_back(it);
        }
    }

    // Break into lines.
    const float maxWidth = p.rect.width();
    std::vector<Line> lines;
    Line cur;
    float x = 0;
    size_t breakAt = SIZE_MAX;  // first item of the next line if we wrap at the last chance
    // Closes the current line and starts the next. A newline passes i + 1 as nextBegin, so it
    // belongs to no line; a wrap passes the same index twice.
    auto finish = [&](size_t end, size_t nextBegin) {
        cur.end = end;
        float w = 0, wNoTrail = 0;
        for (size_t k = cur.begin; k < end; ++k) {
            w += items[k].advance;
            if (!IsSpace(items[k].cp)) wNoTrail = w;
        }
        cur.width = wNoTrail;
        lines.push_back(cur);
        cur = Line{};
        cur.begin = nextBegin;
        x = 0;
        breakAt = SIZE_MAX;
    };
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& it = items[i];
        if (it.cp == '\n') {
            finish(i, i + 1);
            continue;
        }
        const bool cjk = IsCjk(it.cp);
        // A line needs one item before it may wrap, so a glyph wider than the rect still gets
        // placed. The small tolerance keeps rounding from wrapping text that fits exactly.
        if (p.wrap && i > cur.begin && x + it.advance > maxWidth + 0.01f && !IsSpace(it.cp)) {
            // Without an earlier chance to break, a long word is cut right here.
            size_t next = breakAt != SIZE_MAX && breakAt > cur.begin ? breakAt : i;
            if (cjk) next = i;
            // A closing mark takes the character before it onto the new line.
            if (next == i && NoBreakBefore(it.cp) && i > cur.begin + 1 && IsCjk(items[i - 1].cp))
                next = i - 1;
            // Recount the carried-over part of the line.
            finish(next, next);
            // With width 50 and advances of 10, "abc def" overflows at "e": the line ends after
            // the space, "d" is carried over and x restarts at 10.
            for (size_t k = next; k < i; ++k)
                x += items[k].advance;
        }
        if (cjk && i > cur.begin && !NoBreakBefore(it.cp)) breakAt = i;
        x += it.advance;
        if (IsSpace(it.cp) || cjk) breakAt = i + 1;
    }
    finish(items.size(), items.size());

    // Line heights from the largest size on each line.
    for (Line& l : lines) {
        float size = 0, ascent = 0;
        for (size_t k = l.begin; k < l.end; ++k) {
            size = std::max(size, items[k].size);
            ascent = std::max(ascent, atlas.Ascent(items[k].size, items[k].size * p.pixelScale));
        }
        // A blank line takes the size of its own newline item.
        if (size <= 0) {
            size = l.begin < items.size() ? items[l.begin].size : lastSize;
            ascent = atlas.Ascent(size, size * p.pixelScale);
        }
        l.height = size * p.lineSpacing;
        // Extra spacing is split above and below: size 30 at spacing 1.2 gives height 36 and moves
        // the baseline down by 3.
        l.ascent = ascent + (l.height - size) * 0.5f;
    }

    float total = 0;
    size_t shown = 0;
    for (const Line& l : lines) {
        // The first line stays even when it is too tall.
        if (p.truncate && shown > 0 && total + l.height > p.rect.height() + 0.5f) break;
        total += l.height;
        ++shown;
    }
    // The anchors are ordered row by row: MiddleRight is 5, so column 2, row 1.
    const int col = static_cast<int>(p.alignment) % 3;
    const int row = static_cast<int>(p.alignment) / 3;
    float top = row == 0   ? p.rect.max.y
                : row == 1 ? p.rect.center().y + total * 0.5f
                           : p.rect.min.y + total;
    res.lines = static_cast<int>(shown);
    for (size_t li = 0; li < shown; ++li) {
        const Line& l = lines[li];
        float pen = col == 0   ? p.rect.min.x
                    : col == 1 ? p.rect.center().x - l.width * 0.5f
                               : p.rect.max.x - l.width;
        const float baseline = top - l.ascent;
        for (size_t k = l.begin; k < l.end; ++k) {
            const Item& it = items[k];
            if (it.g.glyph && it.g.glyph->Visible) {
                const ImFontGlyph* g = it.g.glyph;
                const float s = it.g.scale;
                LaidGlyph lg;
                // Baked glyph coordinates run downward from the font's top, canvas units upward.
                // Using the ascent of the glyph's own font puts CJK and Latin glyphs on one
                // baseline.
                lg.min = {pen + g->X0 * s, baseline + it.g.ascent - g->Y1 * s};
                lg.max = {pen + g->X1 * s, baseline + it.g.ascent - g->Y0 * s};
                lg.uv0 = {g->U0, g->V0};
                lg.uv1 = {g->U1, g->V1};
                lg.run = it.run;
                res.glyphs.push_back(lg);
            }
            pen += it.advance;
        }
        res.size.x = std::max(res.size.x, l.width);
        top -= l.height;
    }
    res.size.y = total;
    return res;
}

}  // namespace eng::ui
