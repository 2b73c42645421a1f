#include "ui/OVGraphicRaycaster.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

std::optional<eng::ui::UiHit> OVGraphicRaycaster::Raycast(glm::vec2 screenPoint) {
    auto* canvas = gameObject()->GetComponent<eng::ui::Canvas>();
    if (!canvas) return std::nullopt;
    if (!TargetCamera)
        TargetCamera = gameObject()->parent() ? gameObject()->parent()->Find("UICamera") : nullptr;
    // The toolkit keeps the topmost graphic of each canvas (greatest draw depth, clipped,
    // facing the camera, accepting the point itself); this canvas's one is the answer.
    auto& ui = eng::Engine::Get().System<eng::ui::UiSystem>();
    for (const eng::ui::UiHit& h : ui.RaycastAll(screenPoint))
        if (h.canvas == canvas) return h;
    return std::nullopt;
}
