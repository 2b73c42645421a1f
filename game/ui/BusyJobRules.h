#pragma once
// What the busy window shows for the job in the way (a construction or a research) and
// what its finish button does, from the models alone.
#include <string>

class BaseAreaInfo;
class ResearchInfo;

struct BusyJobView {
    std::string time;   // time left as HH:MM:SS
    float fill = 0.0f;  // progress 0..1
    std::string cost;   // diamonds to finish now
};

class BusyJobRules {
  public:
    static BusyJobView ForArea(BaseAreaInfo& area);
    static BusyJobView ForResearch(ResearchInfo& research);
    // Finishes the job with diamonds; false (nothing changed) when they do not suffice.
    static bool FinishArea(BaseAreaInfo& area);
    static bool FinishResearch(ResearchInfo& research);
};
