#include "world/rooms/DressRoomView.h"

#include "core/ToolMgr.h"
#include "economy/DressInfo.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

void DressRoomView::Init(int index) {
    BaseRoomView::Init(index);
    if (m_inited) return;
    m_inited = true;
    int i = 0;
    for (eng::GameObject* c : ChildrenOf("Root/Floor/Clothes"))
        dressList.push_back(std::make_unique<DressView>(c, i++));
    for (eng::GameObject* w : ChildrenOf("Root/WaitPlace"))
        waitList.push_back(std::make_unique<DressWaitPlace>(w, static_cast<int>(waitList.size())));
    if (eng::GameObject* u = gameObject()->Find("Root/Floor/UnlockUI")) {
        auto* button = u->GetComponent<::UnlockUI>();
        if (!button) button = u->AddComponent<::UnlockUI>();
        button->Init(this, index == 0 ? AreaType::Wedding : AreaType::BusinessSuit);
        unlockUI = eng::Handle<::UnlockUI>(button);
    } else {
        eng::Log::Warning("area {}: missing child Root/Floor/UnlockUI", gameObject()->Path());
    }
}

BaseAreaInfo* DressRoomView::AreaInfo() const {
    return DressInfo;
}

void DressRoomView::SetData(SampleView::FactoryView* view, ::DressInfo* info) {
    NewGeneration();
    FactoryView = view;
    DressInfo = info;
    for (auto& d : dressList)
        d->SetData(this);
    // Dress rooms are open from the start; they are always in use while bound.
    State = info ? ItemState::InUse : ItemState::None;
    Refresh(-1);
}

void DressRoomView::Refresh(int index) {
    LayStands();
    if (index == 0) PlayUpgradeFx();
}

void DressRoomView::LayStands() {
    if (!DressInfo) return;
    const DressData* add = DressInfo->GetData(DressType::AddDress);
    const int wanted = add ? add->Lv() : 0;
    const int n = ClampCount(wanted, DressCount(), "dress stands");
    // curLastClothes starts at -1, which no clamped count can equal, so the first pass always lays
    // the stands. ClearData restores -1 to force the same for the next binding.
    if (n != curLastClothes) {
        curLastClothes = n;
        for (auto& d : dressList)
            d->Lay(d->Index < n, DressInfo->Lv());
        if (::UnlockUI* u = unlockUI.Get()) {
            // The button sells the next dress while there is a stand left for it.
            if (n < DressCount())
                u->Show(DressInfo, dressList[static_cast<size_t>(n)]->Position());
            else
                u->Hide();
        }
    }
    const DressData* speed = DressInfo->GetData(DressType::Speed);
    // A Speed value of 0.25 gives 1.25; without the line the factor is 1.
    ChangingSpeed = 1.0f + (speed ? speed->GetValue(-1) : 0.0f);
}

bool DressRoomView::UnlockButtonShown() const {
    const ::UnlockUI* u = unlockUI.Get();
    return u && u->wanted();
}

// Only a negative index limits the choice to stands on show; an explicit index may return a hidden
// one. Null means there are no stands or the index is past the end.
DressView* DressRoomView::GetDress(int index) {
    if (dressList.empty()) return nullptr;
    if (index < 0) {
        const int shown = curLastClothes > 0 ? curLastClothes : 0;
        if (shown == 0) return dressList[0].get();
        // The upper bound must be exclusive: with 3 shown, the draw has to stay within 0 to 2.
        return dressList[static_cast<size_t>(ToolMgr::Range(0, shown))].get();
    }
    if (index >= DressCount()) return nullptr;
    return dressList[static_cast<size_t>(index)].get();
}

DressWaitPlace* DressRoomView::FreeWaitPlace() {
    if (waitList.empty()) {
        if (!m_warnedNoWait)
            eng::Log::Warning("area {}: no wait places; the partner waits where it stands",
                              gameObject()->Path());
        m_warnedNoWait = true;
        return nullptr;
    }
    for (auto& w : waitList)
        if (w->Free()) return w.get();
    return waitList[static_cast<size_t>(ToolMgr::Range(0, static_cast<int>(waitList.size())))]
        .get();
}

DressWaitPlace* DressRoomView::WaitPlaceAt(int place) const {
    if (place < 0 || place >= static_cast<int>(waitList.size())) return nullptr;
    return waitList[static_cast<size_t>(place)].get();
}

void DressRoomView::ClearData() {
    NewGeneration();
    curLastClothes = -1;
    // Every wait place is free again for the next binding.
    for (auto& w : waitList)
        w->Release();
    State = ItemState::None;
}
