/*
 * Sells two ad-free passes, each looked up in the store's product list by the reward it grants,
 * not by a product id. Opening fills in the prices, and a buy button opens the waiting window and
 * then starts the purchase. The outcome is not handled by Buy: the window closes when the RemoveAd
 * message arrives.
 */
#include "ui/NotAdsWindow.h"

#include "engine/base/Log.h"
#include "engine/ui/Text.h"
#include "services/MsgTips.h"
#include "services/MyIAPManager.h"
#include "ui/IAPWaitWindow.h"

namespace {
// The product granting this pass (by its reward name), or none.
const IAPData* Product(const std::string& rewardType) {
    // The first match wins if several products grant the same reward.
    for (const IAPData& d : MyIAPManager::Instance().GetIAPList())
        if (d.rewardType == rewardType) return &d;
    return nullptr;
}
}  // namespace

void NotAdsWindow::InitCtrl() {
    BindButton("Root/Week/btnBuy", [this] { Buy("NoAds7"); });
    m_weekPrice = Bind<eng::ui::Text>("Root/Week/btnBuy/txtPrice", "Text");
    BindButton("Root/Plus/btnBuy", [this] { Buy("NoAdsPlus"); });
    m_plusPrice = Bind<eng::ui::Text>("Root/Plus/btnBuy/txtPrice", "Text");
    BindButton("Root/btnClose", [this] { CloseWindow(); });
}

void NotAdsWindow::OnPreOpen() {
    auto& iap = MyIAPManager::Instance();
    // Without a matching product the label keeps the text it already had.
    if (const IAPData* d = Product("NoAds7"); d && m_weekPrice)
        m_weekPrice->SetText(iap.PriceText(*d));
    if (const IAPData* d = Product("NoAdsPlus"); d && m_plusPrice)
        m_plusPrice->SetText(iap.PriceText(*d));
}

void NotAdsWindow::InitMsg() {
    Listen<&NotAdsWindow::OnRemoveAd>(SendType::RemoveAd, this);
}

void NotAdsWindow::OnRemoveAd(const Payload&) {
    CloseWindow();  // a pass was granted
}

void NotAdsWindow::Buy(const std::string& rewardType) {
    const IAPData* d = Product(rewardType);
    if (!d) {
        eng::Log::Error("NotAdsWindow: no product grants {}", rewardType);
        MsgTips::ShowTip(kNoProductTip);
        return;
    }
    // A copy, so the purchase no longer depends on the list entry behind d once the waiting window
    // has opened.
    const std::string id = d->id;
    // The waiting window listens before the store can answer.
    IAPWaitWindow::OpenWindow(nullptr);
    MyIAPManager::Instance().Purchase(id);
}
