#pragma once
// The shop: time warps, the cash the shops would earn in a fixed time, bought with diamonds;
// and the way to the ad-free passes, while the permanent one is not owned.
#include <vector>

#include "ui/BaseWindowWrapper.h"

class ShopItemInfo;

class ShopWindow : public BaseWindowWrapper<ShopWindow> {
  public:
    static constexpr const char* kName = "ShopWindow";
    static constexpr eng::BoundChild kChildren[] = {
        {"Root/bg/TimeWarp/title/Text", "Text"},
        {"Root/bg/TimeWarp/plane/item", "RectTransform"},
        {"Root/btnNoAds", "Button"},
        {"Root/btnClose", "Button"},
    };
    std::span<const eng::BoundChild> BoundChildren() const override { return kChildren; }

    // One time-warp row of the group.
    struct TimeWarpView {
        eng::GameObject* go = nullptr;
        ShopItemInfo* info = nullptr;
        eng::ui::Text* count = nullptr;
        LangProxy* desc = nullptr;
        eng::ui::Text* price = nullptr;
    };
    std::vector<TimeWarpView> viewList;
    eng::GameObject* itemPrefab = nullptr;
    eng::GameObject* btnNoAds = nullptr;

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void OnPreClose() override;
    void InitMsg() override;
    void RefreshGroup();
    void OnRefresh(const Payload&);

  private:
    TimeWarpView MakeRow();
    void OnBuy(size_t index);
};
