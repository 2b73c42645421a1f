#pragma once
// The language table and the text lookup every shown text goes through. The key is the
// English wording; each language has a column named by its tag (LanguageColumns). A missing
// row, column or cell shows the English text.
#include <array>
#include <string>
#include <vector>

#include "core/SendValue.h"
#include "refdata/LanguageColumns.h"
#include "refdata/RefRow.h"

class RefLanguage : public RefRow<RefLanguage, std::string> {
  public:
    static constexpr const char* kRefName = "RefLanguage";

    std::string Key;
    // The texts by language slot (LanguageColumns::kAll order); "" where none is given. The
    // English slot, when filled, replaces the key's own wording.
    std::array<std::string, LanguageColumns::kCount> Values;
    // Simplified Chinese, the one translation column the table had first.
    const std::string& CN() const { return Values[1]; }

    std::string GetFirstKeyName() const override { return "Key"; }
    // The row's key as the lookup finds it: the key text unescaped.
    static std::string KeyOf(const std::string& keyText) { return Unescape(keyText); }
    // A row without a key is refused; a cell whose placeholders or tags differ from the key's
    // is logged and left empty (the English text shows).
    void LoadByLine(const FieldMap& _value, int _line) override;

    // The language the lookup answers in; English (10) until the language choice sets it.
    static int CurLang();
    static void SetCurLang(int lang);

    // "" for an empty key; the current language's text; the English text when the table has
    // no row, column or cell for it.
    static std::string GetValue(const std::string& _key);
    // The same in a given language (tools, tests).
    static std::string GetValueIn(int lang, const std::string& _key);
    // The translated cell itself, "" when there is none (no English fallback).
    static std::string Cell(int lang, const std::string& _key);

    // Before loading: forgets the problems of an earlier load.
    static void BeginLoad();
    // After loading: logs the language columns the table lacks. Tools read the problems.
    static void FinishLoad();
    static const std::vector<std::string>& Problems();
    static bool HasColumn(int slot);
    // Why a translation cannot stand for its key ("" when it can): other placeholders,
    // unbalanced braces or other rich-text tags.
    static std::string Mismatch(const std::string& key, const std::string& text);
    // The table text escapes: "\n" is a line break, "\t" a tab, "\\" a backslash.
    static std::string Unescape(const std::string& text);
    // GetValue with {0}, {1}, ... replaced by the arguments (composite formatting, en-US).
    static std::string GetValueParam(const std::string& _key, const Payload& _obj);
    // Composite formatting: {index[,alignment][:format]}, "{{" and "}}" for braces. A
    // placeholder without an argument or with bad syntax is logged and kept as written.
    static std::string Format(const std::string& format, const Payload& args);
    // One argument in the en-US conventions with an optional numeric format ("N0", "F2", "#%").
    static std::string FormatValue(const SendValue& value, const std::string& format);
};
