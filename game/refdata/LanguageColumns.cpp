/*
 * Scans kAll to turn a typed language name into its platform code, and joins the languages' own
 * names into one text.
 */
#include "refdata/LanguageColumns.h"

#include <cctype>

namespace {
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The cast keeps the high bytes of UTF-8 names non-negative, as tolower requires.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
}  // namespace

int LanguageColumns::CodeOf(std::string_view s) {
    for (const auto& l : kAll)
        if (SameIgnoringCase(s, l.column) || SameIgnoringCase(s, l.english) ||
            SameIgnoringCase(s, l.name))
            return l.code;
    // "Chinese" alone and the short tags people type.
    if (SameIgnoringCase(s, "zh") || SameIgnoringCase(s, "Chinese") || SameIgnoringCase(s, "cn"))
        return 40;
    if (SameIgnoringCase(s, "tw")) return 41;
    return -1;
}

std::string LanguageColumns::AllNames() {
    std::string out;
    // A space follows each name, the last one too.
    for (const auto& l : kAll)
        out += std::string(l.name) + " ";
    return out;
}
