#pragma once
// The mission window's rules without the window: row order, collecting, going to a target,
// and paying the group reward once or five times after an ad.
#include <glm/vec3.hpp>

#include <vector>

#include "missions/MissionInfo.h"

class MissionWindowRules {
  public:
    // Sorts the live list in place: reached first, then in progress, then collected.
    static std::vector<MissionInfo*>& SortedList();
    // Collect button: false (and nothing happens) unless the mission reached its goal.
    static bool Collect(MissionInfo* info, const glm::vec3& buttonPos);
    // Go button: true when the window should close (the target was shown).
    static bool Go(MissionInfo* info);
    // The group reward can be claimed once every mission of the group is collected.
    static bool CanClaimGroupReward();
    static double GroupReward();
    // Pays count times the group reward and moves to the next group.
    static bool ClaimGroupReward(int count, const glm::vec3& panelPos);
    // The ad button: five times the reward once the MissionAllComplete placement pays.
    static void ClaimGroupRewardWithAd(const glm::vec3& panelPos);
};
