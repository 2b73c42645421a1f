#pragma once
// The vault: only the common room behaviour; a tap opens the vault window.
#include <memory>
#include <string>
#include <vector>

#include "world/feedback/BuildUI.h"
#include "world/rooms/BaseRoomView.h"

class VaultRoomInfo;
namespace SampleView {
class FactoryView;
}

class VaultRoomView : public BaseRoomView {
  public:
    // Binds the children every area has (BaseRoomView::kChildren).
    void Init(int index) override;
    void SetData(SampleView::FactoryView* view, ::VaultRoomInfo* info);
    void Refresh(int index) override;
    void ClearData();
    BaseAreaInfo* AreaInfo() const override;

    SampleView::FactoryView* FactoryView = nullptr;
    ::VaultRoomInfo* VaultRoomInfo = nullptr;
};
