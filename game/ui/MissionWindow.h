/*
 * Keeps a pool of mission rows, a progress strip and a group reward panel in step with the mission
 * manager. Row taps come back through OnCollect and OnGo, while the panel pays through Pay or,
 * after an ad, OnRewardAd. Tweens and the ad request are members so that OnPreClose can end or let
 * go of them.
 */
#pragma once
// The current shop's mission group: progress, collecting, going to a mission's target, and
// the group's diamond reward once every mission is collected (five times after an ad).
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/MissionView.h"
#include "ui/RewardAdRequest.h"

namespace eng::ui {
class CanvasGroup;
class ScrollRect;
}  // namespace eng::ui

class MissionWindow : public BaseWindowWrapper<MissionWindow> {
  public:
    static constexpr const char* kName = "MissionWindow";
    static constexpr eng::BoundChild kChildren[] = {
        {"Root/Scroll", "ScrollRect"},
        {"Root/Scroll/Viewport/Content/Item", "RectTransform"},
        {"Root/Top/btnShow", "Button"},
        {"Root/Top/Bar/fill", "Image"},
        {"Root/Top/txtCompleteCount", "Text"},
        {"Root/Top/txtReward", "Text"},
        {"Root/rewardBG", "CanvasGroup"},
        {"Root/rewardBG/btnCollect", "Button"},
        {"Root/rewardBG/btnAD", "Button"},
        {"Root/rewardBG/txtCount", "Text"},
        {"Root/btnClose", "Button"},
    };
    std::span<const eng::BoundChild> BoundChildren() const override { return kChildren; }

    // Held by pointer because each row's buttons capture the row's address, which must survive the
    // vector growing.
    std::vector<std::unique_ptr<MissionView>> viewList;
    eng::GameObject* viewPrefab = nullptr;
    // The single amount, before the factor of five for an ad; set by RefreshList.
    double groupReward = 0.0;
    // While true, CloseWindow does nothing, so code that must close the window clears it first.
    bool inGuide = false;

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void OnPreClose() override;
    void InitMsg() override;
    void OnUpdate(float) override;
    void CloseWindow() override;

    void RefreshList();
    // Takes the number of missions listed, which the strip uses as its total.
    void Refresh(int allMissionCount);
    glm::vec3 GetCompleteBtnPos() const;

    void OnMissionChange(const Payload&);
    void OnMissionComplete(const Payload&);

  private:
    void OnCollect(MissionView& row);
    void OnGo(MissionView& row);
    void OnShow();
    void Pay(int count);
    void OnRewardAd();
    void HideRewardPanel();

    eng::ui::ScrollRect* m_scroll = nullptr;
    eng::GameObject* m_show = nullptr;
    eng::ui::Image* m_fill = nullptr;
    eng::ui::Text* m_completeCount = nullptr;
    eng::ui::Text* m_reward = nullptr;
    eng::ui::CanvasGroup* m_rewardBG = nullptr;
    eng::ui::Button* m_rewardCollect = nullptr;
    eng::ui::Button* m_rewardAd = nullptr;
    eng::ui::Text* m_rewardCount = nullptr;
    // Non-null exactly while the gift button pulses; Refresh relies on this.
    eng::TweenPtr m_showAnim;
    eng::TweenPtr m_fade;
    eng::TweenPtr m_scrollTop;  // the next frame's scroll to the top, cancelled on close
    RewardAdRequest m_request;
};
