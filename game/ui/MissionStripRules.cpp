/*
 * Works out the strip's fill, count text and gift flag from three counts, and decides whether a
 * row's go button may act in the tutorial's current state.
 */
#include "ui/MissionStripRules.h"

#include <algorithm>

#include "missions/MissionInfo.h"
#include "missions/TutorialMgr.h"

MissionStrip MissionStripRules::Strip(int complete, int canComplete, int total) {
    MissionStrip s;
    complete = std::max(0, complete);
    if (total <= 0) {
        s.countText = "0/0";
        return s;
    }
    s.fill = std::clamp(static_cast<float>(complete) / static_cast<float>(total), 0.0f, 1.0f);
    s.countText = std::to_string(complete) + "/" + std::to_string(total);
    // 4 collected of 4 with none waiting gives true; 3 of 4 gives fill 0.75, "3/4" and false.
    s.giftReady = complete >= total && canComplete <= 0;
    return s;
}

bool MissionStripRules::CanGo(const MissionInfo& info) {
    auto& tutorial = TutorialMgr::Instance();
    if (tutorial.InBaseTutorial() && (tutorial.baseTutorialState != BaseTutorialState::FastToTask ||
                                      info.MissionType != MissionType::ReceptionAddProfit))
        return false;
    return !info.IsComplete();
}
