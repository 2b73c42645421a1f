#pragma once
// The block the build, rank-up and vault windows share: the countdown with its fill and time
// left, the diamond skip with its price, and the research hint with its Go button. Each window
// keeps its own layout; the block is bound under the paths it names.
#include <functional>
#include <string_view>

#include "ui/AreaRules.h"
#include "ui/BaseWindow.h"
#include "ui/PressResult.h"
#include "ui/RuleText.h"

class ResearchAreaGroup;
class ResearchInfo;

class UpgradeWindow : public BaseWindow {
  protected:
    struct PanelPaths {
        std::string_view countdown;     // holds fill (Image) and txtTime (Text)
        std::string_view skip;          // a Button holding txtCost (Text)
        std::string_view research;      // holds btnGo (Button)
        std::string_view researchText;  // the hint's Text
    };
    void BindPanel(const PanelPaths& paths, std::function<void()> onSkip,
                   std::function<void()> onResearch);

    // The countdown and its skip show while it runs.
    void ShowCountdown(bool running);
    // Fill, time left and skip price of a running countdown; nothing otherwise.
    void SetCountdown(const AreaRules::Countdown& c);
    void ShowResearch(bool panel, bool go, const RuleText& text);
    // Shows what a press did (PressReport); true when it was done.
    static bool Pressed(PressResult r);
    // Opens the research the next step waits for; this window closes when it did.
    void OpenResearch(ResearchAreaGroup* group, ResearchInfo* info);

    eng::GameObject* m_countdown = nullptr;
    eng::ui::Image* m_countdownFill = nullptr;
    eng::ui::Text* m_time = nullptr;
    eng::ui::Button* m_skip = nullptr;
    eng::ui::Text* m_skipCost = nullptr;
    eng::GameObject* m_research = nullptr;
    LangProxy* m_researchText = nullptr;
    eng::ui::Button* m_researchGo = nullptr;
};
