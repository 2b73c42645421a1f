#pragma once
// A pressable element. It clicks when released over itself without having dragged. Its look
// follows its state: a tint of the target graphic, or a sprite swap, for normal, pressed and
// disabled.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Sprite.h"

namespace eng::ui {

class Graphic;

class Button : public Component, public PointerHandler {
  public:
    enum class Transition { None, ColorTint, SpriteSwap };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    std::string targetGraphicPath;  // child path of the graphic to tint; empty: this object
    glm::vec4 normalColor{1.0f};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabledColor{0.6f, 0.6f, 0.6f, 0.6f};
    // Where the target graphic's object moves while pressed (canvas units, e.g. [0, -4]).
    glm::vec2 pressedOffset{0.0f};
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> disabledSprite;

    // Listeners run in the order added; the id removes one again.
    int AddListener(std::function<void()> fn);
    void RemoveListener(int id);
    void RemoveAllListeners() { m_listeners.clear(); }
    void Click();  // as if the player clicked (also when not interactable)

    bool IsInteractable() const;  // own flag and every fade group above
    bool isPressed() const { return m_pressed; }
    Graphic* targetGraphic() const;
    // Applies the look for the current state (called by the UI system each layout).
    void ApplyLook();

    bool WantsPress() const override { return IsInteractable(); }
    void OnPointerDown(const PointerEvent&) override { m_pressed = true; }
    void OnPointerUp(const PointerEvent&) override { m_pressed = false; }
    void OnPointerClick(const PointerEvent&) override;

    void Configure(const nlohmann::json& settings) override;
    bool ConfigKeys(std::vector<std::string_view>& out) const override {
        out.insert(out.end(),
                   {"interactable", "transition", "targetGraphic", "normalColor", "pressedColor",
                    "disabledColor", "atlas", "pressedSprite", "disabledSprite", "pressedOffset"});
        return true;
    }
    void CopyTo(Component& target) const override;

  private:
    std::vector<std::pair<int, std::function<void()>>> m_listeners;
    int m_nextId = 1;
    bool m_pressed = false;
    std::shared_ptr<Sprite> m_normalSprite;  // remembered while a swap shows another
    bool m_swapped = false;
    bool m_sunk = false;
    glm::vec3 m_restPos{0.0f};
};

}  // namespace eng::ui
