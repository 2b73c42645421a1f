#pragma once
// The research go buttons of the upgrade, vault and build windows: the research window on the
// area's group with one research picked.
class ResearchAreaGroup;
class ResearchInfo;

class ResearchLink {
  public:
    // false when there is no group to show (logged); the research may be none.
    static bool Open(ResearchAreaGroup* group, ResearchInfo* info);
};
