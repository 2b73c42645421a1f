#pragma once
// The room upgrade window without its widgets: the area's lines and what each row shows, the
// buy press, the rank progress with its three paid star steps, the rank state (lines, rank-up
// or research panel), the rank-up and skip presses.
#include <glm/vec3.hpp>

#include <array>
#include <map>
#include <string>

#include "economy/BaseAreaInfo.h"
#include "economy/BaseDataInfo.h"
#include "ui/AreaRules.h"
#include "ui/PressResult.h"
#include "ui/RuleText.h"

class RoomUpgradeRules {
  public:
    static constexpr int kStepCount = 3;
    // Seconds between paying the last (diamond) step and showing the rank-up panel.
    static constexpr float kDiamondStepDelay = 1.5f;
    inline static const std::string STEP_REWARD_KEY = "ROOM_STEP_REWARD";

    // One upgrade line with the columns of its table row.
    struct Line {
        int type = 0;
        BaseDataInfo* data = nullptr;
        const std::string* iconStr = nullptr;
        const std::string* title = nullptr;
        const std::string* desc = nullptr;
        bool addDress = false;  // the dress areas' outfit line shows the outfit as its icon
    };
    // What one line row shows.
    struct LineView {
        bool visible = false;
        std::string iconAtlas = "UI";
        std::string icon;
        std::string title;  // language key
        RuleText desc;      // the row's Desc with the value as a percentage
        std::string level;  // "12"
        std::string range;  // levels bought in this rank's step: "2/15"
        float fill = 0.0f;
        bool maxed = false;  // the mark instead of the buy button
        std::string cost;
        bool affordable = false;
    };
    struct StepView {
        double reward = 0.0;
        bool frames = false;   // star and mark frames: only for a step with a reward
        bool reached = false;  // star and mark shown
        bool rewardShown = false;
        std::string rewardText;
    };
    struct RankState {
        float progress = 0.0f;
        bool max = false, can = false, ready = false, counting = false;
        bool linesPanel = false, rankUpPanel = false, rankUpButton = false;
        bool researchPanel = false, researchGo = false, arrow = false, countdown = false;
        bool incomePanel = false;
        RuleText rankText;
        std::string curRank, nextRank;  // Roman numerals
        std::string cost;
        RuleText researchText;
        std::string income;
    };

    // Binds the window to an area; false (and nothing bound) for no area.
    bool SetData(BaseAreaInfo* info, AreaType type);

    BaseAreaInfo* areaInfo = nullptr;
    AreaType areaType = AreaType::Reception;
    // Line type → line, in type order.
    std::map<int, Line> dataDic;

    // The area's lines for a window showing it as type; none for an area without lines or a
    // type that does not match the area.
    static std::map<int, Line> LinesOf(BaseAreaInfo* info, AreaType type);
    static LineView DescribeLine(const Line& line, AreaType type);
    // "0.#%": 0.05 → "5%", 0.125 → "12.5%".
    static std::string Percent(float value);
    // A generic picture of the line's kind for a table icon the atlas lacks
    // ("reception_speed" → "icon_speed").
    static std::string FallbackIcon(const std::string& iconStr);
    // Buy button of a row: needs no builder, only the cash.
    static PressResult BuyLine(const Line& line);
    PressResult BuyLine(int type);

    RuleText Title() const;
    std::array<StepView, kStepCount> Steps() const;
    // Pays every step reached at the current rank and not paid yet (steps reached outside the
    // window too), recording each in the store so it is paid once. Sends ShowFlyCoin from
    // the given positions; returns the delay before the rank state should be refreshed.
    float PayReachedSteps(const std::array<glm::vec3, kStepCount>& rewardPos,
                          const std::array<glm::vec3, kStepCount>& starPos);
    static std::string StepRewardKey(const BaseAreaInfo& area, int rank);
    bool StepPaid(int step) const;

    RankState State() const;
    PressResult RankUp();
    PressResult Skip();
    AreaRules::Countdown Countdown() const;
    // The research the go button leads to (the next UpRank research of the area); null when
    // none is left or the window is unbound.
    ResearchInfo* RankResearch() const;
    // The area's name in the research prompt.
    std::string ResearchAreaName() const;
};
