#pragma once
// Blinking: every 3 or 4 s the eyes animator plays one of its looks for a second.
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

class Eyes : public eng::Component {
  public:
    // Starts the loop once; later calls do nothing.
    void Begin();
    float eyeOffset = 0.2f;
    float eyeScale = 1.0f;
    eng::Handle<eng::Animator> ani;  // on the child "eyes"
    eng::GameObject* eyeL = nullptr;
    eng::GameObject* eyeR = nullptr;

  private:
    static eng::Routine Blink(std::weak_ptr<void> alive, Eyes* self);
    bool m_started = false;
};
