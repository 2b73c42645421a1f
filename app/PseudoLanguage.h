#pragma once
// A developer's stand-in language for checking layouts before translations exist: "de" makes
// every text a third longer with umlauts, "cjk" writes Chinese characters instead. Set before
// the boot wires the real lookup, it stays in place of it.
#include <memory>
#include <string>

#include "core/ILanguageSeam.h"

class PseudoLanguage : public ILanguageSeam {
  public:
    // nullptr (and false) for an unknown mode.
    static std::unique_ptr<PseudoLanguage> Make(const std::string& mode);

    std::string Translate(const std::string& key) override;
    std::string TranslateFormat(const std::string& key, const Payload& args) override;

  private:
    explicit PseudoLanguage(bool cjk) : m_cjk(cjk) {}
    bool m_cjk;
};
