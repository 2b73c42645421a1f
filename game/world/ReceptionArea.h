#pragma once
// The reception's view: finds its spots, spawn points, queue origin and sofas in the shop
// scene, feeds them and the reception lines to its decisions (ReceptionLogic), creates the
// receptionists' figures and keeps the tip jar's gems. Ticked every frame by its shop view.
#include <memory>
#include <string>
#include <vector>

#include <span>

#include "engine/scene/BoundChild.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/ObjectHandle.h"
#include "world/ItemState.h"
#include "world/TipJarPlace.h"
#include "world/feedback/ArrowProxy.h"
#include "world/feedback/MoneyTipsView.h"
#include "world/journey/ReceptionLogic.h"
#include "world/journey/ServicePlace.h"
#include "world/rooms/BaseRoomView.h"

class FactoryInfo;
class ShopPort;

class ReceptionArea : public BaseRoomView, public ServicePlace {
  public:
    static constexpr eng::BoundChild kChildren[] = {
        {"Root", ""},
        {"Root/ReceptionistPoint", ""},
        {"Root/SpawnPoint", ""},
        {"Root/QueueTr", ""},
        {"Root/Sofa", ""},
        {"Arrow", ""},
        {"MoneyTip", ""},
        {"MoneyTip/Jar/gemJar/gem", ""},
        {"FX_up2", "ParticleSystem"},
    };
    std::span<const eng::BoundChild> BoundChildren() const override { return kChildren; }

    // shop answers for the rest of the studio; index as given by the shop view.
    void Init(int index, ShopPort& shop);
    void Init(int index) override { BaseRoomView::Init(index); }
    BaseAreaInfo* AreaInfo() const override;
    void SetData(FactoryInfo* info);
    void ClearData();
    // Reception lines changed (0 plays the upgrade effect; -1 at binding).
    void Refresh(int index) override;
    void RefreshArrow();
    void OnUpdate(float dt);
    // The first figure at the jar drops one gem, which flies into the jar and is counted on
    // landing; a full jar takes no more.
    void AddTips(const glm::vec3& from);
    void RefreshTips();
    MoneyTipsView* tipJar() const { return m_tips.Get(); }
    ArrowProxy* arrow() const { return m_arrowProxy.Get(); }

    ReceptionLogic* logic() const { return m_logic.get(); }
    // The receptionist's figure for a new service spot.
    std::unique_ptr<WaiterBody> CreateWaiter(int index, const Spot& spot);
    Spot TipJarSpot() const;
    ServicePlace& TipJar() { return m_tipJar; }

    // ServicePlace, the desk: a receptionist done with a couple pays the reception's gain.
    int PlaceIndex() const override { return 0; }
    Spot StandSpot() const override;
    Payment Done(const glm::vec3& at) override;

    ::FactoryInfo* FactoryInfo = nullptr;
    eng::ObjectHandle waiterParent;

  private:
    static std::vector<Spot> ChildSpots(eng::GameObject* parent);
    std::unique_ptr<ReceptionLogic> m_logic;
    eng::ObjectHandle m_arrow, m_moneyTip;
    eng::Handle<MoneyTipsView> m_tips;
    eng::Handle<ArrowProxy> m_arrowProxy;
    TipJarPlace m_tipJar{*this};
    bool m_inited = false;
};
