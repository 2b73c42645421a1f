#include "refdata/LanguageMgr.h"

#include "core/LocalSave.h"
#include "core/Send.h"
#include "engine/base/DeviceLanguage.h"
#include "engine/base/Log.h"
#include "refdata/RefLanguage.h"

LanguageMgr::LanguageMgr() : deviceLanguage([] { return eng::DeviceLanguage::Current(); }) {}

void LanguageMgr::Init() {
    languageDic = {
        {10, "English"}, {40, "简体中文"}, {41, "繁體中文"},         {15, "Deutsch"},
        {34, "Español"}, {14, "français"}, {20, "Bahasa Indonesia"}, {21, "Italiano"},
        {22, "日本語"},  {23, "한국인"},   {28, "português"},        {30, "русский"},
        {36, "ไทย"},     {37, "Türk"},     {39, "Tiếng Việt"},
    };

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
