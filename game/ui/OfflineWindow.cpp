#include "ui/OfflineWindow.h"

#include "core/ToolMgr.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "rewards/OfflineOffer.h"

void OfflineWindow::OpenWindow(int64_t _offlineTime) {
    // The offer opens this window through the window seam when it has something to pay.
    OfflineOffer::Instance().Open(_offlineTime);
}

void OfflineWindow::InitCtrl() {
    m_amount = Bind<eng::ui::Text>("Root/txtAmount", "Text");
    m_close = BindButton("Root/btnClose", [this] { OnCollect(); });
    m_ad = BindButton("Root/btnAd", [this] { OnAd(); });
    m_diamond = BindButton("Root/btnDiamond", [this] { OnDiamond(); });
    m_cost = Bind<eng::ui::Text>("Root/btnDiamond/face/txtCost", "Text");
}

void OfflineWindow::OnPreOpen() {
    const auto& offer = OfflineOffer::Instance();
    if (m_amount) m_amount->SetText(ToolMgr::ACNum(offer.reward, false, 3));
    if (m_cost) m_cost->SetText(std::to_string(OfflineOffer::diamondCost));
    SetButtons(true);
}

void OfflineWindow::OnPreClose() {
    m_request.Forget();
    SetButtons(true);
    BaseWindow::OnPreClose();
}

void OfflineWindow::SetButtons(bool on) {
    for (eng::ui::Button* b : {m_close, m_ad, m_diamond})
        if (b) b->interactable = on;
}

void OfflineWindow::OnUpdate(float) {
    const bool busy = m_request.Busy();
    SetButtons(!busy);
    // Paid (the ad's success) or opened by name with nothing to pay.
    if (!busy && !OfflineOffer::Instance().IsOpen()) CloseWindow();
}

void OfflineWindow::OnCollect() {
    if (m_request.Busy()) return;
    OfflineOffer::Instance().Collect(gameObject()->position());
    CloseWindow();
}

void OfflineWindow::OnAd() {
    if (m_request.Busy()) return;
    // The offer pays twice what it holds once the ad completes; until then every choice waits.
    OfflineOffer::Instance().CollectWithAd(gameObject()->position());
    SetButtons(!m_request.Watch());
}

void OfflineWindow::OnDiamond() {
    if (m_request.Busy()) return;
    if (OfflineOffer::Instance().CollectWithDiamonds(gameObject()->position())) CloseWindow();
}
