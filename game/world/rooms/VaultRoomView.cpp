#include "world/rooms/VaultRoomView.h"

#include "economy/VaultRoomInfo.h"
#include "engine/scene/GameObject.h"

void VaultRoomView::Init(int index) {
    BaseRoomView::Init(index);
    // Kept on a repeated Init, so a record already handed to it is not lost.
    if (!BuildUI) BuildUI = std::make_unique<::BuildUI>(LockUIObj());
}

BaseAreaInfo* VaultRoomView::AreaInfo() const {
    return VaultRoomInfo;
}

void VaultRoomView::SetData(SampleView::FactoryView* view, ::VaultRoomInfo* info) {
    NewGeneration();
    FactoryView = view;
    VaultRoomInfo = info;
    ShowBound(AreaType::Vault);
}

void VaultRoomView::Refresh(int index) {
    if (BuildUI) BuildUI->Refresh();
    if (index == 0) PlayUpgradeFx();
}

void VaultRoomView::ClearData() {
    NewGeneration();
    VaultRoomInfo = nullptr;
    HideUnbound();
}
