#pragma once
// How canvas units map to screen pixels: a constant factor, or a reference resolution whose
// width or height (or a log blend of both, by matchWidthOrHeight 0..1) is kept.
#include <glm/glm.hpp>

#include <functional>

#include "engine/scene/Component.h"

namespace eng::ui {

class CanvasScaler : public Component {
  public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.0f;  // 0: match width, 1: match height
    float scaleFactor = 1.0f;         // ConstantPixelSize
    // When set, the match is computed from the screen size at every layout (the owner's rule,
    // so a resize or a turn of the device follows it); otherwise matchWidthOrHeight holds.
    std::function<float(glm::vec2 screenPixels)> matchFor;
    float MatchFor(glm::vec2 screenPixels) const;

    float ScaleFor(glm::vec2 screenPixels) const;

    void Configure(const nlohmann::json& settings) override;
    bool ConfigKeys(std::vector<std::string_view>& out) const override {
        out.insert(out.end(), {"mode", "referenceResolution", "matchWidthOrHeight", "scaleFactor"});
        return true;
    }
    void CopyTo(Component& target) const override;
};

}  // namespace eng::ui
