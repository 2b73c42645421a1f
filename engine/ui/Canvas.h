#pragma once
// The root of a drawn UI tree. Canvases draw in ascending sorting order; hit tests go from the
// top canvas down. The canvas's rect is the screen in canvas units (see CanvasScaler), with
// its origin at the screen centre.
#include <memory>

#include "engine/scene/Component.h"

namespace eng::ui {

// The four layers windows live on, bottom to top.
enum class CanvasLayer { Normal = 0, Modal = 1, Tips = 2, System = 3 };

class Canvas : public Component {
  public:
    static constexpr int LayerSpacing = 100;

    CanvasLayer layerType = CanvasLayer::Normal;
    int sortingOrder = 0;
    bool raycastEnabled = true;  // false: draws, but never takes a touch
    // Graphics turned to show their back (mirrored) take no touches.
    bool ignoreReversedGraphics = true;

    void SetLayer(CanvasLayer layer) {
        layerType = layer;
        sortingOrder = static_cast<int>(layer) * LayerSpacing;
    }
    // Canvas units to screen pixels, set by the last layout.
    float scaleFactor() const { return m_scale; }

    void Awake() override;
    void Configure(const nlohmann::json& settings) override;
    bool ConfigKeys(std::vector<std::string_view>& out) const override {
        out.insert(out.end(), {"layer", "sortingOrder", "raycast", "ignoreReversedGraphics"});
        return true;
    }
    void CopyTo(Component& target) const override;

  private:
    friend class UiSystem;
    std::shared_ptr<char> m_token = std::make_shared<char>(0);
    float m_scale = 1.0f;
};

}  // namespace eng::ui
