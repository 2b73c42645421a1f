#pragma once
#include "engine/scene/Component.h"

namespace eng::ui {

// Clips the drawing and the hit tests of the subtree to this element's rect (scroll views).
class RectMask : public Component {
  public:
    void CopyTo(Component&) const override {}
};

}  // namespace eng::ui
