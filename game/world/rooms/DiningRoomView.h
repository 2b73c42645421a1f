#pragma once
// The dining room: table groups of two shown by the AddEquipment level, the meal length from
// the Speed line, the dessert (tip) chance from the Dessert line.
#include <memory>
#include <string>
#include <vector>

#include "world/feedback/BuildUI.h"
#include "world/rooms/BaseRoomView.h"
#include "world/rooms/DiningTableView.h"

class DiningRoomInfo;
namespace SampleView {
class FactoryView;
}

class DiningRoomView : public BaseRoomView {
  public:
    static constexpr float EatTime = 5.0f;
    static constexpr eng::BoundChild kChildren[] = {
        {"FX_up2", "ParticleSystem"}, {"Root", ""},   {"Root/Center", ""},
        {"Root/WaitPlace", ""},       {"LockUI", ""}, {"Root/Table", ""}};
    std::span<const eng::BoundChild> BoundChildren() const override { return kChildren; }

    void Init(int index) override;
    void SetData(SampleView::FactoryView* view, ::DiningRoomInfo* info);
    void Refresh(int index) override;
    void ClearData();
    BaseAreaInfo* AreaInfo() const override;

    // The first free, active table in collection order; none while the room is locked.
    DiningTableView* GetCanUseDiningTable();
    DiningTableView* GetTable(int index) const;
    int TableCount() const { return static_cast<int>(tableList.size()); }
    int ShownGroups() const;

    SampleView::FactoryView* FactoryView = nullptr;
    ::DiningRoomInfo* DiningRoomInfo = nullptr;
    float tipsValue = 0.1f;
    // The meal's length in seconds.
    float EatSpeed = 5.0f;

  private:
    void StepFurniture();

    std::vector<std::unique_ptr<DiningTableView>> tableList;
    bool m_inited = false;
};
