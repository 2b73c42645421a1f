/*
 * Declares the widgets the window expects, its life cycle hooks and the two price labels, which
 * are checked for null before use.
 */
#pragma once
// The ad-free passes for sale: seven days, or for good; each buy waits in the purchase window.
#include <string>

#include "ui/BaseWindowWrapper.h"

class NotAdsWindow : public BaseWindowWrapper<NotAdsWindow> {
  public:
    static constexpr const char* kName = "NotAdsWindow";
    static constexpr eng::BoundChild kChildren[] = {
        {"Root/Week/btnBuy", "Button"}, {"Root/Week/btnBuy/txtPrice", "Text"},
        {"Root/Plus/btnBuy", "Button"}, {"Root/Plus/btnBuy/txtPrice", "Text"},
        {"Root/btnClose", "Button"},
    };
    std::span<const eng::BoundChild> BoundChildren() const override { return kChildren; }

    inline static const char* kNoProductTip = "This offer is not available now";

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    // The payload is ignored, so any RemoveAd message closes the window, whichever pass it came
    // from.
    void OnRemoveAd(const Payload&);

  private:
    // Takes a reward name; an unknown one ends in an error log and a tip, with no purchase
    // started.
    void Buy(const std::string& rewardType);

    eng::ui::Text* m_weekPrice = nullptr;
    eng::ui::Text* m_plusPrice = nullptr;
};
