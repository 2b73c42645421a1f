#pragma once
// What a research and its area group ask of their shop's research tree. The tree
// (ResearchGroup) answers, so neither includes the tree that owns it.
#include "refdata/AreaType.h"

class ResearchInfo;

class ResearchTree {
  public:
    virtual int ShopID() const = 0;
    // The research with that table index in this shop; null when there is none.
    virtual ResearchInfo* GetInfo(int index) const = 0;
    // A research runs or has completed: the tree's current research, if it has none yet.
    virtual void SetResearch(ResearchInfo* info) = 0;
    // A research is over: it is the tree's current research no longer.
    virtual void CleanResearch(const ResearchInfo* info) = 0;
    // The area group of that kind reads its researches' states again.
    virtual void RefreshArea(AreaType area) = 0;

  protected:
    ~ResearchTree() = default;
};
