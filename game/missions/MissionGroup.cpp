/*
 * Sorts a shop's missions into groups and exposes one group at a time. InitCurMission builds the
 * live missions, SelectCurrent picks those of the stored group id, and AllComplete steps to the
 * next group. The current list holds plain pointers into the group map, which owns the missions.
 */
#include "missions/MissionGroup.h"

#include "core/LocalSave.h"
#include "core/Send.h"
#include "engine/base/Log.h"
#include "missions/MissionMgr.h"
#include "refdata/RefMission.h"

MissionGroup::MissionGroup(int id) : factoryID(id) {
    // Starts at 1 because this is the id of the group in play, not the number finished.
    m_completeGroupCount = LocalSave::GetInt(COMPLETE_GROUP_KEY + std::to_string(id), 1);
}

void MissionGroup::SetCompleteGroupCount(int v) {
    m_completeGroupCount = v;
    LocalSave::SetInt(COMPLETE_GROUP_KEY + std::to_string(factoryID), v);
}

// Call it once, after missionDataList is filled; a second call would append every mission again.
void MissionGroup::InitCurMission() {
    for (auto& data : missionDataList) {
        auto& list = groupMissionList[data->GroupID];
        list.push_back(std::make_unique<MissionInfo>(data.get(), this));
    }
    SelectCurrent();
}

void MissionGroup::SelectCurrent() {
    // Cleared before the lookup, so a missing group leaves the list empty.
    curMissionList.clear();
    auto it = groupMissionList.find(m_completeGroupCount);
    if (it == groupMissionList.end()) {
        // Past the last group (or a broken stored id): nothing left to show.
        eng::Log::Info("Shop {} has no mission group {}", factoryID, m_completeGroupCount);
        return;
    }
    for (auto& info : it->second)
        curMissionList.push_back(info.get());
}

bool MissionGroup::IsCurMissionAllComplete() const {
    for (auto* m : curMissionList)
        if (!m->IsComplete()) return false;
    return true;
}

int MissionGroup::GetCompleteCount(bool hasComplete) const {
    int n = 0;
    for (auto* m : curMissionList) {
        // Collected ones when asked for, else the ones ready to collect.
        const bool collected = m->IsComplete();
        // With one mission collected, one ready and one in progress, true gives 2 and false gives
        // 1.
        if ((hasComplete && collected) || (!collected && m->CanComplete())) ++n;
    }
    return n;
}

void MissionGroup::AllComplete() {
    // An empty list counts as all collected, but there is no group to move past.
    if (curMissionList.empty() || !IsCurMissionAllComplete()) return;
    SetCompleteGroupCount(m_completeGroupCount + 1);
    // Needs the new group id set above, and must run before the refresh so that the new missions
    // are the ones refreshed.
    SelectCurrent();
    for (auto* m : curMissionList)
        m->RefreshData(true);
    MissionMgr::Instance().RefreshMissionTip();
    Send::SendMsg(SendType::MissionChange);
}

double MissionGroup::GetCurMissionAllCompleteReward() const {
    // The group reward is read from the first mission, so the rows of a group are expected to
    // agree on it.
    return curMissionList.empty() ? 0.0 : curMissionList.front()->missionData->GroupReward;
}

void MissionGroup::MissionValueAdd(::MissionType type, double value) {
    for (auto* m : curMissionList)
        if (m->MissionType == type) m->AddValue(value);
}
