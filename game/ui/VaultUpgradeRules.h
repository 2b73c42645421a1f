#pragma once
// The vault window without its widgets: rank and cash capacity now and after the next rank,
// which of the upgrade button, research prompt, countdown and maxed mark show, and the presses
// (the same rank-up and skip rules as the other rooms, without lines to fill first).
#include <string>

#include "economy/VaultRoomInfo.h"
#include "ui/AreaRules.h"
#include "ui/PressResult.h"
#include "ui/RuleText.h"

class VaultUpgradeRules {
  public:
    struct View {
        bool max = false, can = false;
        std::string curRank, nextRank;  // Roman numerals
        std::string curCapacity, nextCapacity, cost;
        bool arrow = false, nextCapacityPanel = false, tipPanel = false, researchGo = false;
        bool stateText = false, upgradeButton = false, maxed = false, countdown = false;
        bool affordable = false;  // the cash and a builder are there: a press upgrades
        RuleText tip, state;
    };

    bool SetData(VaultRoomInfo* info);
    View State() const;
    bool Affordable() const;
    PressResult Upgrade();
    PressResult Skip();
    AreaRules::Countdown Countdown() const;
    ResearchInfo* RankResearch() const;

    VaultRoomInfo* vaultInfo = nullptr;
};
