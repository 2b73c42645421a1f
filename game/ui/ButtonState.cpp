#include "ui/ButtonState.h"

#include <algorithm>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

glm::vec4 ButtonState::Desaturate(glm::vec4 c, float saturation) {
    const float luma = 0.299f * c.x + 0.587f * c.y + 0.114f * c.z;
    const glm::vec3 rgb = glm::vec3(luma) + (glm::vec3(c) - glm::vec3(luma)) * saturation;
    return glm::vec4(glm::clamp(rgb, 0.0f, 1.0f), c.w);
}

glm::vec4 ButtonState::TintFor(glm::vec4 c, glm::vec4 to) {
    glm::vec4 t{1.0f};
    for (int i = 0; i < 4; ++i)
        if (c[i] > 1e-3f) t[i] = to[i] / c[i];
    return t;
}

void ButtonState::Show(eng::GameObject* button, bool available) {
    if (!button) return;
    auto* b = button->GetComponent<eng::ui::Button>();
    eng::ui::Graphic* target = b ? b->targetGraphic() : nullptr;
    std::vector<eng::ui::Image*> images;
    button->GetComponentsInChildren<eng::ui::Image>(images, true);
    for (eng::ui::Image* img : images) {
        // A sprite drawn in white (a coin) has no colour of its own to grey: it fades instead.
        const bool plain =
            img->sprite() && img->color.x > 0.99f && img->color.y > 0.99f && img->color.z > 0.99f;
        const glm::vec4 tint = available ? glm::vec4(1.0f)
                               : plain   ? glm::vec4(1.0f, 1.0f, 1.0f, kTextAlpha)
                                         : TintFor(img->color, Desaturate(img->color, kSaturation));
        // The button drives its target's tint each layout: give it the look as its rest colour.
        if (img == target)
            b->normalColor = tint;
        else
            img->SetTint(tint);
    }
    std::vector<eng::ui::Text*> texts;
    button->GetComponentsInChildren<eng::ui::Text>(texts, true);
    for (eng::ui::Text* t : texts)
        t->SetTint(available ? glm::vec4(1.0f) : glm::vec4(1.0f, 1.0f, 1.0f, kTextAlpha));
}

void ButtonState::CentrePrice(eng::ui::Text* price) {
    if (!price || price->alignment != eng::ui::TextAnchor::MiddleLeft) return;
    auto* rt = price->gameObject()->GetComponent<eng::ui::RectTransform>();
    if (!rt) return;
    const eng::ui::RectTransform* icon = nullptr;
    for (eng::GameObject* child : price->gameObject()->children())
        if (child->activeSelf() && child->GetComponent<eng::ui::Image>()) {
            icon = child->GetComponent<eng::ui::RectTransform>();
            break;
        }
    if (!icon) return;
    const float half = rt->sizeDelta.x * 0.5f;
    const float width = std::min(price->PreferredSize().x, rt->sizeDelta.x);
    // In the price's own space: from the icon's left edge to the number's right end.
    const float left = icon->anchoredPosition().x - icon->sizeDelta.x * 0.5f;
    const float centre = (left + (-half + width)) * 0.5f;
    rt->SetAnchoredPosition({-centre, rt->anchoredPosition().y});
}
