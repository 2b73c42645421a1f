/*
 * Lists the time warp items for sale and hands a purchase to ShopWindowRules. RefreshGroup does
 * all the drawing, at opening and on each message listened for, and matches rows to items by
 * position: rows are cloned when short and hidden when left over. A press carries only its row's
 * position, and OnBuy looks up the item that row shows at that moment.
 */
#include "ui/ShopWindow.h"

#include "core/Send.h"
#include "core/Util.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "rewards/NoAdsMgr.h"
#include "rewards/ShopMgr.h"
#include "ui/LangProxy.h"
#include "ui/ShopWindowRules.h"
#include "ui/WindowMgr.h"

void ShopWindow::InitCtrl() {
    BindText("Root/bg/TimeWarp/title/Text");
    itemPrefab = FindChild("Root/bg/TimeWarp/plane/item");
    if (itemPrefab) itemPrefab->SetActive(false);
    BindButton("Root/btnClose", [this] { CloseWindow(); });
    // The passes are sold in the store: the offer window opens over it.
    if (BindButton("Root/btnNoAds", [] { WindowMgr::Instance().OpenWindow("NotAdsWindow"); }))
        btnNoAds = FindChild("Root/btnNoAds");
}

void ShopWindow::OnPreOpen() {
    RefreshGroup();
}

void ShopWindow::OnOpen() {
    // Paired with the opposite message in OnPreClose; one without the other would leave the camera
    // state switched.
    Send::SendMsg(SendType::ChengeMainCameraState, {SendValue(false)});
}

void ShopWindow::OnPreClose() {
    Send::SendMsg(SendType::ChengeMainCameraState, {SendValue(true)});
    BaseWindow::OnPreClose();
}

void ShopWindow::InitMsg() {
    Listen<&ShopWindow::OnRefresh>(SendType::RemoveAd, this);
    Listen<&ShopWindow::OnRefresh>(SendType::UseItemChange, this);
    Listen<&ShopWindow::OnRefresh>(SendType::UnLockItemSuccess, this);
}

void ShopWindow::OnRefresh(const Payload&) {
    RefreshGroup();
}

// Needs itemPrefab and its parent, which RefreshGroup checks before calling. A missing part is
// logged and its pointer stays null.
ShopWindow::TimeWarpView ShopWindow::MakeRow() {
    TimeWarpView v;
    v.go = itemPrefab->CloneUnder(itemPrefab->parent());
    const auto part = [&v](const char* path) {
        eng::GameObject* go = v.go->Find(path);
        if (!go) eng::Log::Warning("window ShopWindow: row has no {}", path);
        return go;
    };
    if (auto* go = part("BG/txtCount")) v.count = go->GetComponent<eng::ui::Text>();
    if (auto* go = part("BG/bg/txtMul")) v.desc = go->GetComponent<LangProxy>();
    if (auto* go = part("BG/btnBuy/txtCount")) v.price = go->GetComponent<eng::ui::Text>();
    if (auto* go = part("BG/btnBuy")) {
        if (auto* b = go->GetComponent<eng::ui::Button>()) {
            // The size before the push is the position this row is about to get: with 2 rows
            // present the new one is 2. So the caller must append the row at once. A position also
            // outlives the vector's growth, which a pointer to the view would not.
            const size_t index = viewList.size();
            b->RemoveAllListeners();
            b->AddListener([this, index] { OnBuy(index); });
        }
    }
    return v;
}

void ShopWindow::RefreshGroup() {
    if (btnNoAds) btnNoAds->SetActive(!NoAdsMgr::Instance().IsRemoveADPlus());
    const auto& list = ShopMgr::Instance().GetTypeList(ItemType::TimeWarp);
    for (size_t i = 0; i < list.size(); ++i) {
        if (i >= viewList.size()) {
            // Without a template no more rows can be made; those already present have been filled
            // by now.
            if (!itemPrefab || !itemPrefab->parent()) break;
            viewList.push_back(MakeRow());
        }
        TimeWarpView& v = viewList[i];
        v.info = list[i];
        // The template is inactive, and a row may have been hidden by an earlier refresh, so each
        // row in use is switched on.
        v.go->SetActive(true);
        const TimeWarpRow r = ShopWindowRules::Row(*v.info);
        Util::SetText(v.desc, r.desc);  // the table's item name, translated
        if (v.count) v.count->SetText(r.amount);
        if (v.price) v.price->SetText(r.price);
    }
    for (size_t i = list.size(); i < viewList.size(); ++i) {
        viewList[i].go->SetActive(false);
        // A hidden row lets go of its item, so OnBuy ignores a press that still reaches it.
        viewList[i].info = nullptr;
    }
}

void ShopWindow::OnBuy(size_t index) {
    if (index >= viewList.size() || !viewList[index].info) return;
    ShopWindowRules::Buy(*viewList[index].info, viewList[index].go->position());
}
