#pragma once
// What the HUD shows, decided without widgets: counter texts, the vault badge, the growth
// line, the bottom bar's badges, timer and buttons.
#include <optional>
#include <string>

#include "missions/BaseTutorialState.h"

struct VaultBadge {
    bool shown = false;
    std::optional<std::string> textKey;  // unset: the badge keeps its text
};

class HudRules {
  public:
    // Free of all: "3/5" for 5 with 2 at work (never below 0).
    static std::string FreeOfText(int total, int busy);
    // What the studio earned over the last minute, as the wallet counted it, then "/m".
    static std::string IncomeText(double perMinute);
    // The full vault's badge: its word, then what the vault turned away over the last minute.
    static std::string VaultLossText(const std::string& fullWord, double lostPerMinute);
    // Shown from a full vault on: "Full !" exactly at capacity, "Overflow !" above it.
    static VaultBadge Badge(float progress);
    // The mission badge shows the count of missions ready to collect.
    static bool MissionBadgeShown(int canCompleteCount) { return canCompleteCount > 0; }
    // Double-income time left (hours within a day) and whether its timer shows.
    static std::string DoubleIncomeTime(float progress);
    static bool DoubleIncomeShown(float progress) { return progress > 0.0f; }
    // The mission button shows with the others, or once the tutorial is past its photo.
    static bool MissionButtonShown(bool isShow, BaseTutorialState step);
    // Bottom bar and "+" buttons show outside the first-run tutorial.
    static bool ButtonsShown(bool inBaseTutorial) { return !inBaseTutorial; }
};
