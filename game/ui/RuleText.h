#pragma once
// A text a window shows, as the language key and its arguments, so the window can hand both to
// its text element (and a language change can redo it) and tests can read them untranslated.
#include <string>

#include "core/SendValue.h"
#include "core/Util.h"

struct RuleText {
    std::string key;
    Payload args;
    // Shown after the translated key ("Rank " followed by the number).
    std::string suffix;

    bool Empty() const { return key.empty() && suffix.empty(); }
    // The shown text in the current language.
    std::string Resolve() const {
        if (key.empty()) return suffix;
        return (args.empty() ? Util::Translate(key) : Util::TranslateFormat(key, args)) + suffix;
    }
};
