#pragma once
// The research window: one card per research group of the current shop, the built areas'
// cards first (each opens its tree in the detail window), then the areas not built yet (each
// builds its area). Decisions: ResearchWindowRules.
#include "ui/BaseWindowWrapper.h"
#include "ui/MaskItemView.h"
#include "ui/ResearchGroupPanel.h"

class ResearchAreaGroup;
class ResearchInfo;

namespace eng::ui {
class ScrollRect;
}

class ResearchWindow : public BaseWindowWrapper<ResearchWindow> {
  public:
    static constexpr const char* kName = "ResearchWindow";
    static constexpr float kContentPadding = 120.0f;
    static constexpr eng::BoundChild kChildren[] = {
        {"Root/Title/txtTitle", "Text"},
        {"Root/btnClose", "Button"},
        {"Root/Scroll", "ScrollRect"},
        {"Root/Scroll/Viewport/Content", "RectTransform"},
        {"Root/Scroll/Viewport/Content/Unlock", "RectTransform"},
        {"Root/Scroll/Viewport/Content/Unlock/txtHeader", "Text"},
        {"Root/Scroll/Viewport/Content/Unlock/List", "RectTransform"},
        {"Root/Scroll/Viewport/Content/Lock", "RectTransform"},
        {"Root/Scroll/Viewport/Content/Lock/txtHeader", "Text"},
        {"Root/Scroll/Viewport/Content/Lock/List", "RectTransform"},
    };
    std::span<const eng::BoundChild> BoundChildren() const override { return kChildren; }

    // Opens the window, then the tree of areaGroup (if any) with info selected (if any).
    static void OpenWindow(ResearchAreaGroup* areaGroup, ResearchInfo* info);

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void OnPreClose() override;
    void InitMsg() override;
    // Both panels, then the container: the panels' heights plus the padding.
    void Layout();

    void OnResearchTime(const Payload&);
    void OnResearchChange(const Payload&);
    void OnBuildTime(const Payload&);
    void OnRoomUnlock(const Payload&);

    ResearchGroupPanel unlockPanel{true};
    ResearchGroupPanel lockPanel{false};

  private:
    eng::GameObject* m_content = nullptr;
    eng::ui::ScrollRect* m_scroll = nullptr;
    eng::GameObject* m_unlock = nullptr;
    eng::GameObject* m_lock = nullptr;
};
