/*
 * Registers a canvas with the UI system on Awake and takes its settings from JSON or copies them
 * to another canvas.
 */
#include "engine/ui/Canvas.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiJson.h"
#include "engine/ui/UiSystem.h"

namespace eng::ui {

void Canvas::Awake() {
    Engine::Get().System<UiSystem>().AddCanvas(this, m_token);
}

void Canvas::Configure(const nlohmann::json& j) {
    const std::string layer = UiJson::String(j, "layer", "");
    if (layer == "Normal")
        SetLayer(CanvasLayer::Normal);
    else if (layer == "Modal")
        SetLayer(CanvasLayer::Modal);
    else if (layer == "Tips")
        SetLayer(CanvasLayer::Tips);
    else if (layer == "System")
        SetLayer(CanvasLayer::System);
    else if (!layer.empty())
        Log::Warning("Canvas: unknown layer {}, Normal used", layer);
    // Read after the layer, because SetLayer overwrites sortingOrder: Modal alone gives 100, while
    // Modal with a sortingOrder of 5 gives 5, not 105.
    sortingOrder = UiJson::Int(j, "sortingOrder", sortingOrder);
    raycastEnabled = UiJson::Bool(j, "raycast", raycastEnabled);
    ignoreReversedGraphics = UiJson::Bool(j, "ignoreReversedGraphics", ignoreReversedGraphics);
}

void Canvas::CopyTo(Component& target) const {
    auto& t = static_cast<Canvas&>(target);
    // Assigned directly rather than through SetLayer, which would reset a sortingOrder set apart
    // from the layer.
    t.layerType = layerType;
    t.sortingOrder = sortingOrder;
    t.raycastEnabled = raycastEnabled;
    t.ignoreReversedGraphics = ignoreReversedGraphics;
}

}  // namespace eng::ui
