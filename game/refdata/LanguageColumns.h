#pragma once
// The fifteen languages the game offers: platform code, the language table's column and the
// name the language calls itself. Menu order; English first.
#include <array>
#include <string>
#include <string_view>

struct LanguageColumn {
    int code;
    std::string_view column;  // the column of the language table ("de", "zh-Hans")
    std::string_view name;    // shown in the language menu
    std::string_view english;
};

class LanguageColumns {
  public:
    static constexpr size_t kCount = 15;
    static constexpr std::array<LanguageColumn, kCount> kAll{{
        {10, "en", "English", "English"},
        {40, "zh-Hans", "简体中文", "Chinese (simplified)"},
        {41, "zh-Hant", "繁體中文", "Chinese (traditional)"},
        {15, "de", "Deutsch", "German"},
        {34, "es", "Español", "Spanish"},
        {14, "fr", "français", "French"},
        {20, "id", "Bahasa Indonesia", "Indonesian"},
        {21, "it", "Italiano", "Italian"},
        {22, "ja", "日本語", "Japanese"},
        {23, "ko", "한국어", "Korean"},
        {28, "pt", "português", "Portuguese"},
        {30, "ru", "русский", "Russian"},
        {36, "th", "ไทย", "Thai"},
        {37, "tr", "Türkçe", "Turkish"},
        {39, "vi", "Tiếng Việt", "Vietnamese"},
    }};

    // Position in kAll of a platform code, -1 for a code outside the list.
    static constexpr int SlotOf(int code) {
        for (size_t i = 0; i < kCount; ++i)
            if (kAll[i].code == code) return static_cast<int>(i);
        return -1;
    }
    // Position of a column name ("de"), -1 when it names no language.
    static constexpr int SlotOfColumn(std::string_view column) {
        for (size_t i = 0; i < kCount; ++i)
            if (kAll[i].column == column) return static_cast<int>(i);
        return -1;
    }
    // Every language's own name in one text (the fonts must draw them all: the language menu
    // shows them whatever the language).
    static std::string AllNames();
    // Platform code of a column name or an English name, any case ("de", "German"); -1.
    static int CodeOf(std::string_view nameOrColumn);
};
