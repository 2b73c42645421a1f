#include "world/rooms/MakeUpRoomView.h"

#include "economy/MakeUpRoomInfo.h"
#include "engine/scene/GameObject.h"

void MakeUpRoomView::Init(int index) {
    BaseRoomView::Init(index);
    // A second Init would otherwise append the same tables again and double MakeUpCount().
    if (m_inited) return;
    m_inited = true;
    BuildUI = std::make_unique<::BuildUI>(LockUIObj());
    int i = 0;
    for (eng::GameObject* t : ChildrenOf("Root/DressingTable"))
        makeupList.push_back(std::make_unique<MakeUpView>(t, i++));
    showStepList = ChildrenOf("Root/Step");
    for (eng::GameObject* s : showStepList)
        s->SetActive(false);
}

BaseAreaInfo* MakeUpRoomView::AreaInfo() const {
    return MakeUpRoomInfo;
}

void MakeUpRoomView::SetData(SampleView::FactoryView* view, ::MakeUpRoomInfo* info) {
    NewGeneration();
    FactoryView = view;
    MakeUpRoomInfo = info;
    for (auto& m : makeupList) {
        m->SetData(this);
        m->Rebind();
    }
    ShowBound(AreaType::MakeUpRoom);
}

void MakeUpRoomView::Refresh(int index) {
    if (BuildUI) BuildUI->Refresh();
    StepFurniture();
    if (index == 0) PlayUpgradeFx();
}

// A missing data line counts as level 0 and hides that kind. With four tables and level 2, indexes
// 0 and 1 go on and 2 and 3 go off.
void MakeUpRoomView::StepFurniture() {
    if (!MakeUpRoomInfo) return;
    const MakeUpRoomData* tables = MakeUpRoomInfo->GetData(MakeUpRoomType::AddDressingTable);
    const MakeUpRoomData* equip = MakeUpRoomInfo->GetData(MakeUpRoomType::AddEquipment);
    const int t = ClampCount(tables ? tables->Lv() : 0, MakeUpCount(), "dressing tables");
    const int e = ClampCount(equip ? equip->Lv() : 0, static_cast<int>(showStepList.size()),
                             "make-up furniture pieces");
    for (auto& m : makeupList)
        if (eng::GameObject* go = m->ItemGO()) go->SetActive(m->Index < t);
    for (size_t j = 0; j < showStepList.size(); ++j)
        showStepList[j]->SetActive(static_cast<int>(j) < e);
}

// Nothing is reserved here: the table stays on offer until SetCustomer marks it InUse, so ask and
// seat in one go.
MakeUpView* MakeUpRoomView::GetCanUseMakeUp() {
    if (!MakeUpRoomInfo || !MakeUpRoomInfo->IsUnlock() || State != ItemState::InUse) return nullptr;
    for (auto& m : makeupList)
        if (!m->InUse && m->Active()) return m.get();
    return nullptr;
}

MakeUpView* MakeUpRoomView::GetMakeUp(int index) const {
    if (index < 0 || index >= MakeUpCount()) return nullptr;
    return makeupList[static_cast<size_t>(index)].get();
}

void MakeUpRoomView::ClearData() {
    NewGeneration();
    for (auto& m : makeupList)
        m->Recycle();
    InUse = false;
    MakeUpRoomInfo = nullptr;
    HideUnbound();
}
