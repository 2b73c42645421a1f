/*
 * Stores the player's answer before closing, and on opening asks the rules whether the prompt may
 * show; a refusal is only noted there and acted on in the next OnUpdate.
 */
#include "ui/RateWindow.h"

#include "engine/base/Log.h"
#include "services/MsgTips.h"
#include "ui/RateWindowRules.h"

void RateWindow::InitCtrl() {
    BindButton("Root/btnRate", [this] {
        RateWindowRules::Store(RateChoice::Rated);
        MsgTips::ShowTip(RateWindowRules::kThanksTip);
        CloseWindow();
    });
    BindButton("Root/btnLater", [this] {
        RateWindowRules::Store(RateChoice::Later);
        CloseWindow();
    });
    BindButton("Root/btnNever", [this] {
        RateWindowRules::Store(RateChoice::Never);
        CloseWindow();
    });
}

void RateWindow::OnPreOpen() {
    // Also true after a given rating, not just after "never".
    m_declined = !RateWindowRules::ShouldAsk();
    if (m_declined) eng::Log::Info("RateWindow: the player asked not to be asked again");
}

void RateWindow::OnUpdate(float) {
    if (m_declined) {
        // Cleared first, so the close is requested once.
        m_declined = false;
        CloseWindow();
    }
}
