#pragma once
// Lays rich-text runs out into positioned glyphs inside a rect: line breaks, word wrap (CJK
// text may break between any two characters), alignment and vertical truncation. Units are
// canvas units, y up; the pixel scale only picks the crispest baked font size.
#include <glm/glm.hpp>

#include <vector>

#include "engine/ui/Affine2.h"
#include "engine/ui/RichText.h"

namespace eng::ui {

class UiAtlas;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct LaidGlyph {
    glm::vec2 min, max;  // quad, canvas units (min = bottom-left)
    glm::vec2 uv0, uv1;  // uv0 at the top-left of the glyph
    int run = 0;
};

struct TextLayoutParams {
    Rect rect;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool truncate = true;  // drop lines that do not fit the rect's height
    float lineSpacing = 1.0f;
    float pixelScale = 1.0f;  // screen pixels per canvas unit
};

struct TextLayoutResult {
    std::vector<LaidGlyph> glyphs;
    glm::vec2 size{0.0f};  // widest line, all lines' height
    int lines = 0;
};

class TextLayout {
  public:
    static TextLayoutResult Layout(const std::vector<TextRun>& runs, const UiAtlas& atlas,
                                   const TextLayoutParams& params);
    // Code points of UTF-8 text; malformed bytes become U+FFFD.
    static std::vector<unsigned int> DecodeUtf8(std::string_view s);
};

}  // namespace eng::ui
