#pragma once
// The staff lounge: its chairs and the photographers hired by its Hire line, ticked every
// frame while the lounge is open.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "world/feedback/BuildUI.h"
#include "world/floors/PhotographerProxy.h"
#include "world/rooms/BaseRoomView.h"

class FloorView;
class RestRoomInfo;
namespace SampleView {
class FactoryView;
}

class RestRoomView : public BaseRoomView {
  public:
    static constexpr eng::BoundChild kChildren[] = {
        {"FX_up2", "ParticleSystem"}, {"Root", ""},   {"Root/Center", ""},
        {"Root/WaitPlace", ""},       {"LockUI", ""}, {"Root/Chair", ""},
        {"Root/aiParent", ""}};
    std::span<const eng::BoundChild> BoundChildren() const override { return kChildren; }

    void Init(int index) override;
    void SetData(SampleView::FactoryView* view, ::RestRoomInfo* info);
    void Refresh(int index) override;
    void ClearData();
    void OnUpdate(float dt);
    BaseAreaInfo* AreaInfo() const override;

    // Photographer i, made (from the pool, seated on chair i) when it does not exist yet; null
    // when it is gone.
    PhotographerProxy* GetAI(int index);
    int AICount() const { return static_cast<int>(aiList.size()); }
    int ChairCount() const { return static_cast<int>(chairList.size()); }
    // The first floor of this lounge's own shop, by Index, that is open and whose waiting
    // shot has no photographer; null when none.
    FloorView* GetNeedPhotoFloor() const;

    SampleView::FactoryView* FactoryView = nullptr;
    ::RestRoomInfo* RestRoomInfo = nullptr;
    int aiCount = 0;

  private:
    void Hire();

    std::vector<eng::ObjectHandle> chairList;
    eng::ObjectHandle aiParent;
    std::vector<eng::Handle<PhotographerProxy>> aiList;  // pooled objects under aiParent
    std::vector<eng::Handle<PhotographerProxy>> m_walk;  // the photographers ticked this frame
    bool m_inited = false;
};
