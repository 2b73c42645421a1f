#pragma once
// One pooled dimming mask: a full-screen image placed directly behind a window while it is
// open, faded in on game time and out when the window closes.
#include <glm/glm.hpp>

#include <memory>

#include "engine/scene/ObjectHandle.h"
#include "engine/tween/Tween.h"
#include "ui/UIMaskState.h"

namespace eng {
class GameObject;
namespace ui {
class Image;
}
}  // namespace eng

class MaskItemView {
  public:
    explicit MaskItemView(eng::GameObject* go);

    eng::GameObject* ItemGO = nullptr;
    UIMaskState State = UIMaskState::None;
    eng::ui::Image* mask = nullptr;
    eng::TweenPtr fadeTw;

    // The object still exists (pooled objects can be destroyed with their canvas).
    bool Alive() const { return static_cast<bool>(m_object); }
    void SetData(eng::GameObject* window, const glm::vec4& color, float fade, float duration);
    void ClearData();

  private:
    eng::ObjectHandle m_object;
};
