/*
 * Fills one shop row and passes its button presses to WorldWindowRules. Setup binds the controls,
 * then SetData may be called again and again to show a shop. What the row offers comes from
 * Describe, and the outcome of a press goes to PressReport. A successful unlock also calls
 * m_onUnlocked so that the owner can refresh its rows.
 */
#include "ui/WorldView.h"

#include "core/Util.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "ui/LangProxy.h"
#include "ui/PressReport.h"
#include "ui/WorldWindowRules.h"

namespace {
// A null parent is treated like a missing child: it is logged and nullptr comes back, so users of
// the result must test it.
eng::GameObject* Child(eng::GameObject* go, std::string_view path) {
    eng::GameObject* c = go ? go->Find(path) : nullptr;
    if (!c) eng::Log::Error("view {}: no child {}", WorldView::kTemplate, path);
    return c;
}
template <typename T>
T* ChildComponent(eng::GameObject* go, std::string_view path, const char* what) {
    eng::GameObject* c = Child(go, path);
    T* t = c ? c->GetComponent<T>() : nullptr;
    // Logged only when the child exists, since Child has already reported a missing one.
    if (c && !t) eng::Log::Error("view {}: child {} has no {}", WorldView::kTemplate, path, what);
    return t;
}
}  // namespace

// Adds the button listeners, so it belongs once per row, before the first SetData; WorldWindow
// calls it right after creating the row.
void WorldView::Setup(std::function<void()> onUnlocked) {
    go = gameObject();
    m_onUnlocked = std::move(onUnlocked);
    m_icon = ChildComponent<eng::ui::Image>(go, "icon", "Image");
    m_title = LangProxy::Of(ChildComponent<eng::ui::Text>(go, "txtTitle", "Text"));
    m_go = ChildComponent<eng::ui::Button>(go, "btnGo", "Button");
    m_cur = Child(go, "cur");
    m_unlock = ChildComponent<eng::ui::Button>(go, "btnUnlock", "Button");
    m_lock = Child(go, "btnUnlock/lock");
    if (m_go) m_go->AddListener([this] { OnGo(); });
    if (m_unlock) m_unlock->AddListener([this] { OnUnlock(); });
}

// Without Setup, go is still null and nothing is drawn. A null info is stored as well, which makes
// later presses do nothing.
void WorldView::SetData(FactoryInfo* info) {
    factoryInfo = info;
    if (!go || !info) return;
    RefreshBtn();
    const auto r = WorldWindowRules::Describe(*info);
    if (m_icon) {
        // The shop table names "world_N"; the atlas keeps the shop pictures as "factory_N".
        auto& sprites = eng::Engine::Get().System<eng::ui::UiSystem>().Sprites();
        std::string icon = r.icon;
        // Falls back when the table gives no icon or the atlas lacks it: FactoryID 3 then shows
        // "factory_3".
        if (icon.empty() || !sprites.Find(r.iconAtlas, icon))
            icon = "factory_" + std::to_string(info->FactoryID);
        m_icon->SetSprite(r.iconAtlas, icon);
    }
    // A title that is only a key is set through the translation helper; one with a suffix has to
    // be resolved into its full text first.
    if (r.title.suffix.empty())
        Util::SetText(m_title, r.title.key);
    else if (m_title)
        m_title->SetText(r.title.Resolve());
    go->SetActive(true);
}

// Missing controls are skipped one by one, so a template lacking one of them still gets the others
// updated.
void WorldView::RefreshBtn() {
    if (!factoryInfo) return;
    const auto r = WorldWindowRules::Describe(*factoryInfo);
    if (m_unlock) m_unlock->gameObject()->SetActive(r.unlockButton);
    if (m_go) m_go->gameObject()->SetActive(r.goButton);
    if (m_cur) m_cur->SetActive(r.currentMark);
    if (m_lock) m_lock->SetActive(r.lockOverlay);
}

void WorldView::OnGo() {
    if (factoryInfo) PressReport::Show(WorldWindowRules::Go(*factoryInfo));
}

void WorldView::OnUnlock() {
    if (!factoryInfo) return;
    const PressResult r = WorldWindowRules::Unlock(*factoryInfo);
    PressReport::Show(r);
    // The callback comes last because it may call SetData on this very row; it is skipped for a
    // refused unlock, which leaves the list unchanged.
    if (r == PressResult::Done && m_onUnlocked) m_onUnlocked();
}
