#pragma once
// A text label: rich-text colour and size tags, nine alignments, word wrap, line spacing.
// The layout is kept until text, size, rect or scale change.
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace eng::ui {

class Text : public Graphic {
  public:
    float fontSize = 30.0f;  // canvas units
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;       // false: lines run past the rect
    bool truncate = false;  // true: lines below the rect are dropped
    bool richText = true;
    float lineSpacing = 1.0f;
    // A text that does not fit its rect shrinks (never below minFontSize) until it does.
    bool bestFit = false;
    float minFontSize = 28.0f;
    // While set, the fit is measured on this text instead of the shown one: a text typed out
    // letter by letter keeps the size its whole needs instead of shrinking as it grows.
    std::string fitText;
    // The factor the last fit applied (1: the text fitted at its own size).
    float fitScale() const { return m_fitScale; }

    const std::string& text() const { return m_text; }
    void SetText(std::string t);
    // Copies into the text's own buffer: a text that changes every frame (typing) allocates
    // only while it grows past what it held before.
    void AssignText(std::string_view t) { m_text.assign(t.data(), t.size()); }

    // Size the text needs when laid out at this width (0: unlimited).
    glm::vec2 PreferredSize(float width = 0) const;
    // Runs after tag parsing (for tests and tools).
    std::vector<TextRun> Runs() const;

    void Paint(const PaintContext& ctx) override;
    void Configure(const nlohmann::json& settings) override;
    bool ConfigKeys(std::vector<std::string_view>& out) const override {
        out.insert(out.end(), {"color", "raycastTarget", "text", "fontSize", "alignment", "wrap",
                               "truncate", "richText", "lineSpacing", "bestFit", "minFontSize"});
        return true;
    }
    void CopyTo(Component& target) const override;

  private:
    void FitRuns(const UiAtlas& atlas, const TextLayoutParams& params);
    struct CacheKey {
        std::string text, fitText;
        float size = -1, spacing = 0, pixelScale = 0;
        Rect rect;
        TextAnchor align = TextAnchor::UpperLeft;
        bool wrap = false, truncate = false, rich = false;
        int atlasGeneration = -1;  // a rebaked atlas moves every glyph
        bool operator==(const CacheKey&) const = default;
    };
    std::string m_text;
    CacheKey m_key;
    std::vector<TextRun> m_runs;
    TextLayoutResult m_layout;
    float m_fitScale = 1.0f;
    bool m_fitted = false;
};

}  // namespace eng::ui
