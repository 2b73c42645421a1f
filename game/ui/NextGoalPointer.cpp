#include "ui/NextGoalPointer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/LocalSave.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "missions/TutorialMgr.h"
#include "services/MsgTips.h"
#include "ui/WindowMgr.h"
#include "world/FactoryView.h"
#include "world/FactoryViewMgr.h"
#include "world/ReceptionArea.h"
#include "world/rooms/BaseRoomView.h"

namespace {
// The HUD itself and the passing notices are no windows a pointer gives way to.
bool IsHud(const std::string& name) {
    return name == "MainWindow" || name == "TopDataWindow" || name == "OVMsgTipWindow";
}

BaseRoomView* ViewOf(const BaseAreaInfo* area) {
    SampleView::FactoryView* view = SampleView::FactoryViewMgr::Instance().CurrentView();
    eng::GameObject* shop = view ? view->ItemGO() : nullptr;
    if (!shop || !area) return nullptr;
    std::vector<BaseRoomView*> views;
    shop->GetComponentsInChildren<BaseRoomView>(views, false);
    for (BaseRoomView* v : views)
        if (v->AreaInfo() == area) return v;
    return nullptr;
}

}  // namespace

NextGoalPointer::NextGoalPointer(eng::GameObject* parent) {
    if (!parent) return;
    eng::GameObject* go = parent->scene()->CreateObject("NextGoal", parent);
    go->SetLayer(parent->layer());
    auto* rt = go->AddComponent<eng::ui::RectTransform>();
    rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
    rt->pivot = {0.45f, 1.0f};  // the fingertip
    rt->sizeDelta = {150, 150};
    auto* img = go->AddComponent<eng::ui::Image>();
    img->preserveAspect = true;
    img->SetSprite("UI", "finger");
    // A tap on the finger is a tap on its area, also when the area is out of view.
    auto* button = go->AddComponent<eng::ui::Button>();
    button->transition = eng::ui::Button::Transition::None;
    button->AddListener([this] {
        if (BaseRoomView* v = Target()) {
            m_dismissed = m_pick.Key();
            Hide();
            v->ClickTarget(true);
        }
    });
    go->SetActive(false);
    m_finger = go->handle();
}

bool NextGoalPointer::OtherWindowOpen() {
    for (const std::string& name : WindowMgr::Instance().openList)
        if (!IsHud(name)) return true;
    return false;
}

bool NextGoalPointer::Shown() const {
    eng::GameObject* f = m_finger.Get();
    return f && f->activeSelf();
}

BaseRoomView* NextGoalPointer::Target() const {
    return Shown() ? ViewOf(m_pick.area) : nullptr;
}

void NextGoalPointer::FirstTimeHint(const std::string& key, const char* text) {
    if (LocalSave::GetInt(key, 0) != 0) return;
    LocalSave::SetInt(key, 1);
    MsgTips::ShowTip(text);
}

void NextGoalPointer::Hide() {
    if (eng::GameObject* f = m_finger.Get()) f->SetActive(false);
}

void NextGoalPointer::Update(float unscaledDt) {
    m_time += unscaledDt;
    eng::GameObject* finger = m_finger.Get();
    if (!finger) return;
    if (TutorialMgr::Instance().InBaseTutorial()) return Hide();
    if (OtherWindowOpen()) {
        // Opening a window (the marked area's, or any) puts the pointer away.
        if (!m_pick.Key().empty()) m_dismissed = m_pick.Key();
        return Hide();
    }
    const FactoryInfo* shop = FactoryMgr::Instance().GetCurrentFactory();
    if (!shop) return Hide();
    const NextGoalRules::Studio studio = NextGoalRules::Now();
    m_pick = NextGoalRules::Pick(*shop, studio);
    if (studio.vaultFull) FirstTimeHint(kVaultHintKey, kVaultHint);
    if (m_pick.goal == NextGoal::RankUp) FirstTimeHint(kRankUpHintKey, kRankUpHint);
    if (m_pick.Key().empty() || m_pick.Key() == m_dismissed) return Hide();
    BaseRoomView* view = ViewOf(m_pick.area);
    auto& e = eng::Engine::Get();
    auto* ui = e.FindSystem<eng::ui::UiSystem>();
    auto* input = e.FindSystem<eng::InputSystem>();
    auto* parentRt =
        finger->parent() ? finger->parent()->GetComponent<eng::ui::RectTransform>() : nullptr;
    const auto camera = input ? input->MainCamera() : std::nullopt;
    if (!view || !ui || !parentRt || !camera) return Hide();
    auto local = ui->WorldToLocal(*camera, view->CenterPosition(), *parentRt);
    if (!local) return Hide();
    // An area out of view: the finger waits at the screen's edge on its side.
    const auto& r = parentRt->rect();
    const float inset = 90.0f;
    local->x = std::clamp(local->x, r.min.x + inset, r.max.x - inset);
    local->y = std::clamp(local->y, r.min.y + 2.0f * inset, r.max.y - inset);
    // A small bob, as the guide's finger taps.
    const float bob = 12.0f * std::sin(m_time * 6.0f);
    if (auto* rt = finger->GetComponent<eng::ui::RectTransform>())
        rt->SetAnchoredPosition(*local + glm::vec2(0.0f, -10.0f + bob));
    finger->SetActive(true);
}
