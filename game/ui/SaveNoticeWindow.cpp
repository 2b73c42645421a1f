#include "ui/SaveNoticeWindow.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "ui/LangProxy.h"
#include "ui/SaveNoticeRules.h"
#include "ui/SettingSaveFiles.h"

namespace {
// The close button alone sits in the middle; beside the backup button it moves left.
constexpr float kButtonX = 190.0f;
}  // namespace

void SaveNoticeWindow::InitCtrl() {
    m_body = BindText("Root/txtBody");
    if (auto* b = BindButton("Root/btnClose", [this] { CloseWindow(); })) m_close = b->gameObject();
    if (auto* b = BindButton("Root/btnBackup", [this] { OnUseBackup(); }))
        m_backup = b->gameObject();
}

void SaveNoticeWindow::OnUseBackup() {
    std::string why;
    const bool staged = SaveNoticeRules::StageBackup(
        m_backupFile, SettingSaveFiles::PendingImportOf(SettingSaveFiles::Instance().SaveFile()),
        why);
    Util::SetText(m_body, staged ? SaveNoticeRules::kBackupStaged : SaveNoticeRules::kBackupFailed);
    ShowBackup(false);
}

void SaveNoticeWindow::ShowBackup(bool shown) {
    if (m_backup) m_backup->SetActive(shown);
    if (m_close) {
        glm::vec3 p = m_close->localPosition();
        p.x = shown ? -kButtonX : 0.0f;
        m_close->SetLocalPosition(p);
    }
}

void SaveNoticeWindow::OnPreOpen() {
    const SaveNoticeText t =
        SaveNoticeRules::Describe(LocalSave::State(), eng::Engine::Get().Clock());
    Payload args;
    for (const std::string& a : t.args)
        args.emplace_back(a);
    if (t.shown) Util::SetTextFormat(m_body, t.key, args);
    m_backupFile = LocalSave::State().importBackup;
    ShowBackup(t.offerBackup);
}
