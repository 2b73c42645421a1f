#pragma once
// The top bar of the HUD: star level and progress, cash with its vault capacity, growth,
// diamonds, free builders and researchers, and a queue of mission-goal banners.
#include <deque>
#include <string>

#include <memory>

#include "core/SendValue.h"
#include "economy/FlyCoinPresenter.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/FlyIconLayer.h"
#include "ui/NextGoalPointer.h"

namespace eng::ui {
class Image;
class Text;
}  // namespace eng::ui

// While open it presents the rewards sent as ShowFlyCoin: their icons fly to its counters and
// each landing credits its share (the wallet's payer credits at once while it is closed).
class TopDataWindow : public BaseWindowWrapper<TopDataWindow>, public FlyCoinPresenter {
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
    void ClearMsg() override;
    void OnDestroy() override;
    void OnUpdate(float unscaledDt) override;

    // FlyCoinPresenter: false when there is nowhere to fly to (the payer then credits).
    bool Fly(const std::shared_ptr<FlyCoinFlight>& flight) override;
    FlyIconLayer* flyLayer() { return m_fly.get(); }
    NextGoalPointer* pointer() { return m_pointer.get(); }

    void RefreshCurrency();
    void RefreshBuildCount();
    void RefreshSecondIncome();
    void RefreshPlusButtons();

    // Where each currency's icons fly to (screen pixels, bottom-left).
    bool IconScreenPoint(int currencyType, glm::vec2& out);
    // The screen point of a reward's world start (the screen centre without a camera).
    static glm::vec2 StartScreenPoint(glm::vec3 world);

    // Bus handlers.
    void OnCurrency(const Payload&);
    void OnBuildCount(const Payload&);
    void OnTutorialChange(const Payload&);
    void OnLangChange(const Payload&);
    void OnScreenClick(const Payload&);
    void OnShowTopMissionTip(const Payload& p);

  private:
    void StartNextTip();
    void RunTip(Payload p);
    void OnStarButton();
    void OpenVault();
    void RefreshVaultLoss();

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
    float m_incomeClock = 0.0f;
    std::unique_ptr<NextGoalPointer> m_pointer;
    eng::ui::Text* m_diamond = nullptr;
    eng::ui::Image* m_diamondIcon = nullptr;
    eng::GameObject* m_diamondAdd = nullptr;
    eng::ui::Text* m_build = nullptr;
    eng::ui::Text* m_research = nullptr;
    eng::GameObject* m_banner = nullptr;
    LangProxy* m_bannerText = nullptr;
    std::unique_ptr<FlyIconLayer> m_fly;
};
