#include "world/ReceptionArea.h"

#include "core/ObjectPool.h"
#include "economy/FactoryInfo.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "world/ProxyWaiterBody.h"
#include "world/WaiterProxy.h"
#include "world/WorldStats.h"

std::vector<Spot> ReceptionArea::ChildSpots(eng::GameObject* parent) {
    std::vector<Spot> out;
    if (!parent) return out;
    for (eng::GameObject* c : parent->children())
        out.push_back(SpotOf(c));
    return out;
}

BaseAreaInfo* ReceptionArea::AreaInfo() const {
    return FactoryInfo;
}

void ReceptionArea::Init(int index, ShopPort& shop) {
    BaseRoomView::Init(index);
    if (m_inited) return;
    m_inited = true;
    eng::GameObject* go = gameObject();
    for (const eng::BoundChild& c : kChildren)
        if (!go->Find(c.path))
            eng::Log::Warning("ReceptionArea {}: missing child {}", go->Path(), c.path);
    m_arrow = eng::ObjectHandle(go->Find("Arrow"));
    m_moneyTip = eng::ObjectHandle(go->Find("MoneyTip"));
    waiterParent = eng::ObjectHandle(go->Find("Root/ReceptionistPoint"));
    if (eng::GameObject* jar = m_moneyTip.Get()) {
        auto* tips = jar->GetComponent<MoneyTipsView>();
        if (!tips) tips = jar->AddComponent<MoneyTipsView>();
        tips->Init();
        m_tips = eng::Handle<MoneyTipsView>(tips);
    }
    if (eng::GameObject* a = m_arrow.Get()) {
        auto* proxy = a->GetComponent<ArrowProxy>();
        if (!proxy) proxy = a->AddComponent<ArrowProxy>();
        proxy->Init();
        m_arrowProxy = eng::Handle<ArrowProxy>(proxy);
    }
    m_logic = std::make_unique<ReceptionLogic>(shop);
}

void ReceptionArea::SetData(::FactoryInfo* info) {
    FactoryInfo = info;
    if (!m_logic) return;
    // Spots are read when the shop is shown: the view sits at the origin by then.
    eng::GameObject* go = gameObject();
    ReceptionLayout l;
    eng::GameObject* queue = go->Find("Root/QueueTr");
    l.queueOrigin = SpotOf(queue ? queue : go);
    l.receptionSpots = ChildSpots(go->Find("Root/ReceptionistPoint"));
    l.customerSpawns = ChildSpots(go->Find("Root/SpawnPoint"));
    l.sofas = ChildSpots(go->Find("Root/Sofa"));
    m_logic->SetLayout(std::move(l));
    State = ItemState::InUse;
    if (MoneyTipsView* tips = m_tips.Get()) tips->SetData(info);
    RefreshTips();
    RefreshArrow();
    Refresh(-1);
    go->SetActive(true);
}

void ReceptionArea::Refresh(int index) {
    if (!FactoryInfo || !m_logic) return;
    // A line the shop does not have leaves its fields at the defaults of ReceptionLines; for Hire
    // the absence is also passed on explicitly through hasHire.
    ReceptionLines lines;
    if (auto* ad = FactoryInfo->GetData(ReceptionType::Advertising)) {
        lines.advertisingLv = ad->Lv();
        lines.advertisingValue = ad->GetValue(-1);
    }
    if (auto* hire = FactoryInfo->GetData(ReceptionType::Hire)) {
        lines.hasHire = true;
        lines.hireValue = hire->GetValue(-1);
    } else {
        lines.hasHire = false;
    }
    if (auto* speed = FactoryInfo->GetData(ReceptionType::Speed)) {
        lines.speedLv = speed->Lv();
        lines.speedValue = speed->GetValue(-1);
    }
    m_logic->Refresh(lines);
    RefreshArrow();
    if (index == 0) PlayUpgradeFx();
}

void ReceptionArea::RefreshArrow() {
    eng::GameObject* arrow = m_arrow.Get();
    if (!arrow) return;
    // One line that is below its maximum and can be upgraded is enough to show the arrow; without
    // a model it stays hidden.
    bool show = false;
    if (FactoryInfo)
        for (const auto& [type, line] : FactoryInfo->dataDic)
            if (!line->IsMax() && line->CanUpgrade()) show = true;
    // An arrow with an UpUI child is driven through its proxy; one without it is switched on or
    // off as a whole object.
    if (ArrowProxy* proxy = m_arrowProxy.Get(); proxy && arrow->Find("UpUI"))
        proxy->ShowArrow(show);
    else
        arrow->SetActive(show);
}

void ReceptionArea::OnUpdate(float dt) {
    if (State != ItemState::InUse || !m_logic) return;
    m_logic->OnUpdate(dt);
}

std::unique_ptr<WaiterBody> ReceptionArea::CreateWaiter(int index, const Spot& spot) {
    eng::GameObject* parent = waiterParent.Get();
    eng::GameObject* obj = ObjectPool::Instance().Get("Character", "Char_waiter",
                                                      parent ? parent : gameObject(), false);
    if (!obj) {
        eng::Log::Error("ReceptionArea: no Char_waiter for receptionist {}", index);
        // The caller gets a body with an empty handle, not a null pointer: Alive() is false and
        // the other calls do nothing.
        return std::make_unique<ProxyWaiterBody>(nullptr);
    }
    // A pooled object may already carry the component from an earlier use, so it is added only
    // when absent.
    WaiterProxy* w = obj->GetComponent<WaiterProxy>();
    if (!w) w = obj->AddComponent<WaiterProxy>();
    w->Init();
    w->SetData(spot);
    return std::make_unique<ProxyWaiterBody>(w);
}

Spot ReceptionArea::TipJarSpot() const {
    return SpotOf(m_moneyTip.Get());
}

Spot ReceptionArea::StandSpot() const {
    return m_logic ? m_logic->layout().queueOrigin : Spot{};
}

Payment ReceptionArea::Done(const glm::vec3& at) {
    if (!FactoryInfo) return {};
    const Payment paid = PayService(FactoryInfo->AreaType, FactoryInfo->Gain, false);
    ShowFlyCash(paid, at, false);
    return paid;
}

void ReceptionArea::AddTips(const glm::vec3& from) {
    // The gem is counted in the statistics before the check, so it counts even when the shop's
    // tips are full and nothing is added.
    WorldStats::Instance().AddTipGem();
    if (!FactoryInfo || FactoryInfo->IsTipsFull()) return;
    if (MoneyTipsView* tips = m_tips.Get()) {
        tips->AddTips(from);
        return;
    }
    FactoryInfo->AddTips(1);  // no jar in this shop: the tip still counts
}

void ReceptionArea::RefreshTips() {
    if (MoneyTipsView* tips = m_tips.Get()) tips->RefreshTips();
}

void ReceptionArea::ClearData() {
    // State, not FactoryInfo, marks the area as unbound: the model pointer stays set, while
    // OnUpdate stops at once.
    State = ItemState::None;
    if (m_logic) m_logic->ClearData();
    if (MoneyTipsView* tips = m_tips.Get()) tips->Recycle();
    // The object is only hidden, and SetData shows it again for the next shop.
    gameObject()->SetActive(false);
}
