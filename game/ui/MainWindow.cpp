/*
 * Builds the main screen's panel proxies in InitCtrl and passes open, close and update calls on to
 * them. The button bar is governed by one latch, isShowBtn, which CheckButtons tests before
 * opening and again on tutorial messages.
 */
#include "ui/MainWindow.h"

#include "missions/TutorialMgr.h"
#include "ui/HudRules.h"
#include "ui/SettingWindow.h"

void MainWindow::InitCtrl() {
    topPanelProxy = std::make_unique<TopPanelProxy>(FindChild("Root/Top"));
    bottomPanelProxy = std::make_unique<BottomPanelProxy>(FindChild("Root/Bottom"));
    BindButton("Root/btnSetting", [] { WindowMgr::Instance().OpenWindow<SettingWindow>(); });
    if (eng::GameObject* fly = FindChild("Root/FlyReward"))
        flyRewardProxy = std::make_unique<FlyRewardProxy>(fly);
}

void MainWindow::CheckButtons() {
    if (isShowBtn) return;  // once shown, never hidden again
    isShowBtn = HudRules::ButtonsShown(TutorialMgr::Instance().InBaseTutorial());
    if (bottomPanelProxy) bottomPanelProxy->ShowBtn(isShowBtn);
}

void MainWindow::OnPreOpen() {
    CheckButtons();
}

void MainWindow::InitMsg() {
    // Outside the base tutorial nothing is listened for: the check in OnPreOpen alone then decides
    // the buttons.
    if (!TutorialMgr::Instance().InBaseTutorial()) return;
    Listen<&MainWindow::OnTutorial>(SendType::TutorialChange, this);
    Listen<&MainWindow::OnTutorial>(SendType::BaseTutorialStateChange, this);
}

void MainWindow::OnTutorial(const Payload&) {
    CheckButtons();
    // The mission button follows the tutorial's steps while the others still hide.
    if (!isShowBtn && bottomPanelProxy) bottomPanelProxy->ShowBtn(false);
}

void MainWindow::OnOpen() {
    if (topPanelProxy) topPanelProxy->OnOpen();
    if (bottomPanelProxy) bottomPanelProxy->OnOpen();
    if (flyRewardProxy) flyRewardProxy->OnOpen();
}

void MainWindow::OnPreClose() {
    if (topPanelProxy) topPanelProxy->OnClose();
    if (bottomPanelProxy) bottomPanelProxy->OnClose();
    if (flyRewardProxy) flyRewardProxy->OnClose();
    // The proxies close first, the base's own closing work runs last.
    BaseWindow::OnPreClose();
}

// The bottom panel gets no per-frame step from here.
void MainWindow::OnUpdate(float dt) {
    if (topPanelProxy) topPanelProxy->Update(dt);
    if (flyRewardProxy) flyRewardProxy->Update(dt);
}
