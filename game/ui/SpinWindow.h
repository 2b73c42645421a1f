#pragma once
// The spin wheel: one spin per completed Spin ad; the wheel turns three full turns in 3 s and
// stops with the drawn segment under the pointer, then pays it.
#include <vector>

#include "rewards/SpinWheel.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/RewardAdRequest.h"

class SpinWindow : public BaseWindowWrapper<SpinWindow> {
  public:
    static constexpr const char* kName = "SpinWindow";
    static constexpr eng::BoundChild kChildren[] = {
        {"Root/Wheel", "RectTransform"},
        {"Root/Wheel/seg", "RectTransform"},
        {"Root/btnSpin", "Button"},
        {"Root/btnClose", "Button"},
    };
    std::span<const eng::BoundChild> BoundChildren() const override { return kChildren; }

    // One segment of the wheel.
    struct SpinView {
        eng::GameObject* go = nullptr;
        int index = 0;
        float angle = 0.0f;
    };
    std::vector<SpinView> views;
    SpinWheel wheel;

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnUpdate(float dt) override;
    void CloseWindow() override;
    // The wheel's rotation about its axis, degrees in 0..360.
    float WheelAngle() const;

  private:
    void Layout();
    void OnSpin();
    void SetButtons();

    eng::GameObject* m_wheel = nullptr;
    eng::GameObject* m_segPrefab = nullptr;
    eng::ui::Button* m_spin = nullptr;
    eng::ui::Button* m_close = nullptr;
    RewardAdRequest m_request;
    // The running turn.
    bool m_turning = false;
    float m_turnT = 0.0f;
    float m_from = 0.0f;
    float m_add = 0.0f;
    float m_end = 0.0f;
};
