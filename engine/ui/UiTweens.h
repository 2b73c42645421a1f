#pragma once
// Tweens on UI elements, in the style of the scene tweens: each is started on the engine's
// tween manager and targets the element's object, so tw::Kill(object) stops it and it ends
// quietly when the object is destroyed.
#include <glm/glm.hpp>

#include "engine/tween/Tween.h"

namespace eng::ui {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
}  // namespace eng::ui

namespace eng::tw {

TweenPtr DOFade(ui::CanvasGroup* group, float endAlpha, float duration);
TweenPtr DOFade(ui::Graphic* graphic, float endAlpha, float duration);
TweenPtr DOColor(ui::Graphic* graphic, glm::vec4 endColor, float duration);
TweenPtr DOFillAmount(ui::Image* image, float endFill, float duration);
TweenPtr DOAnchorPos(ui::RectTransform* rect, glm::vec2 endPosition, float duration);
TweenPtr DOSizeDelta(ui::RectTransform* rect, glm::vec2 endSize, float duration);

}  // namespace eng::tw
