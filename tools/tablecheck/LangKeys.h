#pragma once
// The texts the game shows, as language keys, with where each is used: the window and row
// templates, the shown columns of the loaded tables and the keys the code passes to the text
// helpers. What the language table must translate; new windows show up by themselves.
#include <map>
#include <set>
#include <string>

class LangKeys {
  public:
    // Every Text of every template under DIR/ui: a marked text (LangProxy) is a key, an
    // unmarked one too unless it is a value the window overwrites (digits, "Lv.0").
    void ScanTemplates(const std::string& assetDir);
    // The shown columns of the tables loaded now (names, descriptions, mission texts).
    void ScanTables();
    // String literals handed to the text helpers in the C++ files under DIR.
    void ScanSources(const std::string& sourceDir);

    // Key -> the places it comes from.
    const std::map<std::string, std::set<std::string>>& Keys() const { return m_keys; }

    // The literal keys of one C++ text (exposed for tests).
    static std::set<std::string> KeysInSource(const std::string& code);
    // A template text that is a stand-in value, not something to translate.
    static bool IsValueText(const std::string& text);

  private:
    void Add(const std::string& key, const std::string& where);
    std::map<std::string, std::set<std::string>> m_keys;
};
