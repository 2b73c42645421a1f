#pragma once
// No language table: a key stands for its own text, as the lookup does for a missing key.
#include "core/ILanguageSeam.h"
#include "core/SeamSkipLog.h"

class NullLanguageSeam : public ILanguageSeam {
  public:
    std::string Translate(const std::string& key) override;
    std::string TranslateFormat(const std::string& key, const Payload& args) override;

  private:
    SeamSkipLog m_log{"LanguageSeam"};
};
