#pragma once
// What the upgrade, vault and build windows share about one area: its research group, the
// research that lifts its rank cap, the rank-up and skip presses, the countdown texts.
#include <string>

#include "economy/BaseAreaInfo.h"
#include "ui/PressResult.h"

class ResearchAreaGroup;
class ResearchInfo;

class AreaRules {
  public:
    // The area's research group in its own shop, looked up in the research model (the area
    // itself holds only the read interface); null when the shop has no research tree.
    static ResearchAreaGroup* ResearchGroupOf(const BaseAreaInfo& area);
    // The next research of type UpRank for the area's kind that is not completed yet: the one
    // that allows the next rank. Null when none is left.
    static ResearchInfo* NextRankResearch(const BaseAreaInfo& area);
    // Roman numeral of that research's step; "" when there is none.
    static std::string NextRankNumeral(const BaseAreaInfo& area);

    // Recounts the builders at work in the current shop, then tells whether one is free.
    static bool BuilderFree();

    // Rank-up button: offered only in Unlock, below the rank cap research allows; needs a free
    // builder and the cash. Done when the countdown started.
    static PressResult RankUp(BaseAreaInfo& area);
    // Skip button: only while a countdown runs; Done when the diamonds were paid and the
    // countdown finished.
    static PressResult Skip(BaseAreaInfo& area);

    struct Countdown {
        bool running = false;
        float fill = 0.0f;       // elapsed share, 0..1
        std::string time;        // time left, "hh:mm:ss"
        double skipPrice = 0.0;  // diamonds
        std::string skipCost;    // skipPrice in the amount display
    };
    // The countdown towards waitState (WaitCutDownUnlock or WaitCutDownUpgrade); not running
    // (and nothing computed) in any other state.
    static Countdown CountdownOf(BaseAreaInfo& area, RoomState waitState);

    // The amount display the windows use for prices and capacities.
    static std::string Amount(double value);
};
