#include "world/rooms/VaultRoomView.h"

#include "core/Seam.h"
#include "economy/VaultRoomInfo.h"
#include "engine/scene/GameObject.h"
#include "world/rooms/IAreaTapSeam.h"

void VaultRoomView::Init(int index) {
    BaseRoomView::Init(index);
    if (!BuildUI) BuildUI = std::make_unique<::BuildUI>(LockUIObj());
}

BaseAreaInfo* VaultRoomView::AreaInfo() const {
    return VaultRoomInfo;
}

void VaultRoomView::SetData(SampleView::FactoryView* view, ::VaultRoomInfo* info) {
    NewGeneration();
    FactoryView = view;
    VaultRoomInfo = info;
    if (BuildUI) BuildUI->SetData(info, AreaType::Vault);
    RefreshUnlock(false);
    Refresh(-1);
    gameObject()->SetActive(true);
}

void VaultRoomView::Refresh(int index) {
    if (BuildUI) BuildUI->Refresh();
    if (index == 0) PlayUpgradeFx();
}

void VaultRoomView::ClearData() {
    NewGeneration();
    State = ItemState::None;
    VaultRoomInfo = nullptr;
    if (BuildUI) BuildUI->ClearData();
    gameObject()->SetActive(false);
}

void VaultRoomView::ClickTarget(bool isForce) {
    Seam<IAreaTapSeam>::Get().ClickObj(Center(), VaultRoomInfo, isForce, false);
}
