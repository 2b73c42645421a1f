/*
 * Arranges the panel of built areas above the panel of unbuilt ones in one scroll area. OnPreOpen
 * fills both panels, and messages then either tick the times or rebuild the lists. Layout follows
 * each rebuild, since the lower panel's place depends on the upper one's height. Closing makes the
 * panels forget their models, so each opening has to fill them anew.
 */
#include "ui/ResearchWindow.h"

#include "core/Send.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/ResearchDetailWindow.h"

// A null group opens the list alone; otherwise the detail window is given the group and the
// research, which may be null.
void ResearchWindow::OpenWindow(ResearchAreaGroup* areaGroup, ResearchInfo* info) {
    WindowMgr::Instance().OpenWindow<ResearchWindow>();
    if (areaGroup) ResearchDetailWindow::SetData(areaGroup, info);
}

void ResearchWindow::InitCtrl() {
    BindText("Root/Title/txtTitle");
    BindButton("Root/btnClose", [this] { CloseWindow(); });
    m_scroll = Bind<eng::ui::ScrollRect>("Root/Scroll", "ScrollRect");
    m_content = FindChild("Root/Scroll/Viewport/Content");
    m_unlock = FindChild("Root/Scroll/Viewport/Content/Unlock");
    m_lock = FindChild("Root/Scroll/Viewport/Content/Lock");
    BindText("Root/Scroll/Viewport/Content/Unlock/txtHeader");
    BindText("Root/Scroll/Viewport/Content/Lock/txtHeader");
    // Cards reach this through their panel when their height may have changed.
    const auto relayout = [this] { Layout(); };
    unlockPanel.Bind(m_unlock, FindChild("Root/Scroll/Viewport/Content/Unlock/List"), relayout);
    lockPanel.Bind(m_lock, FindChild("Root/Scroll/Viewport/Content/Lock/List"), relayout);
}

void ResearchWindow::OnPreOpen() {
    unlockPanel.RefreshList();
    lockPanel.RefreshList();
    Layout();
    if (m_scroll) m_scroll->SetVerticalNormalizedPosition(1.0f);
}

void ResearchWindow::Layout() {
    // With the upper panel 710 high and the lower one 345, the lower is placed at -710 and the
    // content becomes 1055 plus kContentPadding. An empty upper panel returns 0, so the lower one
    // starts at the top.
    const float unlock = unlockPanel.Layout();
    const float lock = lockPanel.Layout();
    if (m_lock)
        if (auto* rt = m_lock->GetComponent<eng::ui::RectTransform>())
            rt->SetAnchoredPosition({0.0f, -unlock});
    if (m_content)
        if (auto* rt = m_content->GetComponent<eng::ui::RectTransform>())
            rt->sizeDelta.y = unlock + lock + kContentPadding;
}

void ResearchWindow::OnOpen() {
    Send::SendMsg(SendType::ChengeMainCameraState, {SendValue(false)});
}

void ResearchWindow::OnPreClose() {
    // Pairs with the false sent in OnOpen.
    Send::SendMsg(SendType::ChengeMainCameraState, {SendValue(true)});
    unlockPanel.Forget();
    lockPanel.Forget();
    BaseWindow::OnPreClose();
}

void ResearchWindow::InitMsg() {
    Listen<&ResearchWindow::OnResearchTime>(SendType::CheckResearchimeChange, this);
    Listen<&ResearchWindow::OnResearchChange>(SendType::ResearchUnlock, this);
    // A research started in the detail window shows on its card at once.
    Listen<&ResearchWindow::OnResearchChange>(SendType::ResearchStart, this);
    Listen<&ResearchWindow::OnBuildTime>(SendType::CheckUnlockTimeChange, this);
    Listen<&ResearchWindow::OnRoomUnlock>(SendType::RoomUnlock, this);
    // The running research's name is made translated: make it again.
    Listen<&ResearchWindow::OnRoomUnlock>(SendType::LangChange, this);
}

void ResearchWindow::OnResearchTime(const Payload&) {
    unlockPanel.OnResearchTime();
}

void ResearchWindow::OnResearchChange(const Payload&) {
    unlockPanel.RefreshList();
    Layout();
}

void ResearchWindow::OnBuildTime(const Payload&) {
    lockPanel.OnBuildTime();
}

void ResearchWindow::OnRoomUnlock(const Payload&) {
    // Both lists are rebuilt because an area that has been unlocked may leave the lower panel for
    // the upper one.
    unlockPanel.RefreshList();
    lockPanel.RefreshList();
    Layout();
}
