/*
 * Reads a fade group's settings from JSON, keeping alpha within 0..1, and copies them to another
 * group.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/ui/UiJson.h"

namespace eng::ui {

void CanvasGroup::Configure(const nlohmann::json& j) {
    // The current values serve as fallbacks for absent keys.
    alpha = std::clamp(UiJson::Float(j, "alpha", alpha), 0.0f, 1.0f);
    interactable = UiJson::Bool(j, "interactable", interactable);
    blocksRaycasts = UiJson::Bool(j, "blocksRaycasts", blocksRaycasts);
}

void CanvasGroup::CopyTo(Component& target) const {
    auto& t = static_cast<CanvasGroup&>(target);
    t.alpha = alpha;
    t.interactable = interactable;
    t.blocksRaycasts = blocksRaycasts;
}

}  // namespace eng::ui
