#pragma once
// The vault's window: its rank, the cash it holds now and after the next rank, the rank-up
// (or the research it waits for), its countdown and the diamond skip. Decisions:
// VaultUpgradeRules.
#include "core/SendValue.h"
// WindowMgr.h (through the wrapper) needs the mask view complete.
#include "ui/BaseWindowWrapper.h"
#include "ui/MaskItemView.h"
#include "ui/UpgradeWindow.h"
#include "ui/VaultUpgradeRules.h"

class VaultUpgradeWindow : public BaseWindowWrapper<VaultUpgradeWindow, UpgradeWindow> {
  public:
    static constexpr const char* kName = "VaultUpgradeWindow";
    // Mirrors the paths and component types bound in InitCtrl; change both together. An empty
    // component means the object alone is needed.
    static constexpr eng::BoundChild kChildren[] = {
        {"Root/Title/txtTitle", "Text"},
        {"Root/btnClose", "Button"},
        {"Root/Rank/txtCur", "Text"},
        {"Root/Rank/arrow", ""},
        {"Root/Rank/txtNext", "Text"},
        {"Root/Capacity/txtCur", "Text"},
        {"Root/Capacity/Next", ""},
        {"Root/Capacity/Next/txtNext", "Text"},
        {"Root/max", ""},
        {"Root/Tip", ""},
        {"Root/Tip/txtTip", "Text"},
        {"Root/Tip/btnGo", "Button"},
        {"Root/txtState", "Text"},
        {"Root/btnUpgrade", "Button"},
        {"Root/btnUpgrade/txtCost", "Text"},
        {"Root/Countdown", ""},
        {"Root/Countdown/fill", "Image"},
        {"Root/Countdown/txtTime", "Text"},
        {"Root/btnSkip", "Button"},
        {"Root/btnSkip/txtCost", "Text"},
    };
    std::span<const eng::BoundChild> BoundChildren() const override { return kChildren; }

    // Static, so callers need no window pointer; a null vault leaves the window unopened.
    static void SetData(VaultRoomInfo* info);

    void InitCtrl() override;
    void OnUpdate(float unscaledDt) override;
    void InitMsg() override;

    // Holds a plain pointer to the vault and does not own it, so the vault must outlive its use
    // here.
    VaultUpgradeRules rules;

  private:
    void RefreshState();
    void ShowAffordable(bool affordable);
    void RefreshTime();
    void OnUpgrade();
    void OnSkip();
    void OnResearch();
    void OnRoomUpgrade(const Payload&);
    void OnCheckUnlockTimeChange(const Payload&);

    LangProxy* m_title = nullptr;
    eng::ui::Text* m_curRank = nullptr;
    eng::GameObject* m_arrow = nullptr;
    eng::ui::Text* m_nextRank = nullptr;
    eng::ui::Text* m_curCapacity = nullptr;
    eng::GameObject* m_nextPanel = nullptr;
    eng::ui::Text* m_nextCapacity = nullptr;
    eng::GameObject* m_max = nullptr;
    LangProxy* m_state = nullptr;
    eng::ui::Button* m_upgrade = nullptr;
    int m_shownAffordable = -1;  // the look last given to m_upgrade (-1: none yet)
    eng::ui::Text* m_cost = nullptr;
};
