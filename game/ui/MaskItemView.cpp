#include "ui/MaskItemView.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

MaskItemView::MaskItemView(eng::GameObject* go)
    : ItemGO(go), mask(go ? go->GetComponent<eng::ui::Image>() : nullptr) {
    if (go) m_object = go->handle();
}

void MaskItemView::SetData(eng::GameObject* window, const glm::vec4& color, float fade,
                           float duration) {
    if (!Alive() || !window) return;
    // A mask freed a moment ago may still be fading out: its end would hide it under this
    // window.
    if (fadeTw) fadeTw->Kill();
    fadeTw.reset();
    ItemGO->SetLayerRecursively(window->layer());
    ItemGO->SetName("Mask");
    ItemGO->SetParent(window->parent(), false);
    // Right below the window. A mask reused in the same canvas may sit below it already:
    // taking it out first moves the window down one.
    int target = window->siblingIndex();
    if (ItemGO->parent() == window->parent() && ItemGO->siblingIndex() < target) --target;
    ItemGO->SetSiblingIndex(target);
    State = UIMaskState::Use;
    ItemGO->SetActive(true);
    if (!mask) return;
    mask->raycastTarget = true;
    mask->color = glm::vec4(color.x, color.y, color.z, 0.0f);
    fadeTw = eng::tw::DOFade(mask, fade, duration);  // on game time
}

void MaskItemView::ClearData() {
    State = UIMaskState::None;
    if (fadeTw) fadeTw->Kill();
    fadeTw.reset();
    if (!Alive()) return;
    if (!mask) {
        ItemGO->SetActive(false);
        return;
    }
    // Its window is gone: while it fades out it only shows, the next tap is the screen's.
    mask->raycastTarget = false;
    eng::GameObject* go = ItemGO;
    fadeTw = eng::tw::DOFade(mask, 0.0f, 0.5f);
    fadeTw->OnComplete([go] { go->SetActive(false); });
}
