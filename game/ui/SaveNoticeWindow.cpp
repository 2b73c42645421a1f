#include "ui/SaveNoticeWindow.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "ui/LangProxy.h"
#include "ui/SaveNoticeRules.h"

void SaveNoticeWindow::InitCtrl() {
    m_body = BindText("Root/txtBody");
    BindButton("Root/btnClose", [this] { CloseWindow(); });
}

void SaveNoticeWindow::OnPreOpen() {
    const SaveNoticeText t =
        SaveNoticeRules::Describe(LocalSave::State(), eng::Engine::Get().Clock());
    Payload args;
    for (const std::string& a : t.args)
        args.emplace_back(a);
    if (t.shown) Util::SetTextFormat(m_body, t.key, args);
}
