#include "world/rooms/DiningRoomView.h"

#include <algorithm>

#include "economy/DiningRoomInfo.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

void DiningRoomView::Init(int index) {
    BaseRoomView::Init(index);
    if (m_inited) return;
    m_inited = true;
    BuildUI = std::make_unique<::BuildUI>(LockUIObj());
    int i = 0;
    for (eng::GameObject* group : ChildrenOf("Root/Table")) {
        // The group's first child holds its tables.
        if (group->children().empty()) {
            eng::Log::Warning("dining table group {} holds no tables", group->Path());
        } else {
            // The index runs on across groups, so two groups of two tables give 0 to 3.
            // StepFurniture and GetTable both rely on this numbering.
            for (eng::GameObject* t : group->children().front()->children())
                tableList.push_back(std::make_unique<DiningTableView>(t, i++));
        }
        // A group without tables is still listed, so the group count follows the scene. It stays
        // hidden until StepFurniture decides how many to show.
        showStepList.push_back(group);
        group->SetActive(false);
    }
}

BaseAreaInfo* DiningRoomView::AreaInfo() const {
    return DiningRoomInfo;
}

void DiningRoomView::SetData(SampleView::FactoryView* view, ::DiningRoomInfo* info) {
    NewGeneration();
    FactoryView = view;
    DiningRoomInfo = info;
    for (auto& t : tableList)
        t->SetData(this);
    ShowBound(AreaType::DiningRoom);
}

void DiningRoomView::Refresh(int index) {
    if (BuildUI) BuildUI->Refresh();
    StepFurniture();
    if (index == 0) PlayUpgradeFx();
}

// At AddEquipment level 2, three groups are shown, while the number of tables comes from that
// line's value. Without the line, one group and two tables are used. Both counts are clamped to
// what the scene holds.
void DiningRoomView::StepFurniture() {
    if (!DiningRoomInfo) return;
    const DiningRoomData* equip = DiningRoomInfo->GetData(DiningRoomType::AddEquipment);
    const int lv = equip ? equip->Lv() : 0;
    const int groups = ClampCount(lv + 1, static_cast<int>(showStepList.size()), "table groups");
    const int tables = ClampCount(equip ? static_cast<int>(equip->GetValue(-1)) : 2, TableCount(),
                                  "dining tables");
    for (size_t i = 0; i < showStepList.size(); ++i)
        showStepList[i]->SetActive(static_cast<int>(i) < groups);
    for (auto& t : tableList)
        if (eng::GameObject* go = t->ItemGO()) go->SetActive(t->Index < tables);
    const DiningRoomData* dessert = DiningRoomInfo->GetData(DiningRoomType::Dessert);
    tipsValue = dessert ? dessert->GetValue(-1) : 0.0f;
    const DiningRoomData* speed = DiningRoomInfo->GetData(DiningRoomType::Speed);
    // A Speed value of 0.2 gives 5 * 0.8 = 4 seconds. A value above 1 would make the length
    // negative, hence the clamp to zero below.
    EatSpeed = EatTime * (1.0f - (speed ? speed->GetValue(-1) : 0.0f));
    if (EatSpeed < 0.0f) EatSpeed = 0.0f;
}

int DiningRoomView::ShownGroups() const {
    return static_cast<int>(std::count_if(showStepList.begin(), showStepList.end(),
                                          [](eng::GameObject* g) { return g->activeSelf(); }));
}

// A table can be active itself yet sit in a hidden group, so the whole hierarchy is checked.
// Active() comes first because it proves the item still exists before ItemGO() is dereferenced.
// The table is not reserved here; SetCustomer does that.
DiningTableView* DiningRoomView::GetCanUseDiningTable() {
    if (!DiningRoomInfo || !DiningRoomInfo->IsUnlock() || State != ItemState::InUse) return nullptr;
    for (auto& t : tableList)
        if (!t->InUse && t->Active() && t->ItemGO()->activeInHierarchy()) return t.get();
    return nullptr;
}

DiningTableView* DiningRoomView::GetTable(int index) const {
    if (index < 0 || index >= TableCount()) return nullptr;
    return tableList[static_cast<size_t>(index)].get();
}

void DiningRoomView::ClearData() {
    NewGeneration();
    for (auto& t : tableList)
        t->Recycle();
    DiningRoomInfo = nullptr;
    HideUnbound();
}
