#pragma once
// Fade group: multiplies the alpha of everything below it and can switch off touches for the
// subtree (blocksRaycasts) or button presses (interactable).
#include "engine/scene/Component.h"

namespace eng::ui {

class CanvasGroup : public Component {
  public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    void Configure(const nlohmann::json& settings) override;
    bool ConfigKeys(std::vector<std::string_view>& out) const override {
        out.insert(out.end(), {"alpha", "interactable", "blocksRaycasts"});
        return true;
    }
    void CopyTo(Component& target) const override;
};

}  // namespace eng::ui
