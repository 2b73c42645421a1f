#pragma once
// The language rows (not loaded) and the text lookup every shown text goes through. The key is
// the English wording, and with no translations loaded the lookup returns it unchanged.
#include <string>

#include "core/SendValue.h"
#include "refdata/RefRow.h"

class RefLanguage : public RefRow<RefLanguage, std::string> {
  public:
    static constexpr const char* kRefName = "RefLanguage";

    std::string Key;
    std::string CN;

    std::string GetFirstKeyName() const override { return "Key"; }
    // Also switches the row language to the device language, as reading a language row does.
    void LoadByLine(const FieldMap& _value, int _line) override;

    // The row language, English (10) until a language row is read.
    static int CurLang();
    static void SetCurLang(int lang);

    // "" for an empty key, otherwise the key itself.
    static std::string GetValue(const std::string& _key);
    // GetValue with {0}, {1}, ... replaced by the arguments (composite formatting, en-US).
    static std::string GetValueParam(const std::string& _key, const Payload& _obj);
    // Composite formatting: {index[,alignment][:format]}, "{{" and "}}" for braces. A
    // placeholder without an argument or with bad syntax is logged and kept as written.
    static std::string Format(const std::string& format, const Payload& args);
    // One argument in the en-US conventions with an optional numeric format ("N0", "F2", "#%").
    static std::string FormatValue(const SendValue& value, const std::string& format);
};
