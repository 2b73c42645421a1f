#pragma once
// The main screen over the studio: the top tip list and the bottom button bar. Its buttons
// show once the first-run tutorial no longer hides them, and never hide again.
#include <memory>

#include "ui/BaseWindowWrapper.h"
#include "ui/BottomPanelProxy.h"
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
    };
    std::span<const eng::BoundChild> BoundChildren() const override { return kChildren; }

    bool isShowBtn = false;
    std::unique_ptr<TopPanelProxy> topPanelProxy;
    std::unique_ptr<BottomPanelProxy> bottomPanelProxy;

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
