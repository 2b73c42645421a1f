#include "world/rooms/FxEarnProxy.h"

#include "engine/anim/Animator.h"
#include "engine/base/Guard.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/WorldLabel.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace {
// The world label draws plain text: the size and colour tags become its height and colour.
std::string StripTags(const std::string& s, glm::vec4* color) {
    std::string out;
    for (size_t i = 0; i < s.size();) {
        if (s[i] == '<') {
            const size_t end = s.find('>', i);
            if (end == std::string::npos) break;
            const std::string tag = s.substr(i + 1, end - i - 1);
            if (color && tag.rfind("color=#", 0) == 0 && tag.size() >= 13) {
                auto hex = [&](size_t at) {
                    return static_cast<float>(std::stoi(tag.substr(at, 2), nullptr, 16)) / 255.0f;
                };
                *color = {hex(7), hex(9), hex(11), 1.0f};
            }
            i = end + 1;
            continue;
        }
        out += s[i++];
    }
    return out;
}
}  // namespace

void FxEarnProxy::Init() {
    eng::GameObject* go = gameObject();
    if (!m_inited) {
        m_inited = true;
        animEarn = go->GetComponent<eng::Animator>();
        if (eng::GameObject* t = go->Find("Text (TMP)"))
            txtEarn = t->GetComponent<eng::WorldLabel>();
        if (eng::GameObject* p = go->Find("FX_money")) ps = p->GetComponent<eng::ParticleSystem>();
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
        glm::vec4 color = m_color;
        txtEarn->SetText(StripTags(gainStr, &color));
        txtEarn->SetColor(color);
    }
    if (cashCor) cashCor->Kill();
    // The template has no animator: the text floats up by itself, then the label hides.
    eng::WorldLabel* label = animEarn ? nullptr : txtEarn;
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
