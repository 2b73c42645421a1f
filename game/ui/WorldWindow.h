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
    static constexpr UiChildPath kPaths[] = {
        {"Root/Title/txtTitle", "Text"},
        {"Root/btnClose", "Button"},
        {"Root/List/Viewport/Content", "RectTransform"},
        {"Root/List/Viewport/Content/lock", ""},
    };
    UiChildPaths ChildPaths() const override { return kPaths; }

    void InitCtrl() override;
    void OnUpdate(float unscaledDt) override;
    void OnPreOpen() override;
    void RefreshList();

    const std::vector<std::unique_ptr<WorldView>>& Rows() const { return viewList; }
    std::vector<FactoryInfo*> infoList;

  private:
    std::vector<std::unique_ptr<WorldView>> viewList;
    eng::GameObject* m_content = nullptr;
    eng::GameObject* m_lock = nullptr;
};
