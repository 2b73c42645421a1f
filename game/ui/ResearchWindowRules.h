#pragma once
// The research windows without their widgets: which cards each panel shows, what a card, a
// cell and the detail panel show, where cells sit and the presses (start, skip, build, build
// skip) with their refusals.
#include <glm/vec2.hpp>

#include <string>
#include <vector>

#include "research/ResearchAreaGroup.h"
#include "research/ResearchInfo.h"
#include "ui/AreaRules.h"
#include "ui/PressResult.h"
#include "ui/RuleText.h"

class BaseAreaInfo;

class ResearchWindowRules {
  public:
    // Cell spacing in a step row and the height of a row, in canvas units.
    static constexpr float kCellSpacing = 270.0f;
    static constexpr float kRowHeight = 300.0f;
    static constexpr float kLinkWidth = 10.0f;
    inline static const char* kLinkDone = "#52DA00";
    inline static const char* kLinkOpen = "#BFBFBF";

    struct Entry {
        ResearchAreaGroup* group = nullptr;
        BaseAreaInfo* area = nullptr;  // none for the dress group
    };
    // The current shop's area groups for one panel, in the tree's group order: built areas
    // (and the dress group), or areas that exist and are not built yet.
    static std::vector<Entry> PanelGroups(bool isUnlockArea);

    // The research of the group shown running on its card: the first one found.
    static ResearchInfo* RunningOf(const ResearchAreaGroup& group);
    // The research's name: Title2, or for a rank or build research of the dress rooms the
    // room's name, followed by its chain step in Roman numerals; translated.
    static std::string ShortDesc(const ResearchInfo& info);
    static std::string RoomIcon(AreaType type);

    struct TimeLine {
        float fill = 0.0f;
        std::string time;  // left, "hh:mm:ss"
        std::string skipCost;
    };
    struct Card {
        std::string icon;  // atlas "UI/room"; empty: none
        std::string title, desc;
        // Built-area card (and a floor that waits for research).
        bool goButton = false;
        std::string progress;  // "done/all"
        float progressFill = 0.0f;
        ResearchInfo* running = nullptr;
        std::string runningName;
        // Locked-area card.
        bool buildButton = false;
        std::string buildCost;
        bool building = false;  // counting down: the skip and the countdown show
        // Both: the bottom line's time while something runs.
        bool line = false;
        std::string lineIcon;  // atlas "UI"
        TimeLine time;
    };
    static Card DescribeCard(const ResearchAreaGroup& group, BaseAreaInfo* area, bool isUnlock);
    static TimeLine ResearchTime(ResearchInfo& info);

    struct Cell {
        glm::vec2 pos{0.0f};  // in its row, from the row's centre
        bool stepLabel = false, buildStepLabel = false;
        std::string step;  // Roman numeral
        bool cost = false;
        std::string costText;
        bool time = false;
        std::string timeText;  // "3m"
        bool complete = false, locked = false, running = false;
        std::string icon;  // atlas "UI"
    };
    static Cell DescribeCell(const ResearchInfo& info);
    // Horizontal place of a table column, the middle column at 0.
    static float CellX(int uiPos);

    struct Detail {
        std::string title;
        std::string desc;  // shown as is
        std::string icon;
        std::string cost;
        bool researchButton = false;
        bool running = false;  // the time bar and the skip
        bool finished = false;
        TimeLine time;
    };
    static Detail DescribeDetail(ResearchInfo& info);

    // Research button: only for a research that may start; a free research slot, then cash.
    static PressResult Start(ResearchInfo* info);
    // Skip button: only while the research runs, then the diamonds.
    static PressResult Skip(ResearchInfo* info);
    // Build button of a locked card: builder, then cash. A photo floor research does not
    // permit yet comes back as None (its card offers the group's tree instead).
    static PressResult Build(BaseAreaInfo* area);
    static bool BuildNeedsResearch(const BaseAreaInfo& area);
    // Skip button of a locked card: only while it is being built.
    static PressResult SkipBuild(BaseAreaInfo* area);

    // The prerequisite's link colour.
    static const char* LinkColor(const ResearchInfo& prerequisite);
};
