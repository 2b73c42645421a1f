#pragma once
// The language choice: stored under "CurLanguage", chosen from the device language at the
// first start, kept afterwards, and announced with LangChange when it is set.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/Singleton.h"

class LanguageMgr : public Singleton<LanguageMgr> {
  public:
    static constexpr const char* CUR_LANGUAGE_KEY = "CurLanguage";

    LanguageMgr();

    void Init();
    void Clear() {}
    void ClearMsg() {}

    int CurLang() const { return curLang; }
    // Stores the code, writes it to the save store and sends LangChange.
    void SetCurLang(int lang);
    void SwitchLanguage(int language) { SetCurLang(language); }
    // The shown name of the current language; "" for a code outside the list.
    std::string GetLangDes() const;

    // The supported languages with their own names, in menu order.
    const std::vector<std::pair<int, std::string>>& LanguageDic() const { return languageDic; }
    bool IsSupported(int code) const;

    // Where the device language comes from; tests replace it.
    std::function<int()> deviceLanguage;

  private:
    int curLang = 10;
    std::vector<std::pair<int, std::string>> languageDic;
};
