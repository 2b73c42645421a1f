#include "ui/BackKey.h"

#include "engine/base/Log.h"
#include "missions/TutorialMgr.h"
#include "services/MsgTips.h"
#include "ui/BaseWindow.h"
#include "ui/WindowMgr.h"

bool BackKey::Closable(const std::string& w) {
    return w != "MainWindow" && w != "TopDataWindow" && w != "GuideWindow" &&
           w != "LoadingWindow" && w != "OVMsgTipWindow" && w != "IAPWaitWindow";
}

BackKey::Result BackKey::Press(double now) {
    WindowMgr& windows = WindowMgr::Instance();
    // The guide and the loading screen keep the player where they want.
    if (TutorialMgr::Instance().InBaseTutorial() || windows.IsOpen("LoadingWindow") ||
        windows.IsOpen("GuideWindow"))
        return Result::Ignored;
    for (auto it = windows.openList.rbegin(); it != windows.openList.rend(); ++it) {
        if (!Closable(*it)) continue;
        if (BaseWindow* w = windows.FindWindow(*it)) {
            eng::Log::Info("Escape closes {}", *it);
            w->CloseWindow();  // the window's own close: what its close button does
            return Result::Closed;
        }
    }
    if (now - m_askedAt <= kQuitSeconds) {
        eng::Log::Info("Escape twice at the main screen: quit");
        return Result::Quit;
    }
    m_askedAt = now;
    MsgTips::ShowTip(kQuitTip);
    return Result::AskedToQuit;
}
