/*
 * Keeps the main window's button bar in step with missions, double income and the tutorial. The
 * constructor finds the children and wires the buttons once; OnOpen then reads the current state
 * and subscribes, and messages refresh the badge and the timer until OnClose ends the
 * subscriptions. A child that was not found stays null, and the methods here go on without it.
 */
#include "ui/BottomPanelProxy.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "missions/MissionMgr.h"
#include "missions/TutorialMgr.h"
#include "rewards/DoubleRVMgr.h"
#include "ui/HudRules.h"
#include "ui/WidgetOps.h"
#include "ui/WindowMgr.h"

namespace {
using widget::Show;
// A null root gives null without a log line, so a missing bar is not reported again for each of
// its children.
eng::GameObject* Child(eng::GameObject* root, const char* path) {
    eng::GameObject* go = root ? root->Find(path) : nullptr;
    if (root && !go) eng::Log::Error("window MainWindow: no child Root/Bottom/{}", path);
    return go;
}
// A bar button opens its window through the manager (which logs a template still missing).
void Wire(eng::GameObject* go, const char* window) {
    if (!go) return;
    auto* b = go->GetComponent<eng::ui::Button>();
    if (!b) {
        eng::Log::Error("window MainWindow: child {} has no Button", go->name());
        return;
    }
    // The listener owns a copy of the name, so it does not depend on how long the caller's pointer
    // lives.
    const std::string name = window;
    b->AddListener([name] { WindowMgr::Instance().OpenWindow(name); });
}
eng::ui::Text* TextAt(eng::GameObject* go) {
    return go ? go->GetComponent<eng::ui::Text>() : nullptr;
}
}  // namespace

BottomPanelProxy::BottomPanelProxy(eng::GameObject* root) : m_root(root) {
    btnSpin = Child(root, "btnSpin");
    btnStore = Child(root, "btnStore");
    btnMap = Child(root, "btnMap");
    btnAds = Child(root, "Ads/btnAds");
    adsTime = Child(root, "Ads/adstime");
    txtTime = TextAt(Child(root, "Ads/adstime/txtTime"));
    btnMission = Child(root, "btnMission");
    missionTip = Child(root, "btnMission/tip");
    missionTipText = TextAt(Child(root, "btnMission/tip/Text"));
    btnStudy = Child(root, "btnStudy");
    // Only parts that were found are stored, so ShowBtn can walk the list without null entries.
    for (const char* part : {"barShadow", "barOutline", "bar"})
        if (eng::GameObject* go = Child(root, part)) barParts.push_back(go);
    // Wired once; the buttons only work while the bar shows, which is while the window is open.
    Wire(btnSpin, "SpinWindow");
    Wire(btnStore, "ShopWindow");
    Wire(btnMap, "WorldWindow");
    Wire(btnMission, "MissionWindow");
    Wire(btnStudy, "ResearchWindow");
    Wire(btnAds, "DoubleRVWindow");
}

void BottomPanelProxy::OnOpen() {
    // Messages sent while the bar was closed were not heard, so the current values are read here
    // before listening starts.
    RefreshMissionTip();
    RefreshDoubleTime(DoubleRVMgr::Instance().GetTimeProgress());
    m_msgs.Add<&BottomPanelProxy::OnMissionTip>(SendType::MissionTip, this);
    m_msgs.Add<&BottomPanelProxy::OnRefreshDoubleRVTime>(SendType::RefreshDoubleRVTime, this);
}

void BottomPanelProxy::OnClose() {
    m_msgs.Clear();
}

void BottomPanelProxy::ShowBtn(bool isShow) {
    for (eng::GameObject* go : {btnSpin, btnStore, btnMap, btnStudy})
        Show(go, isShow);
    // Hides the shared parent, which takes the timer next to the button along with it.
    if (btnAds) Show(btnAds->parent(), isShow);
    // The mission button follows its own rule and can differ from isShow. If it is shown while
    // isShow is false, the bar panel stays behind that single button.
    const bool mission =
        HudRules::MissionButtonShown(isShow, TutorialMgr::Instance().baseTutorialState);
    Show(btnMission, mission);
    // An empty bar is no bar: while the tutorial hides every button its panel goes too.
    for (eng::GameObject* go : barParts)
        Show(go, isShow || mission);
}

// The number is written only above zero: going from 3 to 0 leaves "3" in the text, and the badge
// rule alone decides whether it is seen.
void BottomPanelProxy::RefreshMissionTip() {
    const int n = MissionMgr::Instance().CanCompleteCount();
    Show(missionTip, HudRules::MissionBadgeShown(n));
    if (missionTipText && n > 0) missionTipText->SetText(std::to_string(n));
}

void BottomPanelProxy::RefreshDoubleTime(float progress) {
    // The text is set before the timer is shown, so it does not appear with an old time.
    if (txtTime) txtTime->SetText(HudRules::DoubleIncomeTime(progress));
    Show(adsTime, HudRules::DoubleIncomeShown(progress));
}

// Adds two local positions, which gives the right point only while the bar root is neither scaled
// nor rotated. A root at (0, -800, 0) and a button at (200, 10, 0) give (200, -790, 0). A missing
// root or button gives zero.
glm::vec3 BottomPanelProxy::GetMissionBtnPos() const {
    if (!btnMission || !m_root) return glm::vec3(0.0f);
    return m_root->localPosition() + btnMission->localPosition();
}

void BottomPanelProxy::OnMissionTip(const Payload&) {
    RefreshMissionTip();
}

void BottomPanelProxy::OnRefreshDoubleRVTime(const Payload& p) {
    // A message without a value counts as progress 0.
    RefreshDoubleTime(p.empty() ? 0.0f : p[0].AsFloat());
}
