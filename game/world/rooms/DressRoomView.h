#pragma once
// A dress room: the stands on show (one more per AddDress level), the wait places of the
// partner who does not change, the unlock button over the next stand for sale.
#include <memory>
#include <string>
#include <vector>

#include "world/feedback/UnlockUI.h"
#include "world/rooms/BaseRoomView.h"
#include "world/rooms/DressView.h"
#include "world/rooms/DressWaitPlace.h"

class DressInfo;
namespace SampleView {
class FactoryView;
}

class DressRoomView : public BaseRoomView {
  public:
    static constexpr eng::BoundChild kChildren[] = {
        {"FX_up2", "ParticleSystem"}, {"Root", ""},   {"Root/Center", ""},
        {"Root/WaitPlace", ""},       {"LockUI", ""}, {"Root/Floor/Clothes", ""},
        {"Root/Floor/UnlockUI", ""}};
    std::span<const eng::BoundChild> BoundChildren() const override { return kChildren; }

    void Init(int index) override;
    void SetData(SampleView::FactoryView* view, ::DressInfo* info);
    void Refresh(int index) override;
    void ClearData();
    BaseAreaInfo* AreaInfo() const override;

    // -1: a stand chosen among those on show (stand 0 when none is); else that stand.
    DressView* GetDress(int index);
    // A free wait place, or a random shared one when all are held; null when the room has
    // none. Reserve takes it.
    [[nodiscard]] DressWaitPlace* FreeWaitPlace();
    DressWaitPlace* WaitPlaceAt(int place) const;
    int DressCount() const { return static_cast<int>(dressList.size()); }
    bool UnlockButtonShown() const;

    SampleView::FactoryView* FactoryView = nullptr;
    ::DressInfo* DressInfo = nullptr;
    float ChangingSpeed = 1.0f;
    int curLastClothes = -1;

  private:
    void LayStands();

    std::vector<std::unique_ptr<DressView>> dressList;
    std::vector<std::unique_ptr<DressWaitPlace>> waitList;
    eng::Handle<::UnlockUI> unlockUI;
    bool m_inited = false;
    bool m_warnedNoWait = false;
};
