#pragma once
// The build window without its widgets: what it shows for a locked area (icon, title,
// description, price, the research a photo floor still needs), the countdown and skip, the
// build and skip presses and the tutorial's hold on the window.
#include <string>

#include "economy/BaseAreaInfo.h"
#include "ui/AreaRules.h"
#include "ui/PressResult.h"
#include "ui/RuleText.h"

class ResearchInfo;
class ResearchAreaGroup;

class BuildWindowRules {
  public:
    inline static const std::string kGreen = "<color=#06D900>";
    inline static const std::string kColorEnd = "</color>";

    struct View {
        std::string iconAtlas = "UI/room";
        std::string icon;  // empty: the template's icon stays
        RuleText title;
        RuleText desc;
        std::string cost;
        bool researchPanel = false;  // research does not permit building it yet
        bool researchGo = false;     // ... and the missing research is known
        RuleText researchText;
    };
    struct Refresh {
        bool close = false;  // the area is unlocked: the window goes
        bool buildButton = false;
        AreaRules::Countdown countdown;  // running: the fill, the time and the skip show
    };
    struct ResearchTarget {
        ResearchAreaGroup* group = nullptr;
        ResearchInfo* info = nullptr;
    };

    // Binds the window to an area and finds the missing research; false for no area.
    bool SetData(BaseAreaInfo* info, AreaType type);
    View Describe() const;
    Refresh Update();
    // Build button: builder, then cash, then the area's own unlock.
    PressResult Build();
    // Skip button: only while the construction counts down.
    PressResult Skip();
    ResearchTarget Research() const;
    // The tutorial step in which the window holds the player (builds and skips the first
    // floor): entered when the window has opened.
    static bool InUnlockFloorStep();
    // The tutorial's floor: shop 1's first indoor photo floor.
    static bool IsGuidedFloor(const BaseAreaInfo& info);
    bool Guided() const;
    void OnOpened();
    // The player's close (close button, tap outside); refused while the tutorial holds it.
    bool CanClose() const { return !inGuide; }

    static std::string IconOf(const BaseAreaInfo& info, AreaType type);

    BaseAreaInfo* areaInfo = nullptr;
    AreaType areaType = AreaType::PhotoStudio;
    ResearchInfo* researchInfo = nullptr;
    bool inGuide = false;
};
