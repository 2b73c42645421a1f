#pragma once
// The persistent root of the 2D interface: the UI camera and the four layered canvases
// "NormalPanel", "ModalPanel", "TipsPanel" and "SystemPanel" (bottom to top), each scaled
// from the 1080 x 1920 reference with the match rule below.
#include <glm/glm.hpp>

#include "core/SingletonComponent.h"
#include "ui/WindowType.h"

namespace eng {
class GameObject;
namespace ui {
class RectTransform;
}
}  // namespace eng

class UIRootTwoD : public SingletonComponent<UIRootTwoD> {
  public:
    static constexpr glm::vec2 kReference{1080.0f, 1920.0f};

    eng::GameObject* UICamera = nullptr;
    eng::GameObject* normalCanvas = nullptr;
    eng::GameObject* modalCanvas = nullptr;
    eng::GameObject* tipCanvas = nullptr;
    eng::GameObject* systemCanvas = nullptr;

    // Tall phones (aspect 0.56 or narrower) match width, aspects of 0.76 or wider height.
    static float MatchFor(glm::vec2 screen);

    eng::GameObject* CanvasOf(WindowType type) const;
    // Parents the window under the canvas of its type, keeping its local layout.
    void SortWindow(eng::GameObject* win, WindowType winType);
    // The local point in rect under a screen point (bottom-left pixels).
    glm::vec2 GetUIPos(const eng::ui::RectTransform& rect, glm::vec2 screenPoint) const;

  protected:
    void CreationStep() override;
};
