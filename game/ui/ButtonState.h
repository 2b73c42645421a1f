#pragma once
// The style's look of a button that cannot do its job now (too little cash, a builder busy):
// every colour under it at 40 % saturation and its texts at 55 % opacity. It stays pressable,
// so the press can say why. Drawn through the graphics' tints: their own colours stay put and
// the button returns to its look when it can be pressed again.
#include <glm/glm.hpp>

namespace eng {
class GameObject;
namespace ui {
class Text;
}
}  // namespace eng

class ButtonState {
  public:
    static constexpr float kSaturation = 0.4f;
    static constexpr float kTextAlpha = 0.55f;

    static void Show(eng::GameObject* button, bool available);
    // A left-aligned price with its currency icon as a child left of it: the two moved
    // together so they sit centred on the button whatever the number's width.
    static void CentrePrice(eng::ui::Text* price);
    // The colour with its saturation scaled (0: grey of the same luminance, 1: as it is).
    static glm::vec4 Desaturate(glm::vec4 c, float saturation);
    // The tint that turns `c` into `to` (1 where `c` has nothing to scale).
    static glm::vec4 TintFor(glm::vec4 c, glm::vec4 to);
};
