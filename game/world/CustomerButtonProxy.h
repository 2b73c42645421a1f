#pragma once
// A screen button that swells to 1.2 while pressed and settles back to 1 when released.
#include "engine/ui/Button.h"

class CustomerButtonProxy : public eng::ui::Button {
  public:
    static constexpr float kPressedScale = 1.2f;
    static constexpr float kSeconds = 0.2f;
    void OnPointerDown(const eng::ui::PointerEvent& e) override;
    void OnPointerUp(const eng::ui::PointerEvent& e) override;
};
