#include "ui/ResearchInfoView.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "research/ResearchInfo.h"
#include "ui/ResearchWindowRules.h"

namespace {
eng::GameObject* Child(eng::GameObject* go, std::string_view path) {
    eng::GameObject* c = go ? go->Find(path) : nullptr;
    if (!c) eng::Log::Error("view {}: no child {}", ResearchInfoView::kTemplate, path);
    return c;
}
template <typename T>
T* Part(eng::GameObject* go, std::string_view path, const char* what) {
    eng::GameObject* c = Child(go, path);
    T* t = c ? c->GetComponent<T>() : nullptr;
    if (c && !t)
        eng::Log::Error("view {}: child {} has no {}", ResearchInfoView::kTemplate, path, what);
    return t;
}
void Show(eng::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
// The label's badge is its parent.
void ShowLabel(eng::ui::Text* t, bool on, const std::string& text) {
    if (!t) return;
    if (eng::GameObject* badge = t->gameObject()->parent()) badge->SetActive(on);
    if (on) t->SetText(text);
}
}  // namespace

void ResearchInfoView::Setup(std::function<void(ResearchInfoView&)> onClick) {
    eng::GameObject* go = gameObject();
    m_selectedMark = Child(go, "selected");
    m_bg = Child(go, "bg");
    m_bgLock = Child(go, "bgLock");
    m_bgDone = Child(go, "bgDone");
    m_icon = Part<eng::ui::Image>(go, "icon", "Image");
    m_step = Part<eng::ui::Text>(go, "step/txt", "Text");
    m_buildStep = Part<eng::ui::Text>(go, "buildStep/txt", "Text");
    m_cost = Part<eng::ui::Text>(go, "cost/txtCost", "Text");
    m_time = Part<eng::ui::Text>(go, "time/txtTime", "Text");
    m_done = Child(go, "done");
    m_running = Child(go, "running");
    if (auto* b = Part<eng::ui::Button>(go, "btn", "Button")) {
        b->RemoveAllListeners();
        b->AddListener([this, onClick = std::move(onClick)] {
            if (onClick) onClick(*this);
        });
    }
    SetSelected(false);
}

void ResearchInfoView::SetData(ResearchInfo* _info) {
    info = _info;
    Refresh();
    if (gameObject()) gameObject()->SetActive(info != nullptr);
}

void ResearchInfoView::Refresh() {
    if (!info || !info->refResearch) return;
    const ResearchWindowRules::Cell c = ResearchWindowRules::DescribeCell(*info);
    if (auto* rt = gameObject()->GetComponent<eng::ui::RectTransform>())
        rt->SetAnchoredPosition(c.pos);
    ShowLabel(m_step, c.stepLabel, c.step);
    ShowLabel(m_buildStep, c.buildStepLabel, c.step);
    ShowLabel(m_cost, c.cost, c.costText);
    ShowLabel(m_time, c.time, c.timeText);
    Show(m_done, c.complete);
    Show(m_running, c.running);
    Show(m_bgDone, c.complete);
    Show(m_bgLock, c.locked);
    Show(m_bg, !c.complete && !c.locked);
    if (m_icon) {
        auto& sprites = eng::Engine::Get().System<eng::ui::UiSystem>().Sprites();
        const bool has = !c.icon.empty() && sprites.Find("UI", c.icon);
        if (!has && !c.icon.empty())
            eng::Log::Warning("research {}: no icon UI/{}", info->Index(), c.icon);
        m_icon->gameObject()->SetActive(has);
        if (has) m_icon->SetSprite("UI", c.icon);
    }
}

void ResearchInfoView::SetSelected(bool on) {
    m_selected = on;
    Show(m_selectedMark, on);
}

glm::vec2 ResearchInfoView::Size() const {
    auto* rt = gameObject() ? gameObject()->GetComponent<eng::ui::RectTransform>() : nullptr;
    return rt ? rt->sizeDelta : glm::vec2(0.0f);
}
