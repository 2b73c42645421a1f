#pragma once
// One shop's whole research tree: one area group per area kind (both dress areas share one).
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "refdata/AreaType.h"
#include "research/ResearchAreaGroup.h"
#include "research/ResearchTree.h"

class ResearchGroup final : public ResearchTree {
  public:
    explicit ResearchGroup(int factoryID);
    ResearchGroup(const ResearchGroup&) = delete;
    ResearchGroup& operator=(const ResearchGroup&) = delete;

    // The area group holding researches of that area kind (Wedding and BusinessSuit: Dress).
    static AreaType GroupAreaOf(AreaType area);

    void Init();
    void RefreshState();
    ResearchAreaGroup* GetAreaGroup(AreaType area) const;
    int ShopID() const override { return FactoryID; }
    ResearchInfo* GetInfo(int index) const override;
    void SetResearch(ResearchInfo* info) override;
    void CleanResearch(const ResearchInfo* info) override;
    void RefreshArea(AreaType area) override;
    // Researches of this shop in state Researching.
    // The researches of the shop running now, every area kind.
    std::vector<ResearchInfo*> RunningResearches() const;
    int RunningCount() const;

    int FactoryID = 0;
    std::map<AreaType, std::unique_ptr<ResearchAreaGroup>> areaDic;
    ResearchInfo* curResearch = nullptr;

  private:
    std::unordered_map<int, ResearchInfo*> m_byIndex;
};
