#pragma once
// The language lookup behind every shown text.
#include <memory>
#include <string>

#include "core/SendValue.h"

class ILanguageSeam {
  public:
    virtual ~ILanguageSeam() = default;
    // A key's text in the current language.
    virtual std::string Translate(const std::string& key) = 0;
    // A key's text with {0}, {1}, ... filled from args.
    virtual std::string TranslateFormat(const std::string& key, const Payload& args) = 0;

    static std::unique_ptr<ILanguageSeam> MakeNull();
};
