/*
 * Shows an area's lock state on the objects under its LockUI. The constructor finds the children
 * once, SetData binds the area, and Refresh picks what is visible for the current state.
 * RefreshWaitCutDown updates just the time text and the bar, so it can be called repeatedly during
 * a countdown. Missing children are skipped.
 */
#include "world/rooms/RoomMarker.h"

#include <cmath>
#include <cstdio>

#include "economy/BaseAreaInfo.h"
#include "engine/render/WorldBar.h"
#include "engine/render/WorldLabel.h"
#include "engine/scene/GameObject.h"
#include "refdata/RefLanguage.h"

namespace {
void Show(const eng::ObjectHandle& r, bool on) {
    if (eng::GameObject* o = r.Get()) o->SetActive(on);
}
}  // namespace

const std::vector<std::string>& RoomMarker::ChildPaths() {
    // The constructor reads these by position, 0 to 6, so a path inserted in the middle shifts the
    // handles after it. Paths are relative to LockUI.
    static const std::vector<std::string> paths = {
        "BuildUI",
        "BuildUI/Canvas/lock",
        "BuildUI/Canvas/bg",
        "BuildUI/Canvas/bg/btnBuild/build",
        "BuildUI/Canvas/bg/btnBuild/waitFill",
        "BuildUI/Canvas/bg/btnBuild/waitFill/waiting",
        "BuildUI/Canvas/bg/btnBuild/waitFill/timeTxt",
    };
    return paths;
}

RoomMarker::RoomMarker(eng::GameObject* lockUI) : m_item(lockUI) {
    if (!lockUI) return;
    const auto& p = ChildPaths();
    m_marker = HandleOf(lockUI->Find(p[0]));
    m_lock = HandleOf(lockUI->Find(p[1]));
    m_bg = HandleOf(lockUI->Find(p[2]));
    m_build = HandleOf(lockUI->Find(p[3]));
    m_fill = HandleOf(lockUI->Find(p[4]));
    m_wait = HandleOf(lockUI->Find(p[5]));
    m_time = HandleOf(lockUI->Find(p[6]));
}

void RoomMarker::SetData(BaseAreaInfo* info, AreaType type) {
    areaData = info;
    areaType = type;
}

void RoomMarker::Refresh() {
    eng::GameObject* item = m_item.Get();
    if (!item || !areaData) return;
    // The locked look (greyed slab, padlock) lives on LockUI itself; open areas hide it.
    item->SetActive(areaData->State != RoomState::Unlock);
    // Marker and padlock are switched on before the switch, since the cases only turn them off.
    // Otherwise a padlock hidden during an upgrade would stay hidden when the area is next locked.
    Show(m_marker, true);
    Show(m_lock, true);
    const bool next = areaData->CanUnlockNew();
    Show(m_bg, next);
    auto setWait = [&](const char* key) {
        if (eng::GameObject* w = m_wait.Get())
            if (auto* l = w->GetComponent<eng::WorldLabel>())
                l->SetText(RefLanguage::GetValue(key));
    };
    switch (areaData->State) {
        case RoomState::Lock:
            Show(m_build, true);
            Show(m_fill, false);
            break;
        case RoomState::Unlock:
            Show(m_marker, false);
            break;
        case RoomState::WaitCutDownUnlock:
            setWait("Building...");
            Show(m_build, false);
            Show(m_fill, true);
            break;
        case RoomState::WaitCutDownUpgrade:
            setWait("Upgrading...");
            Show(m_build, false);
            Show(m_fill, true);
            Show(m_lock, false);
            break;
    }
    RefreshWaitCutDown();
}

void RoomMarker::RefreshWaitCutDown() {
    if (!areaData || !m_item) return;
    if (areaData->State != RoomState::WaitCutDownUnlock &&
        areaData->State != RoomState::WaitCutDownUpgrade)
        return;
    const float p = areaData->GetTimeProgress();
    // Progress 0.25 of 200 s leaves 150 s, shown as 00:02:30.
    const double left = (1.0 - static_cast<double>(p)) * areaData->TotalUnlockTime;
    if (eng::GameObject* t = m_time.Get())
        if (auto* l = t->GetComponent<eng::WorldLabel>()) l->SetText(TimeText(left));
    if (eng::GameObject* f = m_fill.Get())
        if (auto* b = f->GetComponent<eng::WorldBar>()) b->SetFill(p);
}

std::string RoomMarker::TimeText(double seconds) {
    // Zero and negative spans read 00:00:00; fractions are dropped, so 59.9 shows 59 seconds.
    const long long s = seconds > 0 ? static_cast<long long>(std::floor(seconds)) : 0;
    char buf[16];
    // Whole days fall away: 90061 s is 25 h 1 min 1 s and reads 01:01:01.
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", (s / 3600) % 24, (s / 60) % 60, s % 60);
    return buf;
}
