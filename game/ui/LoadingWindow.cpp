/*
 * Polls the loading gate before opening and on each update, and writes one progress value to both
 * the bar and the label, so the two agree; a missing element is skipped.
 */
#include "ui/LoadingWindow.h"

#include "core/LoadingGate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/LoadingWindowRules.h"

void LoadingWindow::InitCtrl() {
    m_fill = BindImage("Root/Bar/fill");
    m_progress = Bind<eng::ui::Text>("Root/Bar/txtProgress", "Text");
    BindText("Root/txtTip");
}

void LoadingWindow::OnPreOpen() {
    Refresh();
}

void LoadingWindow::OnUpdate(float /*unscaledDt*/) {
    Refresh();
}

void LoadingWindow::Refresh() {
    const float p = LoadingWindowRules::Progress(LoadingGate::Instance());
    if (m_fill) m_fill->SetFillAmount(p);
    if (m_progress) m_progress->SetText(LoadingWindowRules::PercentText(p));
}
