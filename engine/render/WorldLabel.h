#pragma once
// Text over an object (earned cash, names), with rich-text colour and size tags:
//   {"type": "WorldLabel", "text": "<color=#4CC38A>+120</color>", "height": 0.5,
//    "offset": [0, 2, 0], "color": "#FFD84A", "outline": "#000000A0", "fontSize": 40}
// A <size=N> run is N / fontSize times the letter height; lines break at "\n".
#include <glm/vec4.hpp>

#include <string>
#include <vector>

#include "engine/ui/RichText.h"

#include "engine/render/WorldUiElement.h"

namespace eng {

class WorldLabel : public WorldUiElement {
  public:
    static constexpr float kMinPoints = 14.0f;  // smallest letter height on screen
    const std::string& text() const { return m_text; }
    void SetText(std::string t);
    float height() const { return m_height; }  // letter height in world units
    void SetHeight(float h) { m_height = h > 0 ? h : m_height; }
    const glm::vec4& color() const { return m_color; }
    void SetColor(const glm::vec4& c) { m_color = c; }
    float fontSize() const { return m_fontSize; }
    // The parsed runs of the current text (kept until the text or colour changes).
    const std::vector<ui::TextRun>& Runs() const;

    void Paint(ImDrawList& list, const WorldUiPlacement& at) const override;
    void Configure(const nlohmann::json& settings) override;
    bool ConfigKeys(std::vector<std::string_view>& out) const override {
        WorldUiElement::ConfigKeys(out);
        out.insert(out.end(), {"text", "height", "color", "outline", "fontSize"});
        return true;
    }
    void CopyTo(Component& target) const override;

  private:
    std::string m_text;
    float m_height = 0.5f;
    glm::vec4 m_color{1.0f};
    glm::vec4 m_outline{0.0f, 0.0f, 0.0f, 0.6f};
    float m_fontSize = 40.0f;
    mutable std::vector<ui::TextRun> m_runs;
    mutable bool m_runsValid = false;
    mutable glm::vec4 m_runsColor{-1.0f};
};

}  // namespace eng
