#include "ui/ButtonState.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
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
        const glm::vec4 tint =
            available ? glm::vec4(1.0f) : TintFor(img->color, Desaturate(img->color, kSaturation));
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
