/*
 * Turns a locale string into one of the numeric language codes. FromLocale lower-cases the text,
 * strips codeset and modifier, splits off the language and looks it up in a constant table.
 * Chinese takes a separate path, since its code depends on script or region as well. SystemLocale
 * supplies the string from the environment, and Name maps a code back to English text through a
 * second table.
 */
#include "engine/base/DeviceLanguage.h"

#include <array>
#include <cstdlib>

namespace eng {

namespace {

// Changes ASCII letters only, so the result does not depend on the C locale in force. The
// comparisons further down are all written in lower case and rely on this.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

struct LangEntry {
    std::string_view iso;  // ISO 639 language
    int code;
};

// Chinese has no row because FromLocale handles "zh" before searching here. "in" is the older ISO
// code for Indonesian, next to today's "id".
constexpr std::array kLanguages{
    LangEntry{"en", DeviceLanguage::English},    LangEntry{"nl", DeviceLanguage::Dutch},
    LangEntry{"fr", DeviceLanguage::French},     LangEntry{"de", DeviceLanguage::German},
    LangEntry{"id", DeviceLanguage::Indonesian}, LangEntry{"in", DeviceLanguage::Indonesian},
    LangEntry{"it", DeviceLanguage::Italian},    LangEntry{"ja", DeviceLanguage::Japanese},
    LangEntry{"ko", DeviceLanguage::Korean},     LangEntry{"pt", DeviceLanguage::Portuguese},
    LangEntry{"ru", DeviceLanguage::Russian},    LangEntry{"es", DeviceLanguage::Spanish},
    LangEntry{"th", DeviceLanguage::Thai},       LangEntry{"tr", DeviceLanguage::Turkish},
    LangEntry{"vi", DeviceLanguage::Vietnamese},
};

struct NameEntry {
    int code;
    std::string_view name;
};

constexpr std::array kNames{
    NameEntry{DeviceLanguage::Chinese, "Chinese"},
    NameEntry{DeviceLanguage::Dutch, "Dutch"},
    NameEntry{DeviceLanguage::English, "English"},
    NameEntry{DeviceLanguage::French, "French"},
    NameEntry{DeviceLanguage::German, "German"},
    NameEntry{DeviceLanguage::Indonesian, "Indonesian"},
    NameEntry{DeviceLanguage::Italian, "Italian"},
    NameEntry{DeviceLanguage::Japanese, "Japanese"},
    NameEntry{DeviceLanguage::Korean, "Korean"},
    NameEntry{DeviceLanguage::Portuguese, "Portuguese"},
    NameEntry{DeviceLanguage::Russian, "Russian"},
    NameEntry{DeviceLanguage::Spanish, "Spanish"},
    NameEntry{DeviceLanguage::Thai, "Thai"},
    NameEntry{DeviceLanguage::Turkish, "Turkish"},
    NameEntry{DeviceLanguage::Vietnamese, "Vietnamese"},
    NameEntry{DeviceLanguage::ChineseSimplified, "ChineseSimplified"},
    NameEntry{DeviceLanguage::ChineseTraditional, "ChineseTraditional"},
};

// Chinese by script first ("Hans"/"Hant"), then by region; neither gives plain Chinese.
int ChineseCode(const std::string& rest) {
    // The script is searched for anywhere in the text and before the region, so "zh-Hans-HK" is
    // Simplified although "hk" alone would give Traditional.
    if (rest.find("hant") != std::string::npos) return DeviceLanguage::ChineseTraditional;
    if (rest.find("hans") != std::string::npos) return DeviceLanguage::ChineseSimplified;
    // A region counts only at the start of rest, which lets "tw_" match as well as "tw".
    for (std::string_view region : {"tw", "hk", "mo"})
        if (rest.rfind(region, 0) == 0) return DeviceLanguage::ChineseTraditional;
    for (std::string_view region : {"cn", "sg", "my"})
        if (rest.rfind(region, 0) == 0) return DeviceLanguage::ChineseSimplified;
    return DeviceLanguage::Chinese;
}

}  // namespace

int DeviceLanguage::FromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]; BCP 47 style "zh-Hant-TW" is read as well.
    std::string s = Lower(locale);
    if (const auto dot = s.find('.'); dot != std::string::npos) s.erase(dot);
    std::string modifier;
    if (const auto at = s.find('@'); at != std::string::npos) {
        modifier = s.substr(at + 1);
        s.erase(at);
    }
    if (s.empty()) return Unknown;
    // The codeset is gone by now, so "C.UTF-8" arrives here as "c" too.
    if (s == "c" || s == "posix") return English;
    const auto sep = s.find_first_of("_-");
    const std::string lang = s.substr(0, sep);
    // Everything after the first separator: "zh-Hant-TW" gives lang "zh" and rest "hant_tw" once
    // the dashes are replaced.
    std::string rest = sep == std::string::npos ? std::string() : s.substr(sep + 1);
    for (char& c : rest)
        if (c == '-') c = '_';
    // Without a territory the modifier stands in alone, so "zh@hant" still finds its script.
    if (lang == "zh") return ChineseCode(rest.empty() ? modifier : rest + "_" + modifier);
    // The territory plays no part here: "pt_BR" and "pt_PT" both give 28.
    for (const auto& e : kLanguages)
        if (e.iso == lang) return e.code;
    return Unknown;
}

std::string DeviceLanguage::SystemLocale() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v) return v;
    }
    return {};
}

// The returned view points at string literals, so it stays valid for the whole run.
std::string_view DeviceLanguage::Name(int code) {
    for (const auto& e : kNames)
        if (e.code == code) return e.name;
    return "Unknown";
}

}  // namespace eng
