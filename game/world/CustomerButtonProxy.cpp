/*
 * Tweens the button's scale on press and release, each time after the base Button has handled the
 * event.
 */
#include "world/CustomerButtonProxy.h"

#include "engine/tween/Tweens.h"

void CustomerButtonProxy::OnPointerDown(const eng::ui::PointerEvent& e) {
    Button::OnPointerDown(e);
    eng::tw::DOScale(gameObject(), kPressedScale, kSeconds);
}

void CustomerButtonProxy::OnPointerUp(const eng::ui::PointerEvent& e) {
    Button::OnPointerUp(e);
    eng::tw::DOScale(gameObject(), 1.0f, kSeconds);
}
