#pragma once
// The notice that the save has a problem the player must know of (progress not kept, play
// rolled back, an import cut short), in words from SaveNoticeRules; one button closes it.
#include <string>

#include "ui/BaseWindowWrapper.h"

class SaveNoticeWindow : public BaseWindowWrapper<SaveNoticeWindow> {
  public:
    static constexpr const char* kName = "SaveNoticeWindow";
    static constexpr eng::BoundChild kChildren[] = {
        {"Root/ribbon/txtTitle", "Text"},
        {"Root/txtBody", "Text"},
        {"Root/btnClose", "Button"},
        {"Root/btnBackup", "Button"},
    };
    std::span<const eng::BoundChild> BoundChildren() const override { return kChildren; }

    void InitCtrl() override;
    void OnPreOpen() override;

  private:
    void OnUseBackup();
    void ShowBackup(bool shown);

    LangProxy* m_body = nullptr;
    eng::GameObject* m_close = nullptr;
    eng::GameObject* m_backup = nullptr;
    std::string m_backupFile;
};
