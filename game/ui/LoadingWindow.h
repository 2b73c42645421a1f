#pragma once
// The loading screen between boot (or a shop change) and play: the studio's name and a bar
// that follows the loading gate. The gate itself (LoadingGate) decides when play starts.
// WindowMgr.h (through the wrapper) needs the mask view complete.
#include "ui/BaseWindowWrapper.h"
#include "ui/MaskItemView.h"

class LoadingWindow : public BaseWindowWrapper<LoadingWindow> {
  public:
    static constexpr const char* kName = "LoadingWindow";
    static constexpr eng::BoundChild kChildren[] = {
        {"Root/Bar/fill", "Image"},
        {"Root/Bar/txtProgress", "Text"},
        {"Root/txtTip", "Text"},
    };
    std::span<const eng::BoundChild> BoundChildren() const override { return kChildren; }

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnUpdate(float unscaledDt) override;

  private:
    void Refresh();

    eng::ui::Image* m_fill = nullptr;
    eng::ui::Text* m_progress = nullptr;
};
