/*
 * Runs a list of listeners on a click and keeps a graphic's look in step with the button's state.
 * Pointer events only set or clear m_pressed or trigger the click; ApplyLook later reads that flag
 * together with IsInteractable and moves, tints or swaps the target graphic. Since it is called
 * again and again, it records what it has already changed, so that it can undo each change once.
 */
#include "engine/ui/Button.h"

#include "engine/base/Guard.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/UiJson.h"
#include "engine/ui/UiSystem.h"

namespace eng::ui {

int Button::AddListener(std::function<void()> fn) {
    // Ids keep counting up even after listeners are removed, so an old id does not match a newer
    // listener.
    const int id = m_nextId++;
    m_listeners.emplace_back(id, std::move(fn));
    return id;
}

void Button::RemoveListener(int id) {
    std::erase_if(m_listeners, [id](auto& p) { return p.first == id; });
}

void Button::Click() {
    // A listener may add or remove listeners (or close the window): run a copy.
    auto copy = m_listeners;
    const std::string origin = "button " + (gameObject() ? gameObject()->name() : "");
    for (auto& [id, fn] : copy)
        if (fn) Guard::Run(origin, fn);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) Click();
}

bool Button::IsInteractable() const {
    if (!interactable || !enabled()) return false;
    // Without a RectTransform there is no hierarchy to ask, and the button's own flags decide.
    const RectTransform* rt = gameObject()->GetComponent<RectTransform>();
    return !rt || rt->interactableInHierarchy();
}

Graphic* Button::targetGraphic() const {
    GameObject* go =
        targetGraphicPath.empty() ? gameObject() : gameObject()->Find(targetGraphicPath);
    // Null when the path finds no object or the object has no Graphic; ApplyLook then leaves
    // everything as it is.
    return go ? go->GetComponent<Graphic>() : nullptr;
}

void Button::ApplyLook() {
    Graphic* g = targetGraphic();
    if (!g) return;
    const bool disabled = !IsInteractable();
    // A pressed face sinks onto its edge (the target and what sits on it move together).
    if (pressedOffset != glm::vec2(0.0f)) {
        GameObject* face = g->gameObject();
        const bool down = m_pressed && !disabled;
        // The rest position is taken only on the way down. Without m_sunk, an offset of -4 would
        // be added on each call while pressed: -4, then -8, and so on.
        if (down && !m_sunk) {
            m_restPos = face->localPosition();
            face->SetLocalPosition(m_restPos + glm::vec3(pressedOffset, 0.0f));
            m_sunk = true;
        } else if (!down && m_sunk) {
            // This also runs when the button is disabled while held, so the face does not stay
            // sunk.
            face->SetLocalPosition(m_restPos);
            m_sunk = false;
        }
    }
    if (transition == Transition::ColorTint) {
        g->SetTint(disabled ? disabledColor : m_pressed ? pressedColor : normalColor);
    } else if (transition == Transition::SpriteSwap) {
        auto* img = dynamic_cast<Image*>(g);
        if (!img) return;
        // Read only while no swap is showing; otherwise the pressed sprite would be remembered as
        // the normal one.
        if (!m_swapped) m_normalSprite = img->sprite();
        // Disabled takes priority over pressed. A state without a sprite of its own falls through,
        // and null brings the normal sprite back.
        const std::shared_ptr<Sprite> want = disabled && disabledSprite   ? disabledSprite
                                             : m_pressed && pressedSprite ? pressedSprite
                                                                          : nullptr;
        if (want) {
            if (img->sprite() != want) img->SetSprite(want);
            m_swapped = true;
        } else if (m_swapped) {
            img->SetSprite(m_normalSprite);
            m_swapped = false;
        }
    }
}

void Button::Configure(const nlohmann::json& j) {
    interactable = UiJson::Bool(j, "interactable", interactable);
    // A missing or unknown name matches none of the tests and keeps the current transition.
    const std::string t = UiJson::String(j, "transition", "");
    if (t == "None") transition = Transition::None;
    if (t == "ColorTint") transition = Transition::ColorTint;
    if (t == "SpriteSwap") transition = Transition::SpriteSwap;
    targetGraphicPath = UiJson::String(j, "targetGraphic", targetGraphicPath);
    normalColor = UiJson::Color(j, "normalColor", normalColor);
    pressedColor = UiJson::Color(j, "pressedColor", pressedColor);
    disabledColor = UiJson::Color(j, "disabledColor", disabledColor);
    pressedOffset = UiJson::Vec2(j, "pressedOffset", pressedOffset);
    auto& sprites = Engine::Get().System<UiSystem>().Sprites();
    const std::string atlas = UiJson::String(j, "atlas", "UI");
    // An empty name skips the lookup, so a sprite set earlier survives.
    if (auto s = UiJson::String(j, "pressedSprite", ""); !s.empty())
        pressedSprite = sprites.Find(atlas, s);
    if (auto s = UiJson::String(j, "disabledSprite", ""); !s.empty())
        disabledSprite = sprites.Find(atlas, s);
}

void Button::CopyTo(Component& target) const {
    // The cast is unchecked, so target must be a Button. Only settings are copied: listeners, the
    // pressed state and the remembered position and sprite belong to each instance.
    auto& t = static_cast<Button&>(target);
    t.interactable = interactable;
    t.transition = transition;
    t.targetGraphicPath = targetGraphicPath;
    t.normalColor = normalColor;
    t.pressedColor = pressedColor;
    t.disabledColor = disabledColor;
    t.pressedOffset = pressedOffset;
    t.pressedSprite = pressedSprite;
    t.disabledSprite = disabledSprite;
}

}  // namespace eng::ui
