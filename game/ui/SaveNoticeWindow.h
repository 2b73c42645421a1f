#pragma once
// The notice that the save has a problem the player must know of (progress not kept, play
// rolled back, an import cut short), in words from SaveNoticeRules; one button closes it.
#include "ui/BaseWindowWrapper.h"

class SaveNoticeWindow : public BaseWindowWrapper<SaveNoticeWindow> {
  public:
    static constexpr const char* kName = "SaveNoticeWindow";
    static constexpr eng::BoundChild kChildren[] = {
        {"Root/ribbon/txtTitle", "Text"},
        {"Root/txtBody", "Text"},
        {"Root/btnClose", "Button"},
    };
    std::span<const eng::BoundChild> BoundChildren() const override { return kChildren; }

    void InitCtrl() override;
    void OnPreOpen() override;

  private:
    LangProxy* m_body = nullptr;
};
