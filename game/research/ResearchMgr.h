#pragma once
// Every shop's research tree; checks the current shop's running research once a second.
#include <map>
#include <memory>

#include "core/Singleton.h"
#include "research/ResearchGroup.h"

class ResearchMgr : public Singleton<ResearchMgr> {
  public:
    static constexpr int kMinGroupCount = 30;

    void Init();
    void m_Update(float deltaTime);
    void Clear() {}
    void InitMsg() {}
    void ClearMsg() {}

    ResearchGroup* GetGroup(int worldID) const;
    ResearchInfo* GetInfo(int worldID, int index) const;
    // factoryID -1: the current shop.
    ResearchAreaGroup* GetCurFactoryResearchGroupWithAreaType(AreaType area, int factoryID) const;
    // Running researches of the current shop; also sets CanResearch (a slot is free).
    int GetResearchUseCount();

    std::map<int, std::unique_ptr<ResearchGroup>> groupDic;
    bool CanResearch = true;

  private:
    // Table faults found once, not once per shop.
    static void CheckTable();
};
