/*
 * Shows one area's state on the marker above it. The constructor looks up the marker's parts once,
 * SetData ties in the area, and Refresh switches the parts to match its RoomState. Tutorial and
 * language messages also call Refresh, so it may run before SetData or after ClearData, and then
 * returns early. RefreshWaitCutDown is the lighter call for a running countdown: it touches just
 * the bar and the time text.
 */
#include "world/feedback/BuildUI.h"

#include "core/ToolMgr.h"
#include "economy/BaseAreaInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldBar.h"
#include "engine/render/WorldLabel.h"
#include "engine/render/WorldMarker.h"
#include "engine/scene/GameObject.h"
#include "missions/TutorialMgr.h"
#include "refdata/RefLanguage.h"

namespace {

void Show(const eng::ObjectHandle& h, bool on) {
    if (eng::GameObject* o = h.Get()) o->SetActive(on);
}

bool Shown(const eng::ObjectHandle& h) {
    eng::GameObject* o = h.Get();
    return o && o->activeSelf();
}

}  // namespace

BuildUI::BuildUI(eng::GameObject* lockUIObj) {
    // With no object the handles stay empty and no message is subscribed, so Refresh and look()
    // stop at their first check.
    if (!lockUIObj) return;
    ItemGO = Trans = lockUIObj->handle();
    auto find = [lockUIObj](const char* path) {
        eng::GameObject* o = lockUIObj->Find(path);
        return o ? o->handle() : eng::ObjectHandle();
    };
    lockUI = find("BuildUI/Canvas/lock");
    imgBg = find("BuildUI/Canvas/bg");
    buildTr = find("BuildUI/Canvas/bg/btnBuild/build");
    imgFill = find("BuildUI/Canvas/bg/btnBuild/waitFill");
    txtWait = find("BuildUI/Canvas/bg/btnBuild/waitFill/waiting");
    txtTime = find("BuildUI/Canvas/bg/btnBuild/waitFill/timeTxt");
    // Faces the screen (the markers themselves are drawn towards the viewer).
    if (eng::Camera* cam = eng::Camera::main())
        if (eng::GameObject* bg = imgBg.Get()) bg->SetRotation(cam->gameObject()->rotation());
    m_msgs.Add<&BuildUI::OnTutorial>(SendType::BaseTutorialStateChange, this);
    m_msgs.Add<&BuildUI::OnTutorial>(SendType::TutorialChange, this);
    m_msgs.Add<&BuildUI::OnTutorial>(SendType::LangChange, this);  // the waiting words follow
}

void BuildUI::SetData(BaseAreaInfo* info, AreaType type) {
    areaData = info;
    areaType = type;
}

bool BuildUI::TutorialAllows() const {
    auto& t = TutorialMgr::Instance();
    // Outside the first-run tutorial nothing is held back. Inside it an area needs both a floor
    // type and the UnlockFloor step.
    if (!t.InBaseTutorial()) return true;
    return (areaType == AreaType::PhotoStudio || areaType == AreaType::OutdoorPhotoStudio) &&
           t.baseTutorialState == BaseTutorialState::UnlockFloor;
}

void BuildUI::Refresh() {
    eng::GameObject* item = ItemGO.Get();
    if (!item || !areaData) return;
    eng::GameObject* marker = item->Find("BuildUI");
    // The marker and the greyed look of a closed area go together.
    const bool open = areaData->State == RoomState::Unlock;
    item->SetActive(!open);
    // The tutorial can hold the marker back while the item itself stays on, so a closed area keeps
    // its closed look.
    if (marker) marker->SetActive(!open && TutorialAllows());
    // The padlock is switched on again at each refresh because the upgrade case below hides it;
    // without this it would stay hidden after the state moves on.
    Show(lockUI, true);
    const bool next = areaData->CanUnlockNew();
    // The build arrow and the wait bar are children of bg, so this switch covers them as well.
    Show(imgBg, next);
    auto setLockBob = [this](bool on) {
        if (eng::GameObject* l = lockUI.Get())
            if (auto* m = l->GetComponent<eng::WorldMarker>()) m->SetBob(on ? kLockBob : 0.0f);
    };
    auto setWait = [this](const char* key) {
        if (eng::GameObject* w = txtWait.Get())
            if (auto* l = w->GetComponent<eng::WorldLabel>())
                l->SetText(RefLanguage::GetValue(key));
    };
    switch (areaData->State) {
        case RoomState::Lock:
            Show(buildTr, true);
            Show(imgFill, false);
            // The padlock bobs just while the area can be built now; otherwise the bob is set to 0
            // and it stays still.
            setLockBob(next);
            break;
        case RoomState::Unlock:
            if (marker) marker->SetActive(false);
            break;
        case RoomState::WaitCutDownUnlock:
            setWait("Building...");
            Show(buildTr, false);
            Show(imgFill, true);
            setLockBob(false);
            break;
        case RoomState::WaitCutDownUpgrade:
            setWait("Upgrading...");
            Show(buildTr, false);
            Show(imgFill, true);
            Show(lockUI, false);
            break;
    }
    // Fills in the bar and the time at once, without waiting for the next countdown call; in
    // states without a countdown it returns by itself.
    RefreshWaitCutDown();
}

void BuildUI::RefreshWaitCutDown() {
    if (!areaData || !ItemGO) return;
    if (areaData->State != RoomState::WaitCutDownUnlock &&
        areaData->State != RoomState::WaitCutDownUpgrade)
        return;
    const float p = areaData->GetTimeProgress();
    if (eng::GameObject* t = txtTime.Get())
        if (auto* l = t->GetComponent<eng::WorldLabel>()) l->SetText(timeText());
    if (eng::GameObject* f = imgFill.Get())
        if (auto* b = f->GetComponent<eng::WorldBar>()) b->SetFill(p);
}

std::string BuildUI::timeText() const {
    if (!areaData) return ToolMgr::FormatHHMMSS(0);
    // Progress is the share already done: 0.25 of 60 seconds leaves 45. If float error makes that
    // 44.98, adding 0.5 and cutting the fraction still gives 45.
    const double left = (1.0 - static_cast<double>(areaData->GetTimeProgress())) *
                        static_cast<double>(areaData->TotalUnlockTime);
    // Rounded to the second, so a countdown does not show one second less than it has.
    return ToolMgr::FormatHHMMSS(static_cast<int64_t>(left + 0.5));
}

BuildUI::Look BuildUI::look() const {
    eng::GameObject* item = ItemGO.Get();
    if (!item || !item->activeSelf() || !areaData) return Look::Hidden;
    eng::GameObject* marker = item->Find("BuildUI");
    if (!marker || !marker->activeSelf()) return Look::Hidden;
    switch (areaData->State) {
        case RoomState::Lock:
            // The state is read live from the area, but the bg flag dates from the last Refresh,
            // so Locked and NextToBuild differ by what is on screen.
            return Shown(imgBg) ? Look::NextToBuild : Look::Locked;
        case RoomState::WaitCutDownUnlock:
            return Look::Building;
        case RoomState::WaitCutDownUpgrade:
            return Look::Upgrading;
        case RoomState::Unlock:
            break;
    }
    return Look::Hidden;
}
