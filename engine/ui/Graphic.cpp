/*
 * Finds the RectTransform on the same object and reads and copies the settings shared by derived
 * graphics.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiJson.h"

namespace eng::ui {

RectTransform* Graphic::rectTransform() const {
    return gameObject() ? gameObject()->GetComponent<RectTransform>() : nullptr;
}

void Graphic::ConfigureGraphic(const nlohmann::json& j) {
    color = UiJson::Color(j, "color", color);
    raycastTarget = UiJson::Bool(j, "raycastTarget", raycastTarget);
}

// The tint is not copied; the target keeps its own.
void Graphic::CopyGraphicTo(Graphic& t) const {
    t.color = color;
    t.raycastTarget = raycastTarget;
}

}  // namespace eng::ui
