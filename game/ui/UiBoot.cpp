/*
 * Registers the UI component types, then fills the callbacks in GameHooks and MsgTips. Their
 * callers thus reach the windows without including them. The lambdas capture nothing and look up
 * the window manager at the time of each call.
 */
#include "ui/UiBoot.h"

#include "core/GameHooks.h"
#include "services/MsgTips.h"
#include "ui/OVMsgTipWindow.h"
#include "ui/UiRegistration.h"
#include "ui/WindowMgr.h"

void RegisterUiBoot() {
    RegisterUiComponents();
    auto& hooks = GameHooks::Instance();
    hooks.openWindow = [](const std::string& name) { WindowMgr::Instance().OpenWindow(name); };
    hooks.closeGroupWindow = [](int group) { WindowMgr::Instance().CloseGroupWindow(group); };
    auto& tips = MsgTips::Instance();
    tips.showTip = [](const std::string& key, const Payload& objs) {
        OVMsgTipWindow::ShowTip(key, objs);
    };
    tips.showNoCashTip = [] { OVMsgTipWindow::ShowNoCashTip(); };
    tips.showNoDiamondTip = [] { OVMsgTipWindow::ShowNoDiamondTip(); };
}
