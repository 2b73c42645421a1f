#include "world/rooms/DiningTableView.h"

#include "core/Send.h"
#include "core/ToolMgr.h"
#include "economy/DiningRoomInfo.h"
#include "economy/FactoryMgr.h"
#include "engine/render/WorldBar.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "refdata/MissionType.h"
#include "world/journey/Couple.h"
#include "world/rooms/DiningRoomView.h"

DiningTableView::DiningTableView(eng::GameObject* item, int index) : Index(index), m_item(item) {
    if (!item) return;
    FillUI = HandleOf(item->Find("progressUI"));
    imgFill = HandleOf(item->Find("progressUI/Root/FillBG/BG/fill"));
    ShowBar(false);
}

// The callbacks capture this table, while their alive token belongs to the scene item, which may
// outlive it.
DiningTableView::~DiningTableView() {
    if (m_meal) m_meal->Kill();
}

void DiningTableView::SetData(DiningRoomView* room) {
    areaView = room;
}

bool DiningTableView::Active() const {
    eng::GameObject* go = m_item.Get();
    return go && go->activeSelf();
}

glm::vec3 DiningTableView::Position() const {
    eng::GameObject* go = m_item.Get();
    return go ? go->position() : glm::vec3(0.0f);
}

Payment DiningTableView::PayAt(const glm::vec3& at, bool isTips) {
    if (!areaView || !areaView->DiningRoomInfo) return {};
    const ::DiningRoomInfo& info = *areaView->DiningRoomInfo;
    const Payment paid = PayService(info.AreaType, info.Gain, isTips);
    areaView->ShowFlyCash(paid, at, isTips);
    return paid;
}

void DiningTableView::ShowBar(bool show) {
    if (eng::GameObject* b = FillUI.Get()) b->SetActive(show);
}

void DiningTableView::SetFill(float f) {
    m_fill = f;
    if (eng::GameObject* o = imgFill.Get())
        if (auto* bar = o->GetComponent<eng::WorldBar>()) bar->SetFill(f);
}

void DiningTableView::SetCustomer(Couple& group) {
    if (m_meal) m_meal->Kill();
    curCustomer = group.Ref();
    InUse = true;
    m_eating = true;
    const uint32_t job = ++m_job;
    ShowBar(true);
    group.ChangeState(CustomerState::Dining, false);
    SetFill(0.0f);
    const float length = areaView ? areaView->EatSpeed : DiningRoomView::EatTime;
    m_meal = eng::tw::Progress([this](float p) { SetFill(p); }, length);
    m_meal->SetEase(eng::Ease::Linear);
    m_meal->OnComplete([this, job] { MealDone(job); });
    if (eng::GameObject* go = m_item.Get()) m_meal->SetTarget(this, go->AliveToken());
}

void DiningTableView::MealDone(uint32_t job) {
    if (job != m_job) return;
    ShowBar(false);
    Couple* group = curCustomer.Get();
    if (!group || !areaView || !areaView->DiningRoomInfo) {
        Recycle();
        return;
    }
    if (group->HasFigures()) {
        Done(group->Bride().Position());
        Done(group->Groom().Position());
    }
    m_meal = eng::tw::DelayedCall(kTipDelay, [this, job] { TipDraw(job); });
    if (eng::GameObject* go = m_item.Get()) m_meal->SetTarget(this, go->AliveToken());
}

void DiningTableView::TipDraw(uint32_t job) {
    if (job != m_job) return;
    Couple* group = curCustomer.Get();
    m_meal.reset();
    m_eating = false;
    curCustomer.Reset();
    InUse = false;
    if (!group || !areaView || !areaView->DiningRoomInfo) return;
    // One draw for the couple: either both figures tip or neither does.
    const bool tip = ToolMgr::Range(0.0f, 1.0f) < areaView->tipsValue;
    if (tip && group->HasFigures()) {
        PayAt(group->Bride().Position(), true);
        PayAt(group->Groom().Position(), true);
    }
    group->AddArrived(true);
    Send::SendMsg(SendType::MissionValueAdd,
                  {MissionType::DiningCustomer, 1.0, 0, FactoryMgr::Instance().CurFactoryID()});
}

// Can be called on a free table too; it then only advances the job number and hides the bar again.
void DiningTableView::Recycle() {
    ++m_job;
    if (m_meal) {
        m_meal->Kill();
        m_meal.reset();
    }
    m_eating = false;
    curCustomer.Reset();
    InUse = false;
    ShowBar(false);
}
