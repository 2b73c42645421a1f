#pragma once
// Missions of every visited shop: records progress reported on the bus, keeps each shop's
// current group and the counters the HUD shows.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/SendValue.h"
#include "core/Singleton.h"
#include "core/SubscriptionSet.h"
#include "missions/MissionGroup.h"
#include "refdata/MissionMethod.h"
#include "refdata/MissionType.h"

class MissionMgr : public Singleton<MissionMgr> {
  public:
    inline static const std::string CURRENT_FACTORY_ID_KEY = "CURRENT_FACTORY_ID_KEY";

    void Init();
    void Clear() { ClearMsg(); }
    void InitMsg();
    void ClearMsg();

    // The current shop's current group (the live list), empty when there is none.
    std::vector<MissionInfo*>& GetInfoList();
    MissionGroup* GetMissionGroup();
    MissionGroup* GetMissionGroup(int factoryID);
    void RefreshMissionTip();
    void InitCurWorldList();
    // Records one report: [type, value, target id, shop id (0: current)].
    void MissionValueAdd(::MissionType type, double value, int targetID, int factoryID);

    int CompleteCount() const { return m_completeCount; }
    int CanCompleteCount() const { return m_canCompleteCount; }
    // The recorded number at a progress key; missing or broken text reads 0.
    static double ReadProgress(const std::string& key);

    std::map<int, std::unique_ptr<MissionGroup>> groupDic;
    std::map<::MissionType, ::MissionMethod> methodTypeDic;
    int curFactoryID = 1;

  private:
    void OnMissionValueAdd(const Payload& p);
    void OnFactoryRefresh(const Payload&);

    int m_completeCount = 0;
    int m_canCompleteCount = 0;
    std::vector<MissionInfo*> m_empty;
    SubscriptionSet m_msgs;  // the handlers InitMsg adds and ClearMsg ends
};
