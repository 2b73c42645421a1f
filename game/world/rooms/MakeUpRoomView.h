#pragma once
// The make-up room: dressing tables (one more per AddDressingTable level), furniture by the
// AddEquipment level, and the free place a couple asks for after the dress rooms.
#include <memory>
#include <string>
#include <vector>

#include "world/feedback/BuildUI.h"
#include "world/rooms/BaseRoomView.h"
#include "world/rooms/MakeUpView.h"

class MakeUpRoomInfo;
namespace SampleView {
class FactoryView;
}

class MakeUpRoomView : public BaseRoomView {
  public:
    static constexpr eng::BoundChild kChildren[] = {{"FX_up2", "ParticleSystem"},
                                                    {"Root", ""},
                                                    {"Root/Center", ""},
                                                    {"Root/WaitPlace", ""},
                                                    {"LockUI", ""},
                                                    {"Root/DressingTable", ""},
                                                    {"Root/Step", ""}};
    std::span<const eng::BoundChild> BoundChildren() const override { return kChildren; }

    void Init(int index) override;
    void SetData(SampleView::FactoryView* view, ::MakeUpRoomInfo* info);
    void Refresh(int index) override;
    void ClearData();
    BaseAreaInfo* AreaInfo() const override;

    // The first free, active dressing table; none while the room is locked.
    MakeUpView* GetCanUseMakeUp();
    MakeUpView* GetMakeUp(int index) const;
    int MakeUpCount() const { return static_cast<int>(makeupList.size()); }

    SampleView::FactoryView* FactoryView = nullptr;
    ::MakeUpRoomInfo* MakeUpRoomInfo = nullptr;

  protected:
    bool AnimatesRankChange() const override { return false; }

  private:
    void StepFurniture();

    std::vector<std::unique_ptr<MakeUpView>> makeupList;
    bool m_inited = false;
};
