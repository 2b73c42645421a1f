/*
 * Supplies the fallback translator, which returns the key itself as the text and leaves any format
 * arguments unused.
 */
#include "core/NullLanguageSeam.h"

std::unique_ptr<ILanguageSeam> ILanguageSeam::MakeNull() {
    return std::make_unique<NullLanguageSeam>();
}

std::string NullLanguageSeam::Translate(const std::string& key) {
    m_log.Skipped("Translate");
    return key;
}

std::string NullLanguageSeam::TranslateFormat(const std::string& key, const Payload&) {
    m_log.Skipped("TranslateFormat");
    return key;
}
