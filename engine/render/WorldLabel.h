#pragma once
// Text over an object (earned cash, names), with rich-text colour and size tags:
//   {"type": "WorldLabel", "text": "<color=#4CC38A>+120</color>", "height": 0.5,
//    "offset": [0, 2, 0], "color": "#FFD84A", "outline": "#000000A0", "fontSize": 40}
// A <size=N> run is N / fontSize times the letter height; lines break at "\n".
// On screen the letters keep between "minPoints" and "maxPoints" (far labels stay readable,
// near ones do not flood the view). "anchor" is the side of the text block placed at the point
// ("center", "top": the text hangs below it, "bottom": it stands on it), so a label next to a
// marker grows away from it. "background" draws a pill behind the text (alpha 0: none).
#include <glm/vec4.hpp>

#include <string>
#include <vector>

#include "engine/ui/RichText.h"

#include "engine/render/WorldUiElement.h"

namespace eng {

class WorldLabel : public WorldUiElement {
  public:
    enum class Anchor { Center, Top, Bottom };
    static constexpr float kMinPoints = 14.0f;  // smallest letter height on screen, by default
    const std::string& text() const { return m_text; }
    void SetText(std::string t);
    float height() const { return m_height; }  // letter height in world units
    void SetHeight(float h) { m_height = h > 0 ? h : m_height; }
    const glm::vec4& color() const { return m_color; }
    void SetColor(const glm::vec4& c) { m_color = c; }
    float fontSize() const { return m_fontSize; }
    float minPoints() const { return m_minPoints; }
    float maxPoints() const { return m_maxPoints; }
    void SetPointRange(float minPoints, float maxPoints);
    Anchor anchor() const { return m_anchor; }
    void SetAnchor(Anchor a) { m_anchor = a; }
    const glm::vec4& background() const { return m_background; }
    void SetBackground(const glm::vec4& c) { m_background = c; }
    // Letter height on screen at the given scale (points per world unit), 0 when too small to
    // draw at all.
    float ScreenSize(float pointsPerUnit) const;
    // The parsed runs of the current text (kept until the text or colour changes).
    const std::vector<ui::TextRun>& Runs() const;

    void Paint(ImDrawList& list, const WorldUiPlacement& at) const override;
    void Configure(const nlohmann::json& settings) override;
    bool ConfigKeys(std::vector<std::string_view>& out) const override {
        WorldUiElement::ConfigKeys(out);
        out.insert(out.end(), {"text", "height", "color", "outline", "fontSize", "minPoints",
                               "maxPoints", "anchor", "background"});
        return true;
    }
    void CopyTo(Component& target) const override;

  private:
    std::string m_text;
    float m_height = 0.5f;
    glm::vec4 m_color{1.0f};
    glm::vec4 m_outline{0.0f, 0.0f, 0.0f, 0.6f};
    float m_fontSize = 40.0f;
    float m_minPoints = kMinPoints;
    float m_maxPoints = 1000.0f;
    Anchor m_anchor = Anchor::Center;
    glm::vec4 m_background{0.0f};
    mutable std::vector<ui::TextRun> m_runs;
    mutable bool m_runsValid = false;
    mutable glm::vec4 m_runsColor{-1.0f};
};

}  // namespace eng
