/*
 * Shows one shop's tip jar and pays it out through an ad. The shop comes from OpenWindow or, if
 * none was given, from the current factory, and Refresh redraws it on opening and on
 * FreeTipsChange. OnAd notes the shop's id and the amount; the ad's callback takes that much out
 * of the jar and sends the diamonds flying. OnPreClose lets go of the request and the shop.
 */
#include "ui/TipJarWindow.h"

#include <algorithm>

#include "core/Send.h"
#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/LangProxy.h"
#include "ui/RewardWindowRules.h"

void TipJarWindow::OpenWindow(FactoryInfo* shop) {
    if (!shop) {
        eng::Log::Warning("TipJarWindow: no shop to show");
        return;
    }
    TipJarWindow* w = Instance();
    if (!w) return;
    w->factoryInfo = shop;
    // A window that is already open is redrawn here for the new shop, without relying on OnPreOpen
    // running again.
    if (w->hasOpen) w->Refresh();
    WindowMgr::Instance().OpenWindow<TipJarWindow>();
}

void TipJarWindow::InitCtrl() {
    m_count = Bind<eng::ui::Text>("Root/txtCount", "Text");
    m_jar = BindImage("Root/jar");
    m_full = FindChild("Root/Full");
    m_hint = FindChild("Root/txtHint");
    BindText("Root/txtHint");
    m_ad = BindButton("Root/btnAd", [this] { OnAd(); });
    m_inactive = FindChild("Root/btnAd/Inactive");
    m_close = BindButton("Root/btnClose", [this] { CloseWindow(); });
}

void TipJarWindow::OnPreOpen() {
    // Opened by name (no shop given): the current shop's jar.
    if (!factoryInfo) factoryInfo = FactoryMgr::Instance().GetCurrentFactory();
    Refresh();
}

void TipJarWindow::InitMsg() {
    Listen<&TipJarWindow::OnTipsChange>(SendType::FreeTipsChange, this);
}

void TipJarWindow::OnTipsChange(const Payload&) {
    Refresh();
}

void TipJarWindow::Refresh() {
    // Without a shop the jar is drawn with zero tips and as not full.
    const int tips = factoryInfo ? factoryInfo->Tips() : 0;
    const TipJarView v = RewardWindowRules::TipJar(tips, factoryInfo && factoryInfo->IsTipsFull());
    if (m_count) m_count->SetText(v.countText);
    if (m_full) m_full->SetActive(v.full);
    if (m_hint) m_hint->SetActive(!v.full);
    if (m_inactive) m_inactive->SetActive(!v.full);
    if (m_jar) m_jar->SetSprite("UI", v.jarSprite);
}

void TipJarWindow::OnAd() {
    if (!factoryInfo || !factoryInfo->IsTipsFull()) return;
    // The tips in the jar now are what the ad pays; tips dropped in meanwhile stay in it.
    const int shopId = factoryInfo->FactoryID;
    const int amount = factoryInfo->Tips();
    const glm::vec3 at = gameObject()->position();
    // The callback captures values only, neither this window nor the shop pointer, so the shop is
    // looked up again by id when the ad is done and may turn out to be gone.
    m_request.Request(AdType::CollectTips, [shopId, amount, at] {
        FactoryInfo* shop = FactoryMgr::Instance().GetFacotryInfoFromID(shopId);
        if (!shop) {
            eng::Log::Error("TipJarWindow: shop {} is gone, its tips are not paid", shopId);
            return;
        }
        // With 50 noted and 53 in the jar by now, 3 stay. The max keeps the count from going
        // negative if the jar was lowered meanwhile.
        shop->SetTips(std::max(0, shop->Tips() - amount));
        Send::SendMsg(
            SendType::ShowFlyCoin,
            {SendValue(CurrencyType::Diamond), SendValue(at), SendValue(RewardWindowRules::kIcons),
             SendValue(static_cast<double>(amount)), SendValue(true)});
        WindowMgr::Instance().CloseWindow(kName);
    });
    // Locks the buttons at once if the request is now busy, instead of a frame later.
    OnUpdate(0.0f);
}

void TipJarWindow::OnUpdate(float) {
    const bool busy = m_request.Busy();
    if (m_ad) m_ad->interactable = !busy;
    if (m_close) m_close->interactable = !busy;
}

void TipJarWindow::OnPreClose() {
    m_request.Forget();
    if (m_ad) m_ad->interactable = true;
    if (m_close) m_close->interactable = true;
    // Cleared so that the next opening by name falls back to the current factory instead of this
    // shop.
    factoryInfo = nullptr;
    BaseWindow::OnPreClose();
}
