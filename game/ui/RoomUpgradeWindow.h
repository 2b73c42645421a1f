#pragma once
// The upgrade window of every area with lines: the lines with their buy buttons, the rank
// progress with three star steps that pay once, and when the lines are full the rank-up (or
// the research it waits for), its countdown and the diamond skip. Decisions: RoomUpgradeRules.
#include <array>
#include <memory>
#include <vector>

#include "core/SendValue.h"
// WindowMgr.h (through the wrapper) needs the mask view complete.
#include "ui/BaseWindowWrapper.h"
#include "ui/MaskItemView.h"
#include "ui/RoomUpgradeRules.h"
#include "ui/RoomUpgradeView.h"
#include "ui/UpgradeWindow.h"

class RoomUpgradeWindow : public BaseWindowWrapper<RoomUpgradeWindow, UpgradeWindow> {
  public:
    static constexpr const char* kName = "RoomUpgradeWindow";
    static constexpr eng::BoundChild kChildren[] = {
        {"Root/Title/txtTitle", "Text"},
        {"Root/btnClose", "Button"},
        {"Root/Head/txtRank", "Text"},
        {"Root/Head/Income", ""},
        {"Root/Head/Income/txtIncome", "Text"},
        {"Root/Rank", ""},
        {"Root/Rank/txtCur", "Text"},
        {"Root/Rank/arrow", ""},
        {"Root/Rank/arrow/txtNext", "Text"},
        {"Root/Lines", "RectTransform"},
        {"Root/Lines/Progress/fill", "Image"},
        {"Root/Lines/Progress/Step0/starFrame", ""},
        {"Root/Lines/Progress/Step0/star", ""},
        {"Root/Lines/Progress/Step0/markFrame", ""},
        {"Root/Lines/Progress/Step0/markFrame/mark", ""},
        {"Root/Lines/Progress/Step0/txtReward", "Text"},
        {"Root/Lines/Progress/Step1/starFrame", ""},
        {"Root/Lines/Progress/Step1/star", ""},
        {"Root/Lines/Progress/Step1/markFrame", ""},
        {"Root/Lines/Progress/Step1/markFrame/mark", ""},
        {"Root/Lines/Progress/Step1/txtReward", "Text"},
        {"Root/Lines/Progress/Step2/starFrame", ""},
        {"Root/Lines/Progress/Step2/star", ""},
        {"Root/Lines/Progress/Step2/markFrame", ""},
        {"Root/Lines/Progress/Step2/markFrame/mark", ""},
        {"Root/Lines/Progress/Step2/txtReward", "Text"},
        {"Root/Lines/List", "RectTransform"},
        {"Root/RankUp", ""},
        {"Root/RankUp/btnUpgrade", "Button"},
        {"Root/RankUp/btnUpgrade/txtCost", "Text"},
        {"Root/RankUp/Countdown", ""},
        {"Root/RankUp/Countdown/fill", "Image"},
        {"Root/RankUp/Countdown/txtTime", "Text"},
        {"Root/RankUp/btnSkip", "Button"},
        {"Root/RankUp/btnSkip/txtCost", "Text"},
        {"Root/Research", ""},
        {"Root/Research/txtResearch", "Text"},
        {"Root/Research/btnGo", "Button"},
    };
    std::span<const eng::BoundChild> BoundChildren() const override { return kChildren; }

    // Fills the window for an area and opens it; nothing (and a log line) without an area or
    // without the window's template.
    static void SetData(BaseAreaInfo* info, AreaType areaType);

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;
    void InitMsg() override;
    void OnUpdate(float unscaledDt) override;

    // The row views, reused for whatever area the window shows.
    const std::vector<RoomUpgradeView*>& Rows() const { return viewList; }

    RoomUpgradeRules rules;

  private:
    struct StepCtrls {
        eng::GameObject* starFrame = nullptr;
        eng::GameObject* star = nullptr;
        eng::GameObject* markFrame = nullptr;
        eng::GameObject* mark = nullptr;
        eng::ui::Text* reward = nullptr;
    };
    void Fill();
    void RefreshList();
    void RefreshAreaLv(bool isOpen);
    void RefreshRoomState();
    void RefreshUpgradeRankTime();
    void OnRankUp();
    void OnSkip();
    void OnResearch();
    void OnRoomUpgrade(const Payload&);
    void OnCheckUnlockTimeChange(const Payload&);
    void OnLangChange(const Payload&);

    std::vector<RoomUpgradeView*> viewList;
    std::array<StepCtrls, RoomUpgradeRules::kStepCount> starList{};
    // The rank state and list refresh that waits after a paid step.
    bool m_refreshPending = false;
    float m_refreshDelay = 0.0f;

    LangProxy* m_title = nullptr;
    eng::ui::Text* m_rank = nullptr;
    eng::GameObject* m_income = nullptr;
    eng::ui::Text* m_incomeText = nullptr;
    eng::GameObject* m_rankRow = nullptr;
    eng::ui::Text* m_curRank = nullptr;
    eng::GameObject* m_arrow = nullptr;
    eng::ui::Text* m_nextRank = nullptr;
    eng::GameObject* m_lines = nullptr;
    eng::ui::Image* m_linesFill = nullptr;
    eng::GameObject* m_list = nullptr;
    eng::GameObject* m_rankUp = nullptr;
    eng::ui::Button* m_upgrade = nullptr;
    eng::ui::Text* m_upgradeCost = nullptr;
};
