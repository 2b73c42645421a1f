/*
 * Stateless calls between the settings window and the two managers: each value is read from or
 * written to SettingsMgr or LanguageMgr on the spot, and no copy is kept here. A changed notation
 * is announced from here; for a language no message is sent here.
 */
#include "ui/SettingRules.h"

#include "core/Send.h"
#include "core/SettingsMgr.h"
#include "core/ToolMgr.h"
#include "engine/base/Log.h"
#include "refdata/LanguageMgr.h"

SettingState SettingRules::Current() {
    const SettingsMgr& s = SettingsMgr::Instance();
    return {s.OpenMusic(), s.OpenVirate(), s.Notation(), LanguageMgr::Instance().CurLang()};
}

void SettingRules::SetMusic(bool on) {
    SettingsMgr::Instance().SetOpenMusic(on);
}

void SettingRules::SetVibrate(bool on) {
    SettingsMgr::Instance().SetOpenVirate(on);
}

void SettingRules::SetNotation(NumberNotation n) {
    // Picking the notation already in use ends here, so no text is re-made for nothing.
    if (SettingsMgr::Instance().Notation() == n) return;
    SettingsMgr::Instance().SetNotation(n);
    eng::Log::Info("number notation: {}",
                   n == NumberNotation::Scientific ? "scientific" : "letters");
    // Sent after the store, because listeners read the notation back through Current().
    Send::SendMsg(SendType::LangChange, {});
}

bool SettingRules::PickLanguage(int code) {
    if (!LanguageMgr::Instance().IsSupported(code)) {
        eng::Log::Warning("language {} is not on the list; the language stays", code);
        return false;
    }
    // Picking the current language still counts as taken: only the set is skipped.
    if (LanguageMgr::Instance().CurLang() != code) LanguageMgr::Instance().SetCurLang(code);
    return true;
}

std::string SettingRules::NotationSample(NumberNotation n) {
    return ToolMgr::ACNumIn(n, kSampleAmount);
}

const std::vector<std::pair<int, std::string>>& SettingRules::Languages() {
    return LanguageMgr::Instance().LanguageDic();
}
