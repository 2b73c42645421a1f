#pragma once
// The rating prompt: rate now (there is no store to send the player to: thanked, never asked
// again), later, or never.
#include "ui/BaseWindowWrapper.h"

class RateWindow : public BaseWindowWrapper<RateWindow> {
  public:
    static constexpr const char* kName = "RateWindow";
    static constexpr eng::BoundChild kChildren[] = {
        {"Root/btnRate", "Button"},
        {"Root/btnLater", "Button"},
        {"Root/btnNever", "Button"},
    };
    std::span<const eng::BoundChild> BoundChildren() const override { return kChildren; }

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnUpdate(float) override;

  private:
    bool m_declined = false;  // opened after "never": closes on its first frame
};
