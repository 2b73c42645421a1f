#pragma once

namespace eng::ui {

// Names the UI (and collider) component types for templates: "RectTransform", "Canvas",
// "CanvasScaler", "CanvasGroup", "RectMask", "Image", "Text", "Button", "ScrollRect",
// "VerticalLayoutGroup". Safe to call more than once.
class UiComponents {
  public:
    static void Register();
};

}  // namespace eng::ui
