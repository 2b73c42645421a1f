#pragma once
// The map: every unlocked shop and the next locked one, each with a go button (or the mark of
// the shop being played) and an unlock button for the next. Decisions: WorldWindowRules.
#include <memory>
#include <vector>

// WindowMgr.h (through the wrapper) needs the mask view complete.
#include "ui/BaseWindowWrapper.h"
#include "ui/MaskItemView.h"
#include "ui/WorldView.h"

class WorldWindow : public BaseWindowWrapper<WorldWindow> {
  public:
    static constexpr const char* kName = "WorldWindow";
    static constexpr eng::BoundChild kChildren[] = {
        {"Root/Title/txtTitle", "Text"},
        {"Root/btnClose", "Button"},
        {"Root/List/Viewport/Content", "RectTransform"},
        {"Root/List/Viewport/Content/lock", ""},
    };
    std::span<const eng::BoundChild> BoundChildren() const override { return kChildren; }

    void InitCtrl() override;
    void OnUpdate(float unscaledDt) override;
    void OnPreOpen() override;
    void RefreshList();

    const std::vector<WorldView*>& Rows() const { return viewList; }
    std::vector<FactoryInfo*> infoList;

  private:
    std::vector<WorldView*> viewList;
    eng::GameObject* m_content = nullptr;
    eng::GameObject* m_lock = nullptr;
};
