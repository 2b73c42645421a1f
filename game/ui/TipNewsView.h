#pragma once
// One row of the top tip list: a notice about a place in the studio; a tap moves the camera
// there. Rows are made once and reused.
#include <glm/glm.hpp>

#include <memory>
#include <string>

#include "engine/tween/Tween.h"

namespace eng {
class GameObject;
namespace ui {
class Text;
}
}  // namespace eng

class TipNewsView {
  public:
    explicit TipNewsView(eng::GameObject* row);

    eng::GameObject* gameObject = nullptr;
    eng::GameObject* bg = nullptr;
    eng::ui::Text* text = nullptr;
    const void* LookTarget = nullptr;  // identity of the sender's object
    glm::vec3 LookPoint{0.0f};
    eng::TweenPtr tipTw;
    glm::vec3 defaultPos{0.0f};
    float offsetPosX = 0.0f;
    bool InUse = false;
    bool IsVisible = false;

    void SetData(const void* target, glm::vec3 point, const std::string& shown);
    // Slides in from the left as the newest row.
    void ShowNew();
    // Shrinks away vertically and hides (stays in use).
    void HideRow();
    // Grows back vertically.
    void ShowAgain();
    // Shrinks away and frees the row.
    void Release();
    void OnClick();

  private:
    void Kill();
    std::weak_ptr<void> m_alive;
};
