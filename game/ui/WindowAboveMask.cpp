#include "ui/WindowAboveMask.h"

#include "engine/scene/GameObject.h"
#include "ui/BaseWindow.h"
#include "ui/MaskItemView.h"

void WindowAboveMask::Ensure(BaseWindow& window) {
    MaskItemView* m = window.mask;
    if (!m || !m->Alive()) return;
    eng::GameObject* self = window.gameObject();
    if (m->ItemGO->parent() != self->parent()) return;
    const int maskIndex = m->ItemGO->siblingIndex();
    // Taking the window out first moves the mask down one: the window lands right above it.
    if (maskIndex > self->siblingIndex()) self->SetSiblingIndex(maskIndex);
}
