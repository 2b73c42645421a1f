#pragma once
// Double income: the time left, an ad that adds ten minutes, and 20 diamonds for every fifth
// such ad (the dots count towards it).
#include <vector>

#include "ui/BaseWindowWrapper.h"
#include "ui/RewardAdRequest.h"

class DoubleRVWindow : public BaseWindowWrapper<DoubleRVWindow> {
  public:
    static constexpr const char* kName = "DoubleRVWindow";
    static constexpr eng::BoundChild kChildren[] = {
        {"Root/txtDesc", "Text"},        {"Root/txtTime", "Text"},
        {"Root/Bar/fill", "Image"},      {"Root/Bonus/icon", "Image"},
        {"Root/Bonus/txtBonus", "Text"}, {"Root/Dots", "RectTransform"},
        {"Root/btnAd", "Button"},        {"Root/btnClose", "Button"},
    };
    std::span<const eng::BoundChild> BoundChildren() const override { return kChildren; }

    static constexpr double rewardCount = 20;
    // The dots' filled marks (child "on" of each dot), in child order of the dot row.
    std::vector<eng::GameObject*> countViews;

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void OnPreClose() override;
    void InitMsg() override;
    void OnUpdate(float) override;

    void RefreshTime(float p);
    void RefreshDots();
    void OnRefreshTime(const Payload& p);

  private:
    void OnAd();

    LangProxy* m_desc = nullptr;
    eng::ui::Text* m_time = nullptr;
    eng::ui::Image* m_fill = nullptr;
    eng::GameObject* m_diamondIcon = nullptr;
    eng::ui::Text* m_bonus = nullptr;
    eng::ui::Button* m_ad = nullptr;
    eng::ui::Button* m_close = nullptr;
    RewardAdRequest m_request;
};
