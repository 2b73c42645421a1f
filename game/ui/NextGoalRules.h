#pragma once
// Which purchase lifts the studio's bottleneck now, for the HUD's one pointer: a full vault
// first (everything earned past it is lost), then a rank-up that is ready, then the staff
// lounge while there is no photographer, then a new photo floor while couples wait in a full
// queue. Only what the purse can pay for now is named.
#include <string>

#include "refdata/AreaType.h"

class BaseAreaInfo;
class FactoryInfo;

enum class NextGoal { None, Vault, RankUp, Photographer, NewFloor };

struct NextGoalPick {
    NextGoal goal = NextGoal::None;
    BaseAreaInfo* area = nullptr;
    // Names the pick across frames: a dismissed pointer stays away until this changes.
    std::string Key() const;
};

class NextGoalRules {
  public:
    struct Studio {
        bool vaultFull = false;
        bool queueFull = false;
        bool builderFree = true;  // every pick is a build or a rank-up
    };
    static NextGoalPick Pick(const FactoryInfo& shop, const Studio& studio);
    // The shown studio as it stands: the wallet, the builders and the reception's queue.
    static Studio Now();
    // A rank-up the player can start now: the lines are at the rank's cap, the rank is open,
    // nothing counts down and the purse pays for it.
    static bool RankUpReady(const BaseAreaInfo& area);
};
