#include "world/rooms/FxEarnProxy.h"

#include "engine/anim/Animator.h"
#include "engine/base/Guard.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/WorldLabel.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

void FxEarnProxy::Init() {
    eng::GameObject* go = gameObject();
    if (!m_inited) {
        m_inited = true;
        animEarn = eng::Handle<eng::Animator>(go->GetComponent<eng::Animator>());
        if (eng::GameObject* t = go->Find("Text (TMP)"))
            txtEarn = eng::Handle<eng::WorldLabel>(t->GetComponent<eng::WorldLabel>());
        if (eng::GameObject* p = go->Find("FX_money"))
            ps = eng::Handle<eng::ParticleSystem>(p->GetComponent<eng::ParticleSystem>());
    }
    // Turned to face the default camera.
    go->SetEulerAngles(glm::vec3(57.21f, 55.64f, 3.67f));
    go->SetActive(false);
}

bool FxEarnProxy::shown() const {
    return gameObject() && gameObject()->activeSelf();
}

void FxEarnProxy::SetData(const std::string& gainStr) {
    eng::GameObject* go = gameObject();
    m_text = gainStr;
    go->SetActive(true);
    if (animEarn) animEarn->Rebind();
    if (ps) ps->Play();
    if (txtEarn) {
        // Rich text: the colour and size tags (tips, the doubled line, a full vault) are the
        // label's own; untagged runs take the template's colour.
        txtEarn->SetColor(m_color);
        txtEarn->SetText(gainStr);
    }
    if (cashCor) cashCor->Kill();
    // The template has no animator: the text floats up by itself, then the label hides.
    eng::WorldLabel* label = animEarn ? nullptr : txtEarn.Get();
    if (label) label->SetOffset(glm::vec3(0.0f));
    cashCor = eng::tw::Progress(
        [label](float t) {
            if (label) label->SetOffset(glm::vec3(0.0f, kRiseUnits * t, 0.0f));
        },
        kShowSeconds);
    cashCor->OnComplete([this] { ClearData(); });
    cashCor->SetTarget(this, go->AliveToken());
}

void FxEarnProxy::ClearData() {
    if (cashCor) {
        cashCor->Kill();
        cashCor.reset();
    }
    if (gameObject()) gameObject()->SetActive(false);
}
