#pragma once
// The mission window's strip and the tutorial's hold on its go buttons.
#include <string>

class MissionInfo;

struct MissionStrip {
    float fill = 0.0f;
    std::string countText;
    bool giftReady = false;  // the gift button calls for attention
};

class MissionStripRules {
  public:
    // complete: missions collected; canComplete: reached but not collected; total: the rows.
    // After the last group the list is empty: an empty strip and no gift.
    static MissionStrip Strip(int complete, int canComplete, int total);
    // The go button works outside the first-run tutorial, and inside it only at the step that
    // asks for a ReceptionAddProfit mission; never on a collected mission.
    static bool CanGo(const MissionInfo& info);
};
