#pragma once
// The device language as a platform language code, read from the POSIX locale
// (LC_ALL, then LC_MESSAGES, then LANG, like message catalogues choose it).
#include <string>
#include <string_view>

namespace eng {

class DeviceLanguage {
  public:
    // Platform language codes (the values the game stores).
    static constexpr int Chinese = 6;  // Chinese without a script or region
    static constexpr int Dutch = 9;
    static constexpr int English = 10;
    static constexpr int French = 14;
    static constexpr int German = 15;
    static constexpr int Indonesian = 20;
    static constexpr int Italian = 21;
    static constexpr int Japanese = 22;
    static constexpr int Korean = 23;
    static constexpr int Portuguese = 28;
    static constexpr int Russian = 30;
    static constexpr int Spanish = 34;
    static constexpr int Thai = 36;
    static constexpr int Turkish = 37;
    static constexpr int Vietnamese = 39;
    static constexpr int ChineseSimplified = 40;
    static constexpr int ChineseTraditional = 41;
    static constexpr int Unknown = -1;  // a language without a code here

    // "zh_CN.UTF-8" -> 40, "zh_TW" -> 41, "pt_BR" -> 28, "C" -> 10, "" -> Unknown.
    static int FromLocale(std::string_view locale);
    // The first non-empty of LC_ALL, LC_MESSAGES and LANG ("" when none is set).
    static std::string SystemLocale();
    static int Current() { return FromLocale(SystemLocale()); }
    // English name of a code ("ChineseSimplified"); "Unknown" for others.
    static std::string_view Name(int code);
};

}  // namespace eng
