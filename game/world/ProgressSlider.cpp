#include "world/ProgressSlider.h"

#include "engine/render/WorldBar.h"

ProgressSlider::ProgressSlider(eng::GameObject* progressUI) : ItemGo(progressUI) {
    if (!progressUI) return;
    if (eng::GameObject* fill = progressUI->Find("Root/FillBG/BG/fill")) {
        m_fillObj = eng::ObjectHandle(fill);
        imgFill = fill->GetComponent<eng::WorldBar>();
    }
}

void ProgressSlider::Show(bool show) {
    if (eng::GameObject* o = ItemGo.Get()) o->SetActive(show);
    SetSlider(0.0f);
}

void ProgressSlider::SetSlider(float p) {
    // imgFill is a raw pointer to a component on the fill object, so m_fillObj is checked before
    // it is used.
    if (imgFill && m_fillObj) imgFill->SetFill(p);
}

bool ProgressSlider::shown() const {
    eng::GameObject* o = ItemGo.Get();
    return o && o->activeSelf();
}
