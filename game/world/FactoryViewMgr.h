#pragma once
// The world view: owns the shop views (one per parity of the shop id), binds the current
// shop's, follows the model's messages and ticks the bound view every frame.
#include <functional>
#include <map>
#include <memory>

#include "core/SendValue.h"
#include "core/Singleton.h"
#include "core/SubscriptionSet.h"
#include "world/FactoryView.h"

class FactoryInfo;
class ReceptionArea;

namespace SampleView {

class FactoryViewMgr : public Singleton<FactoryViewMgr> {
  public:
    void Init();
    void Update(float dt);
    void Clear() { ClearMsg(); }
    void InitMsg();
    void ClearMsg();

    FactoryView* CreateView(FactoryInfo* info, int factoryID, bool isShowAnim, bool isRight,
                            const std::function<void()>& action);
    void InitFactory();
    void ChangeFactor(int factoryID);

    ReceptionArea* GetReceptionArea() const;
    FactoryView* CurrentView() const { return currentFactoryView; }

    std::map<int, std::unique_ptr<FactoryView>> factoryViewDic;
    FactoryView* currentFactoryView = nullptr;
    FactoryInfo* lastFactoryInfo = nullptr;
    bool inChange = false;

  private:
    void OnFactoryChange(const Payload& p);
    void OnFactoryRefresh(const Payload& p);
    void OnWorldChange(const Payload& p);
    void OnRoomUnlock(const Payload& p);
    void OnRoomUpgrade(const Payload& p);
    void OnRefreshUI(const Payload& p);
    void OnCheckUnlockTime(const Payload& p);
    SubscriptionSet m_msgs;
};

}  // namespace SampleView
