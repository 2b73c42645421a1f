/*
 * Shows one research as a cell of the tree. SetData stores the research, and Refresh turns the
 * result of DescribeCell into position, labels, backgrounds and icon; selection is kept apart in
 * SetSelected and survives both. Setup has to run first, as it finds the parts and connects the
 * button to the caller's callback.
 */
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
#include "ui/ResearchViewParts.h"
#include "ui/ResearchWindowRules.h"
#include "ui/WidgetOps.h"

namespace {
// The label's badge is its parent.
void ShowCellLabel(eng::ui::Text* t, bool on, const std::string& text) {
    if (!t) return;
    // The whole badge is switched, not just its text. A hidden label keeps its old text.
    if (eng::GameObject* badge = t->gameObject()->parent()) badge->SetActive(on);
    if (on) t->SetText(text);
}
}  // namespace

void ResearchInfoView::Setup(std::function<void(ResearchInfoView&)> onClick) {
    eng::GameObject* go = gameObject();
    m_selectedMark = research_view::Child(go, "selected", kTemplate);
    m_bg = research_view::Child(go, "bg", kTemplate);
    m_bgLock = research_view::Child(go, "bgLock", kTemplate);
    m_bgDone = research_view::Child(go, "bgDone", kTemplate);
    m_icon = research_view::Part<eng::ui::Image>(go, "icon", "Image", kTemplate);
    m_step = research_view::Part<eng::ui::Text>(go, "step/txt", "Text", kTemplate);
    m_buildStep = research_view::Part<eng::ui::Text>(go, "buildStep/txt", "Text", kTemplate);
    m_cost = research_view::Part<eng::ui::Text>(go, "cost/txtCost", "Text", kTemplate);
    m_time = research_view::Part<eng::ui::Text>(go, "time/txtTime", "Text", kTemplate);
    m_done = research_view::Child(go, "done", kTemplate);
    m_running = research_view::Child(go, "running", kTemplate);
    if (auto* b = research_view::Part<eng::ui::Button>(go, "btn", "Button", kTemplate)) {
        // Clearing first keeps a repeated Setup from calling the callback twice per tap.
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
    // Both step labels get the same text; the two flags decide which badge is visible.
    ShowCellLabel(m_step, c.stepLabel, c.step);
    ShowCellLabel(m_buildStep, c.buildStepLabel, c.step);
    ShowCellLabel(m_cost, c.cost, c.costText);
    ShowCellLabel(m_time, c.time, c.timeText);
    widget::Show(m_done, c.complete);
    widget::Show(m_running, c.running);
    widget::Show(m_bgDone, c.complete);
    widget::Show(m_bgLock, c.locked);
    // The plain background is left for a research that is neither complete nor locked, so it is
    // not shown together with either of the others.
    widget::Show(m_bg, !c.complete && !c.locked);
    if (m_icon) {
        auto& sprites = eng::Engine::Get().System<eng::ui::UiSystem>().Sprites();
        // The sprite is looked up first, so a missing one hides the image with a warning instead
        // of leaving the previous research's icon. An empty name hides it without a warning.
        const bool has = !c.icon.empty() && sprites.Find("UI", c.icon);
        if (!has && !c.icon.empty())
            eng::Log::Warning("research {}: no icon UI/{}", info->Index(), c.icon);
        m_icon->gameObject()->SetActive(has);
        if (has) m_icon->SetSprite("UI", c.icon);
    }
}

void ResearchInfoView::SetSelected(bool on) {
    m_selected = on;
    widget::Show(m_selectedMark, on);
}

// Gives zero when there is no RectTransform, which a caller has to allow for when spacing cells.
glm::vec2 ResearchInfoView::Size() const {
    auto* rt = gameObject() ? gameObject()->GetComponent<eng::ui::RectTransform>() : nullptr;
    return rt ? rt->sizeDelta : glm::vec2(0.0f);
}
