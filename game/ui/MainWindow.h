#pragma once
// The main screen over the studio: the top tip list, the bottom button bar and the flying
// reward. Its buttons show once the first-run tutorial no longer hides them, and never hide
// again.
#include <memory>

#include "ui/BaseWindowWrapper.h"
#include "ui/BottomPanelProxy.h"
#include "ui/FlyRewardProxy.h"
#include "ui/TopPanelProxy.h"

class MainWindow : public BaseWindowWrapper<MainWindow> {
  public:
    static constexpr const char* kName = "MainWindow";
    static constexpr eng::BoundChild kChildren[] = {
        {"Root/Top", "RectTransform"},
        {"Root/Top/Tip", "VerticalLayoutGroup"},
        {"Root/Top/Tip/tip", ""},
        {"Root/Top/Tip/tip/bg", "Button"},
        {"Root/Top/Tip/tip/bg/Text", "Text"},
        {"Root/Bottom", "RectTransform"},
        {"Root/Bottom/btnSpin", "Button"},
        {"Root/Bottom/btnStore", "Button"},
        {"Root/Bottom/btnMap", "Button"},
        {"Root/Bottom/Ads/btnAds", "Button"},
        {"Root/Bottom/Ads/adstime", ""},
        {"Root/Bottom/Ads/adstime/txtTime", "Text"},
        {"Root/Bottom/btnMission", "Button"},
        {"Root/Bottom/btnMission/tip", ""},
        {"Root/Bottom/btnMission/tip/Text", "Text"},
        {"Root/Bottom/btnStudy", "Button"},
        {"Root/btnSetting", "Button"},
        {"Root/FlyReward", "RectTransform"},
        {"Root/FlyReward/Button", "Button"},
        {"Root/FlyReward/Button/fly/Bonus_3", "Image"},
        {"Root/FlyReward/Button/fly/Bonus_2", "Image"},
    };
    std::span<const eng::BoundChild> BoundChildren() const override { return kChildren; }

    bool isShowBtn = false;
    std::unique_ptr<TopPanelProxy> topPanelProxy;
    std::unique_ptr<BottomPanelProxy> bottomPanelProxy;
    // Lives with the main screen: it listens for the boost manager's call while the screen is
    // open and is stepped by it.
    std::unique_ptr<FlyRewardProxy> flyRewardProxy;

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void OnPreClose() override;
    void InitMsg() override;
    void OnUpdate(float dt) override;

    void OnTutorial(const Payload&);

  private:
    void CheckButtons();
};
