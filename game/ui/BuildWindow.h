#pragma once
// The window of an area not yet built: its icon, name and price, the build button, then the
// construction countdown with its diamond skip; for a floor research does not permit yet, the
// research it needs. It closes itself once the area is unlocked. Decisions: BuildWindowRules.
#include "core/SendValue.h"
// WindowMgr.h (through the wrapper) needs the mask view complete.
#include "ui/BaseWindowWrapper.h"
#include "ui/BuildWindowRules.h"
#include "ui/MaskItemView.h"
#include "ui/UpgradeWindow.h"

class BuildWindow : public BaseWindowWrapper<BuildWindow, UpgradeWindow> {
  public:
    static constexpr const char* kName = "BuildWindow";
    static constexpr eng::BoundChild kChildren[] = {
        {"Root/Title/txtTitle", "Text"},
        {"Root/btnClose", "Button"},
        {"Root/icon", "Image"},
        {"Root/txtDesc", "Text"},
        {"Root/btnBuild", "Button"},
        {"Root/btnBuild/txtCost", "Text"},
        {"Root/Countdown", ""},
        {"Root/Countdown/fill", "Image"},
        {"Root/Countdown/txtTime", "Text"},
        {"Root/btnSkip", "Button"},
        {"Root/btnSkip/txtCost", "Text"},
        {"Root/Research", ""},
        {"Root/Research/txtResearch", "Text"},
        {"Root/Research/btnGo", "Button"},
    };
    std::span<const eng::BoundChild> BoundChildren() const override { return kChildren; }

    // Fills the window for an area that is not unlocked and opens it.
    static void SetData(BaseAreaInfo* info, AreaType areaType);

    // The player's close; refused while the tutorial holds the window.
    void CloseWindow() override;
    void InitCtrl() override;
    void OnUpdate(float unscaledDt) override;
    void OnOpen() override;
    void InitMsg() override;

    BuildWindowRules rules;

  private:
    void Fill();
    void Refresh();
    void OnBuild();
    void OnSkip();
    void OnResearch();
    void OnChange(const Payload&);
    void OnLangChange(const Payload&);

    LangProxy* m_title = nullptr;
    eng::ui::Image* m_icon = nullptr;
    LangProxy* m_desc = nullptr;
    eng::ui::Button* m_build = nullptr;
    eng::ui::Text* m_cost = nullptr;
};
