#include "ui/VaultUpgradeWindow.h"

#include "core/Send.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/ButtonState.h"
#include "ui/LangProxy.h"
#include "ui/WidgetOps.h"
#include "ui/WindowMgr.h"

namespace {
using widget::SetRaw;
using widget::Show;
using widget::ShowButton;
}  // namespace

// Does nothing without an instance or with a null vault. Painting comes before opening, so the
// window does not appear with the previous vault's values.
void VaultUpgradeWindow::SetData(VaultRoomInfo* info) {
    VaultUpgradeWindow* w = Instance();
    if (!w || !w->rules.SetData(info)) return;
    w->RefreshState();
    w->RefreshTime();
    WindowMgr::Instance().OpenWindow<VaultUpgradeWindow>();
}

void VaultUpgradeWindow::InitCtrl() {
    m_title = BindText("Root/Title/txtTitle");
    BindButton("Root/btnClose", [this] { CloseWindow(); });
    m_curRank = Bind<eng::ui::Text>("Root/Rank/txtCur", "Text");
    m_arrow = FindChild("Root/Rank/arrow");
    m_nextRank = Bind<eng::ui::Text>("Root/Rank/txtNext", "Text");
    m_curCapacity = Bind<eng::ui::Text>("Root/Capacity/txtCur", "Text");
    m_nextPanel = FindChild("Root/Capacity/Next");
    m_nextCapacity = Bind<eng::ui::Text>("Root/Capacity/Next/txtNext", "Text");
    m_max = FindChild("Root/max");
    m_state = BindText("Root/txtState");
    m_upgrade = BindButton("Root/btnUpgrade", [this] { OnUpgrade(); });
    m_cost = Bind<eng::ui::Text>("Root/btnUpgrade/txtCost", "Text");
    BindPanel(
        {"Root/Countdown", "Root/btnSkip", "Root/Tip", "Root/Tip/txtTip"}, [this] { OnSkip(); },
        [this] { OnResearch(); });
}

void VaultUpgradeWindow::InitMsg() {
    Listen<&VaultUpgradeWindow::OnRoomUpgrade>(SendType::RoomUpgrade, this);
    Listen<&VaultUpgradeWindow::OnCheckUnlockTimeChange>(SendType::CheckUnlockTimeChange, this);
}

void VaultUpgradeWindow::RefreshState() {
    const auto v = rules.State();
    if (rules.vaultInfo && rules.vaultInfo->RefRoom)
        Util::SetText(m_title, rules.vaultInfo->RefRoom->Title);
    SetRaw(m_curRank, v.curRank);
    SetRaw(m_nextRank, v.nextRank);
    SetRaw(m_curCapacity, v.curCapacity);
    Show(m_arrow, v.arrow);
    if (m_nextRank) Show(m_nextRank->gameObject(), v.arrow);
    Show(m_nextPanel, v.nextCapacityPanel);
    ShowResearch(v.tipPanel, v.researchGo, v.tip);
    if (m_state) Show(m_state->gameObject(), v.stateText);
    ShowButton(m_upgrade, v.upgradeButton);
    ShowAffordable(v.affordable);
    Show(m_max, v.maxed);
    ShowCountdown(v.countdown);
    Util::SetText(m_state, v.state.key);
    SetRaw(m_cost, v.cost);
    SetRaw(m_nextCapacity, v.nextCapacity);
}

void VaultUpgradeWindow::RefreshTime() {
    SetCountdown(rules.Countdown());
}

void VaultUpgradeWindow::OnUpgrade() {
    if (!Pressed(rules.Upgrade())) return;
    RefreshState();
    RefreshTime();
}

void VaultUpgradeWindow::OnSkip() {
    Pressed(rules.Skip());
}

void VaultUpgradeWindow::OnResearch() {
    if (!rules.vaultInfo) return;
    OpenResearch(AreaRules::ResearchGroupOf(*rules.vaultInfo), rules.RankResearch());
}

void VaultUpgradeWindow::OnRoomUpgrade(const Payload&) {
    RefreshState();
    RefreshTime();
}

void VaultUpgradeWindow::OnCheckUnlockTimeChange(const Payload&) {
    RefreshTime();
}

void VaultUpgradeWindow::OnUpdate(float /*unscaledDt*/) {
    // Cash comes in while the window is open: the button brightens when it can be pressed.
    if (m_upgrade && m_upgrade->gameObject()->activeSelf()) ShowAffordable(rules.Affordable());
}

void VaultUpgradeWindow::ShowAffordable(bool affordable) {
    if (!m_upgrade || m_shownAffordable == static_cast<int>(affordable)) return;
    m_shownAffordable = affordable ? 1 : 0;
    ButtonState::Show(m_upgrade->gameObject(), affordable);
}
