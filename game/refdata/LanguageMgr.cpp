#include "refdata/LanguageMgr.h"

#include "core/LocalSave.h"
#include "core/Send.h"
#include "engine/base/DeviceLanguage.h"
#include "engine/base/Log.h"
#include "refdata/LanguageColumns.h"
#include "refdata/RefLanguage.h"

LanguageMgr::LanguageMgr() : deviceLanguage([] { return eng::DeviceLanguage::Current(); }) {}

void LanguageMgr::Init() {
    // Korean and Turkish call themselves 한국어 and Türkçe (한국인 is a Korean person, Türk
    // a Turk).
    languageDic.clear();
    for (const auto& l : LanguageColumns::kAll)
        languageDic.emplace_back(l.code, std::string(l.name));

    int lang = eng::DeviceLanguage::English;
    if (LocalSave::HasKey(CUR_LANGUAGE_KEY)) {
        // A stored choice is kept as it is, even a code outside the list.
        lang = LocalSave::GetInt(CUR_LANGUAGE_KEY, eng::DeviceLanguage::English);
    } else {
        int device = deviceLanguage ? deviceLanguage() : eng::DeviceLanguage::Unknown;
        if (device == eng::DeviceLanguage::Chinese) device = eng::DeviceLanguage::ChineseSimplified;
        lang = IsSupported(device) ? device : eng::DeviceLanguage::English;
    }
    SetCurLang(lang);
}

void LanguageMgr::SetCurLang(int lang) {
    curLang = lang;
    // The lookup answers in the chosen language before anyone hears of the change.
    RefLanguage::SetCurLang(lang);
    eng::Log::Info("Set Language :{}", eng::DeviceLanguage::Name(lang));
    LocalSave::SetInt(CUR_LANGUAGE_KEY, lang);
    Send::SendMsg(SendType::LangChange, {});
}

std::string LanguageMgr::GetLangDes() const {
    for (const auto& [code, name] : languageDic)
        if (code == curLang) return name;
    eng::Log::Warning("GetLangDes: language {} has no name", curLang);
    return "";
}

bool LanguageMgr::IsSupported(int code) const {
    for (const auto& e : languageDic)
        if (e.first == code) return true;
    return false;
}
