/*
 * Turns a screen size into the number of screen pixels per canvas unit. ScaleFor picks the mode
 * and, for a reference resolution, asks MatchFor how far to lean from the width ratio to the
 * height ratio.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Guard.h"
#include "engine/ui/UiJson.h"

namespace eng::ui {

float CanvasScaler::ScaleFor(glm::vec2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
    // A zero or negative size has no usable ratio or logarithm, so the scale falls back to 1.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1.0f;
    // Blend in log space, so a match of 0.5 is the geometric mean of the two scales.
    const float m = MatchFor(screen);
    const float lw = std::log2(screen.x / referenceResolution.x);
    const float lh = std::log2(screen.y / referenceResolution.y);
    // For 2160x1920 against 1080x1920, lw is 1 and lh is 0, so a match of 0.5 gives about 1.41.
    return std::exp2(lw + (lh - lw) * m);
}

float CanvasScaler::MatchFor(glm::vec2 screen) const {
    float m = matchWidthOrHeight;
    if (matchFor) Guard::Run("CanvasScaler.matchFor", [&] { m = matchFor(screen); });
    // std::clamp lets NaN through, so a match that isn't finite becomes 0, the width.
    return std::isfinite(m) ? std::clamp(m, 0.0f, 1.0f) : 0.0f;
}

void CanvasScaler::Configure(const nlohmann::json& j) {
    const std::string mode = UiJson::String(j, "mode", "");
    if (mode == "ConstantPixelSize") uiScaleMode = ScaleMode::ConstantPixelSize;
    if (mode == "ScaleWithScreenSize") uiScaleMode = ScaleMode::ScaleWithScreenSize;
    referenceResolution = UiJson::Vec2(j, "referenceResolution", referenceResolution);
    matchWidthOrHeight = UiJson::Float(j, "matchWidthOrHeight", matchWidthOrHeight);
    scaleFactor = UiJson::Float(j, "scaleFactor", scaleFactor);
}

void CanvasScaler::CopyTo(Component& target) const {
    auto& t = static_cast<CanvasScaler&>(target);
    t.uiScaleMode = uiScaleMode;
    t.referenceResolution = referenceResolution;
    t.matchWidthOrHeight = matchWidthOrHeight;
    t.scaleFactor = scaleFactor;
}

}  // namespace eng::ui
