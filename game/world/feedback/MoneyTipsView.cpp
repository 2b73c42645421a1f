/*
 * Keeps the jar's gems, count and bar in step with the shop's tips, and plays the flight of each
 * new gem. AddTips takes a gem from the waiting list or the pool and sends it to the jar; Land
 * ends the flight, adds the tip to the shop and puts the gem on the waiting list for reuse.
 * SetData binds the shop and must come first for tips to count. Recycle empties both lists and
 * ends the subscription, which the next SetData starts again.
 */
#include "world/feedback/MoneyTipsView.h"

#include <algorithm>

#include "core/ObjectPool.h"
#include "core/Seam.h"
#include "economy/FactoryInfo.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/render/WorldBar.h"
#include "engine/render/WorldLabel.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiSystem.h"
#include "missions/TutorialMgr.h"
#include "world/camera/CameraViewMgr.h"
#include "world/camera/IAreaWindowSeam.h"

void MoneyTipsView::Init() {
    // SetData calls this each time; a second pass would put every jar gem into diamondList twice.
    if (m_inited) return;
    m_inited = true;
    eng::GameObject* go = gameObject();
    for (const eng::BoundChild& c : kChildren)
        if (!go->Find(c.path))
            eng::Log::Warning("MoneyTipsView {}: missing child {}", go->Path(), c.path);
    auto find = [go](const char* path) {
        eng::GameObject* o = go->Find(path);
        return o ? o->handle() : eng::ObjectHandle();
    };
    imgTip = find("progressUI/Root/btnTake/Image");
    imgFill = find("progressUI/Root/btnTake/fill");
    txtCount = find("progressUI/Root/btnTake/Text");
    jarTr = find("Jar/gemJar");
    tipParent = find("Jar/gemJar/gem");
    if (eng::GameObject* parent = tipParent.Get())
        for (eng::GameObject* g : parent->children()) {
            // Child order becomes fill order: RefreshTips shows the first child from one tip, the
            // second from two.
            diamondList.push_back(g->handle());
            g->SetActive(false);
        }
}

// Inside this class the plain name FactoryInfo means the member, so the type needs the leading ::.
void MoneyTipsView::SetData(::FactoryInfo* shop) {
    Init();
    FactoryInfo = shop;
    // Binding another shop keeps the one subscription instead of adding a second.
    if (!m_tipsMsg.active())
        m_tipsMsg = Subscription::Of<&MoneyTipsView::OnTipsChange>(SendType::FreeTipsChange, this);
    RefreshTips();
}

void MoneyTipsView::RefreshTips() {
    // With 12 tips the bar is at 12 / 30 = 0.4 and the first 12 gems show; 40 would count as 30,
    // and no shop as 0.
    const int n = FactoryInfo ? std::clamp(FactoryInfo->Tips(), 0, kMaxTips) : 0;
    m_fill = static_cast<float>(n) / static_cast<float>(kMaxTips);
    m_count = std::to_string(n);
    if (eng::GameObject* f = imgFill.Get())
        if (auto* bar = f->GetComponent<eng::WorldBar>()) bar->SetFill(m_fill);
    if (eng::GameObject* t = txtCount.Get())
        if (auto* label = t->GetComponent<eng::WorldLabel>()) label->SetText(m_count);
    for (size_t i = 0; i < diamondList.size(); ++i)
        if (eng::GameObject* g = diamondList[i].Get()) g->SetActive(n >= static_cast<int>(i) + 1);
}

int MoneyTipsView::shownGems() const {
    int n = 0;
    for (const auto& g : diamondList)
        if (eng::GameObject* o = g.Get(); o && o->activeSelf()) ++n;
    return n;
}

TipsProxy* MoneyTipsView::TakeGem() {
    // The gem that has waited longest goes first. Each handle leaves the list before it is
    // checked, so dead ones are dropped for good.
    while (!waitUseTipsList.empty()) {
        TipsProxy* t = waitUseTipsList.front().Get();
        waitUseTipsList.erase(waitUseTipsList.begin());
        if (!t) continue;  // destroyed with its parent: skip it
        t->gameObject()->SetActive(true);
        return t;
    }
    eng::GameObject* parent = tipParent.Get();
    eng::GameObject* obj =
        ObjectPool::Instance().Get("Prop", "gem", parent ? parent : gameObject(), false);
    if (!obj) return nullptr;
    obj->SetActive(true);
    TipsProxy* t = obj->GetComponent<TipsProxy>();
    // An object that already carries the component keeps it, so reuse does not add a second one.
    return t ? t : obj->AddComponent<TipsProxy>();
}

void MoneyTipsView::AddTips(const eng::GameObject* customer) {
    if (!customer) return;
    AddTips(customer->position());
}

void MoneyTipsView::AddTips(glm::vec3 from) {
    TipsProxy* gem = TakeGem();
    if (!gem) {
        eng::Log::Warning(
            "MoneyTipsView: no tip gem in the pool; the tip is added without its flight");
        if (FactoryInfo) FactoryInfo->AddTips(1);
        RefreshTips();
        return;
    }
    // The start is a world position, but the path is local to the gem's parent: first one unit
    // above its origin, then the origin, so the gem drops in from above.
    gem->gameObject()->SetPosition(from);
    eng::Handle<TipsProxy> h(gem);
    // Listed before the flight starts, so that Recycle can reach a gem still in the air.
    inUseTipsList.push_back(h);
    gem->MoveLocalPath({{0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f}}, kFlightSeconds,
                       [this, h] { Land(h); });
}

void MoneyTipsView::Shake(eng::GameObject* obj, eng::TweenPtr& tw) {
    if (!obj) return;
    if (tw) tw->Kill();
    // A killed shake can leave the object at an odd scale. Starting again from 1 keeps gems that
    // land in quick succession from changing its size for good.
    obj->SetLocalScale(glm::vec3(1.0f));
    // The tween's wave fades out and ends at the scale it started from.
    tw = eng::tw::DOShakeScale(obj, 0.3f, 0.5f, 10);
}

void MoneyTipsView::Land(const eng::Handle<TipsProxy>& gem) {
    Shake(imgTip.Get(), imgTw);
    Shake(jarTr.Get(), tipTw);
    // The flying gem is hidden here; the refresh below shows the jar's own gem for the new count.
    if (TipsProxy* t = gem.Get()) t->gameObject()->SetActive(false);
    if (FactoryInfo) FactoryInfo->AddTips(1);  // the shop clamps at its maximum
    RefreshTips();
    std::erase(inUseTipsList, gem);
    // A gem destroyed during its flight is not kept for reuse, though its tip has been counted.
    if (gem) waitUseTipsList.push_back(gem);
}

void MoneyTipsView::Recycle() {
    for (auto* list : {&inUseTipsList, &waitUseTipsList}) {
        for (auto& h : *list)
            if (TipsProxy* t = h.Get()) t->Recycle();
        list->clear();
    }
    m_tipsMsg.Reset();
}

void MoneyTipsView::OnColliderDown(const eng::ColliderPointerEvent& e) {
    inputPos = e.position;
    m_pressed = true;
}

void MoneyTipsView::OnColliderUp(const eng::ColliderPointerEvent& e) {
    // Needs a press that began on this jar, and clears it, so one press opens the window at most
    // once.
    if (!m_pressed) return;
    m_pressed = false;
    auto& input = eng::Engine::Get().System<eng::InputSystem>();
    auto* ui = eng::Engine::Get().FindSystem<eng::ui::UiSystem>();
    if (input.touchCount() > 0 && ui && ui->IsPointerOverUI(input.GetTouch(0).fingerId)) return;
    if (TutorialMgr::Instance().InBaseTutorial()) return;
    // A release 3 across and 4 up from the press is 5 pixels away and still a tap; 6 and 8 make
    // 10, a drag, so dragging the camera from the jar opens nothing.
    if (glm::length(e.position - inputPos) >= SampleView::CameraViewMgr::kTapSlop) return;
    eng::Log::Info("tap on the tip jar: TipJarWindow");
    Seam<IAreaWindowSeam>::Get().OpenTipJarWindow(FactoryInfo);
}
