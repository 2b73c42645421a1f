#pragma once
// The top bar of the HUD: star level and progress, cash with its vault capacity, growth,
// diamonds, free builders and researchers, and a queue of mission-goal banners.
#include <deque>
#include <string>

#include "core/SendValue.h"
#include "ui/BaseWindowWrapper.h"

namespace eng::ui {
class Image;
class Text;
}  // namespace eng::ui

class TopDataWindow : public BaseWindowWrapper<TopDataWindow> {
  public:
    static constexpr const char* kName = "TopDataWindow";
    static constexpr eng::BoundChild kChildren[] = {
        {"Root/Star/txtLevel", "Text"},
        {"Root/Star/icon", "Image"},
        {"Root/Star/fill", "Image"},
        {"Root/Star/btnStar", "Button"},
        {"Root/Star/Tip", ""},
        {"Root/Star/Tip/txtLevel", "Text"},
        {"Root/Star/Tip/txtCount", "Text"},
        {"Root/Cash/txtCash", "Text"},
        {"Root/Cash/icon", "Image"},
        {"Root/Cash/btnAdd", "Button"},
        {"Root/Cash/Bar/fill", "Image"},
        {"Root/Cash/txtGrowth", "Text"},
        {"Root/Cash/Full", ""},
        {"Root/Cash/Full/Text", "Text"},
        {"Root/Diamond/txtDiamond", "Text"},
        {"Root/Diamond/icon", "Image"},
        {"Root/Diamond/btnAdd", "Button"},
        {"Root/Workers/txtBuild", "Text"},
        {"Root/Workers/txtResearch", "Text"},
        {"Banner", "Button"},
        {"Banner/Text", "Text"},
    };
    std::span<const eng::BoundChild> BoundChildren() const override { return kChildren; }

    std::deque<Payload> missionTipQueue;
    bool isTaskRunning = false;
    eng::TweenPtr tipTw;

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;

    void RefreshCurrency();
    void RefreshBuildCount();
    void RefreshSecondIncome();
    void RefreshPlusButtons();

    // Where each currency's icons fly to (screen pixels, bottom-left), for the flight view.
    bool IconScreenPoint(int currencyType, glm::vec2& out);

    // Bus handlers.
    void OnCurrency(const Payload&);
    void OnBuildCount(const Payload&);
    void OnTutorialChange(const Payload&);
    void OnScreenClick(const Payload&);
    void OnShowTopMissionTip(const Payload& p);

  private:
    void StartNextTip();
    void RunTip(Payload p);
    void OnStarButton();

    eng::ui::Text* m_starLevel = nullptr;
    eng::ui::Image* m_starIcon = nullptr;
    eng::ui::Image* m_starFill = nullptr;
    eng::GameObject* m_starTip = nullptr;
    LangProxy* m_starTipLevel = nullptr;
    eng::ui::Text* m_starTipCount = nullptr;
    eng::ui::Text* m_cash = nullptr;
    eng::ui::Image* m_cashIcon = nullptr;
    eng::GameObject* m_cashAdd = nullptr;
    eng::ui::Image* m_capacityFill = nullptr;
    eng::ui::Text* m_growth = nullptr;
    eng::GameObject* m_full = nullptr;
    LangProxy* m_fullText = nullptr;
    eng::ui::Text* m_diamond = nullptr;
    eng::ui::Image* m_diamondIcon = nullptr;
    eng::GameObject* m_diamondAdd = nullptr;
    eng::ui::Text* m_build = nullptr;
    eng::ui::Text* m_research = nullptr;
    eng::GameObject* m_banner = nullptr;
    LangProxy* m_bannerText = nullptr;
};
