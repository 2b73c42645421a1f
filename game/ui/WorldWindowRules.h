#pragma once
// The world window without its widgets: which shops are listed (every unlocked one and the
// next locked one), what each row offers, going to a shop and unlocking the next.
#include <string>
#include <vector>

#include "economy/FactoryInfo.h"
#include "ui/PressResult.h"
#include "ui/RuleText.h"

class WorldWindowRules {
  public:
    struct Row {
        std::string iconAtlas = "UI";
        std::string icon;
        RuleText title;
        bool unlockButton = false;
        bool goButton = false;
        bool currentMark = false;
        bool lockOverlay = false;  // the unlock button is greyed until the star level is met
    };

    // The leading unlocked shops in table order and the first locked one after them.
    static std::vector<FactoryInfo*> List();
    static Row Describe(const FactoryInfo& shop);
    // Go button: tells the world to change shops and goes through Loading exactly once.
    static PressResult Go(const FactoryInfo& shop);
    // Unlock button: Done when the shop opened (the list is rebuilt), NeedStarLevel while the
    // previous shop's star level is below 10.
    static PressResult Unlock(FactoryInfo& shop);
};
