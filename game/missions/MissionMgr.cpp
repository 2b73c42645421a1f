/*
 * Keeps the mission groups of each visited shop and routes progress reports to them. A
 * MissionValueAdd message is checked, written to the save, and then passed to the shop's group,
 * whose missions reread the saved number. Changing shop builds that shop's group on the first
 * visit and reuses it afterwards. The tip counts cover the current shop only.
 */
#include "missions/MissionMgr.h"

#include <cmath>

#include "core/LocalSave.h"
#include "core/Send.h"
#include "core/Util.h"
#include "economy/FactoryMgr.h"
#include "engine/base/Log.h"
#include "refdata/RefMission.h"

namespace {
// For these types a report is an amount to add; for the others it is the level reached.
bool IsCountType(MissionType t) {
    return t == MissionType::FloorCustomer || t == MissionType::MakeupCustomer ||
           t == MissionType::DiningCustomer;
}
std::string NumberText(double v) {
    return fmt::format("{}", v);
}
}  // namespace

void MissionMgr::Init() {
    curFactoryID = LocalSave::GetInt(CURRENT_FACTORY_ID_KEY, 1);
    // Needs curFactoryID, so the saved shop id is read first; 1 is used when none is stored.
    InitCurWorldList();
    InitMsg();
}

void MissionMgr::InitMsg() {
    m_msgs.Add<&MissionMgr::OnMissionValueAdd>(SendType::MissionValueAdd, this);
    m_msgs.Add<&MissionMgr::OnFactoryRefresh>(SendType::FactoryRefresh, this);
}

void MissionMgr::ClearMsg() {
    m_msgs.Clear();
}

void MissionMgr::OnFactoryRefresh(const Payload&) {
    curFactoryID = FactoryMgr::Instance().CurFactoryID();
    InitCurWorldList();
}

void MissionMgr::InitCurWorldList() {
    // A group is built once per shop, so returning to a shop keeps its live missions.
    if (!groupDic.contains(curFactoryID)) {
        auto group = std::make_unique<MissionGroup>(curFactoryID);
        for (auto& [key, row] : RefMission::cacheMap()) {
            group->missionDataList.push_back(std::make_unique<MissionData>(*row, curFactoryID));
            // emplace keeps the first method seen for a type; later rows with the same type do not
            // change it.
            methodTypeDic.emplace(row->MissionType, row->MissionMethod);
        }
        // Taken before the move, which leaves group null.
        MissionGroup* g = group.get();
        groupDic.emplace(curFactoryID, std::move(group));
        g->InitCurMission();
    }
    RefreshMissionTip();
}

std::vector<MissionInfo*>& MissionMgr::GetInfoList() {
    MissionGroup* g = GetMissionGroup();
    if (!g) {
        // Callers get a list they can change, so leftovers are cleared before it is handed out
        // again.
        m_empty.clear();
        return m_empty;
    }
    return g->curMissionList;
}

MissionGroup* MissionMgr::GetMissionGroup() {
    return GetMissionGroup(curFactoryID);
}

MissionGroup* MissionMgr::GetMissionGroup(int factoryID) {
    auto it = groupDic.find(factoryID);
    return it == groupDic.end() ? nullptr : it->second.get();
}

double MissionMgr::ReadProgress(const std::string& key) {
    double v = 0.0;
    if (!Util::ParseDouble(LocalSave::GetString(key, "0"), v)) return 0.0;
    // A NaN would make every later "stored < value" test false, and a level type could then never
    // rise.
    if (!std::isfinite(v)) {
        eng::Log::Warning("Mission progress {} is {}: counts as 0", key, v);
        return 0.0;
    }
    return v;
}

void MissionMgr::OnMissionValueAdd(const Payload& p) {
    // Checked before the values are read by position below.
    if (p.size() < 4) {
        eng::Log::Error("MissionValueAdd needs [type, value, target, shop], got {} values",
                        p.size());
        return;
    }
    MissionValueAdd(p[0].AsEnum<::MissionType>(), p[1].AsDouble(), p[2].AsInt(), p[3].AsInt());
}

void MissionMgr::MissionValueAdd(::MissionType type, double value, int targetID, int factoryID) {
    if (!std::isfinite(value)) {
        eng::Log::Error("MissionValueAdd {} with {}: ignored", EnumName(type), value);
        return;
    }
    // Shop 0 in a report means the current shop.
    if (factoryID == 0) factoryID = curFactoryID;
    auto method = methodTypeDic.find(type);
    // A type found in no mission row is not recorded.
    if (method != methodTypeDic.end() && method->second == MissionMethod::Global) {
        const std::string key = MissionData::ProgressKey(type, targetID, factoryID);
        const double stored = ReadProgress(key);
        // With 3 stored, a report of 1 gives 4 for a count type but changes nothing for a level
        // type.
        if (IsCountType(type)) {
            LocalSave::SetString(key, NumberText(stored + value));
        } else if (stored < value) {
            // Level types only rise; halves go to the even side.
            LocalSave::SetString(key, NumberText(std::nearbyint(value)));
        }
    }
    // Must follow the write, because the missions ignore the value and reread the save. A shop
    // without a group still has its progress recorded.
    if (MissionGroup* g = GetMissionGroup(factoryID)) g->MissionValueAdd(type, value);
    Send::SendMsg(SendType::MissionValueChange);
    RefreshMissionTip();
}

void MissionMgr::RefreshMissionTip() {
    MissionGroup* g = GetMissionGroup();
    const int complete = g ? g->GetCompleteCount(true) : 0;
    const int canComplete = g ? g->GetCompleteCount(false) : 0;
    // Unchanged counts send nothing, so this can be called after any change.
    if (complete == m_completeCount && canComplete == m_canCompleteCount) return;
    m_completeCount = complete;
    m_canCompleteCount = canComplete;
    Send::SendMsg(SendType::MissionTip);
}
