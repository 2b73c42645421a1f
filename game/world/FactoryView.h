#pragma once
// The scene of one shop: finds its areas by their child paths, binds each area view to its
// model, routes refreshes, ticks what has a per-frame step, and answers the couples'
// questions about the shop (ShopPort). At most two exist: one per parity of the shop id.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/BoundChild.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/ObjectHandle.h"
#include "refdata/AreaType.h"
#include "world/ItemState.h"
#include "world/ReceptionArea.h"
#include "world/floors/FloorView.h"
#include "world/journey/ShopPort.h"
#include "world/rooms/DiningRoomView.h"
#include "world/rooms/DressRoomView.h"
#include "world/rooms/MakeUpRoomView.h"
#include "world/rooms/RestRoomView.h"
#include "world/rooms/VaultRoomView.h"

class DressInfo;
class FactoryInfo;
class FloorInfo;

namespace SampleView {

class FactoryView : public ShopPort {
  public:
    // The child paths every shop scene must have; an area whose path is missing is left out.
    static constexpr eng::BoundChild kChildren[] = {
        {"PhotographArea", ""}, {"MakeupArea/PowderRoom_1", ""},
        {"RestRoom", ""},       {"OfficeRoom", ""},
        {"DiningRoom", ""},     {"ClothingArea", ""},
        {"ReceptionArea", ""},
    };

    explicit FactoryView(eng::GameObject* itemGO);
    ~FactoryView() override;
    FactoryView(const FactoryView&) = delete;
    FactoryView& operator=(const FactoryView&) = delete;

    void SetData(FactoryInfo* info, bool showAnim, bool isRight,
                 const std::function<void()>& action);
    void ClearData();
    void Update(float dt);

    void RefreshRoomUnlock();
    void RefreshUI();
    void RefreshUnlock();
    void RefreshRoomUpgrade(AreaType areaType, int index);
    void RefreshFloor(int index);
    void RefreshDress(bool isFemale);

    // Lookups; null when the view or the area is missing.
    FloorView* GetFloorViewWithIndex(int index) const;
    FloorView* GetFloorViewWithInfo(const FloorInfo* floor) const;
    FloorView* GetCanUseFloorView() const;
    FloorView* GetNeedPhotoFloor() const;
    FloorView* GetLastFloor(bool isUnlock) const;
    MakeUpRoomView* GetMakeUpRoom() const;
    RestRoomView* GetRestRoom() const;
    VaultRoomView* GetVaultRoom() const;
    DiningRoomView* GetDiningRoom() const;
    DressRoomView* GetDressViewWithSex(bool isFemale) const;
    DressRoomView* GetDressViewWithInfo(const DressInfo* dress) const;
    ReceptionArea* GetReceptionArea() const;
    eng::GameObject* ItemGO() const { return m_item.Get(); }
    // Floor views bound to a floor model, in binding order, and those left unbound.
    std::vector<FloorView*> BoundFloors() const;
    size_t UnboundFloorCount() const { return floorViewList.size(); }

    // ShopPort.
    [[nodiscard]] ServicePlace* FreePlace(PlaceKind kind) override;
    [[nodiscard]] ServicePlace* Place(PlaceKind kind, int index) override;
    bool InBaseTutorial() override;
    BaseTutorialState TutorialStep() override;
    void NextBaseTutorial(BaseTutorialState state) override;
    void LookAtTarget(CustomerFigure& figure, float zoom, bool follow) override;
    float SpeedBoost() override;
    void DelayCallBack(std::function<void()> fn, float seconds) override;
    std::unique_ptr<FigureBody> CreateFigure(bool female) override;
    std::unique_ptr<WaiterBody> CreateWaiter(int index, const Spot& spot) override;

    ::FactoryInfo* FactoryInfo = nullptr;
    ItemState State = ItemState::None;

  private:
    void BindFloors();
    // The make-up room, the lounge, the vault and the dining room, those the scene has.
    std::vector<BaseRoomView*> BuiltRooms() const;
    template <typename T>
    T* AddView(const char* path);

    eng::ObjectHandle m_item;
    // Area views live on the shop's own tree.
    std::map<int, eng::Handle<FloorView>> floorViewDic;  // bound, by the floor's Index
    std::vector<int> m_bindOrder;                        // Indexes in the order bound
    std::vector<eng::Handle<FloorView>> floorViewList;   // not bound to a floor model
    std::vector<eng::Handle<DressRoomView>> dressRoomViewList;
    eng::Handle<MakeUpRoomView> makeupRoomView;
    eng::Handle<RestRoomView> restRoomView;
    eng::Handle<VaultRoomView> vaultRoomView;
    eng::Handle<DiningRoomView> diningRoomView;
    eng::Handle<ReceptionArea> m_reception;
    std::string m_warned;
};

}  // namespace SampleView
