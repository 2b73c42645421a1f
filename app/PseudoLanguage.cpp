/*
 * Makes test texts from the keys themselves, with no table lookup. Translate keeps placeholders
 * whole, so TranslateFormat can have them filled afterwards.
 */
#include "PseudoLanguage.h"

#include "refdata/RefLanguage.h"

// The constructor is private, hence new instead of make_unique. An empty mode also gives nullptr,
// and main then leaves the real lookup in place.
std::unique_ptr<PseudoLanguage> PseudoLanguage::Make(const std::string& mode) {
    if (mode == "de") return std::unique_ptr<PseudoLanguage>(new PseudoLanguage(false));
    if (mode == "cjk") return std::unique_ptr<PseudoLanguage>(new PseudoLanguage(true));
    return nullptr;
}

std::string PseudoLanguage::Translate(const std::string& key) {
    if (key.empty()) return key;
    // Placeholders ({0}) stay as they are; the rest is lengthened or replaced.
    std::string out;
    size_t letters = 0;
    for (size_t i = 0; i < key.size();) {
        // A brace that is never closed falls through and counts as a letter.
        if (key[i] == '{') {
            const size_t close = key.find('}', i);
            if (close != std::string::npos) {
                out += key.substr(i, close - i + 1);
                i = close + 1;
                continue;
            }
        }
        if (!m_cjk) out += key[i];
        // Skips UTF-8 continuation bytes, so "ä" counts once.
        if ((static_cast<unsigned char>(key[i]) & 0xC0) != 0x80) ++letters;
        ++i;
    }
    if (m_cjk) {
        // A CJK character is about as wide as two Latin letters.
        static const char* pool[] = {"婚", "纱", "摄", "影", "店", "任", "务", "研", "究", "商",
                                     "地", "图", "转", "盘", "双", "倍", "钻", "石", "现", "金"};
        std::string cjk;
        // Rounded up: "Cash {0}" has 5 letters with the space, so 3 characters, then "{0}".
        for (size_t n = 0; n < (letters + 1) / 2; ++n)
            cjk += pool[n % 20];
        return cjk + out;
    }
    // Each word a third longer, so lines still break between words.
    static const char* extra[] = {"ä", "ö", "ü", "ß", "Ä", "Ö", "Ü"};
    std::string de;
    size_t word = 0, n = 0;
    auto pad = [&] {
        // "Cash" gets (4 + 2) / 3 = 2 extras, "Cashäö"; an empty word gets none.
        for (size_t k = 0; k < (word + 2) / 3; ++k)
            de += extra[n++ % 7];
        word = 0;
    };
    for (char ch : out) {
        if (ch == ' ') pad();
        de += ch;
        if (ch != ' ' && (static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++word;
    }
    // The last word has no space after it.
    pad();
    return de;
}

std::string PseudoLanguage::TranslateFormat(const std::string& key, const Payload& args) {
    // Arguments go in last, so their values are not lengthened.
    return RefLanguage::GetValueParam(Translate(key), args);
}
