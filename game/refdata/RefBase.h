#pragma once
// Base of every table row: reads one parsed line through typed accessors that log a table
// error (with row type, row number and column) instead of failing.
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/base/Log.h"
#include "refdata/EnumTraits.h"

using FieldMap = std::unordered_map<std::string, std::string>;

class RefBase {
  public:
    virtual ~RefBase() = default;

    virtual std::string GetFirstKeyName() const { return "refbase"; }
    // Derived rows call this first, then read their columns.
    virtual void LoadByLine(const FieldMap& _value, int _line);
    // The row type's name as the diagnostics spell it ("RefRoom").
    virtual const char* RefName() const { return "RefBase"; }

    void ClearData() { lineValue = nullptr; }
    int Line() const { return line; }

    // en-US parsing of one whole field; surrounding white space is allowed.
    static bool TryParseInt(std::string_view text, int& out);
    static bool TryParseInt64(std::string_view text, long long& out);
    static bool TryParseFloat(std::string_view text, float& out);
    static bool TryParseDouble(std::string_view text, double& out);
    static bool TryParseBool(std::string_view text, bool& out);

    // List columns: ',' between elements, '|' between inner lists; pieces that do not parse
    // are left out, an empty group gives an empty inner list.
    static std::vector<int> SplitIntList(std::string_view text);
    static std::vector<double> SplitDoubleList(std::string_view text);
    static std::vector<std::vector<double>> SplitDoubleListList(std::string_view text);

    // Generic value parsing; empty text gives the type's default, a failure is logged.
    template <typename T>
    static std::optional<T> ParseValue(const std::string& value);
    template <typename T>
    static std::vector<T> GetList(const std::string& orgi, char separator);

  protected:
    int GetInt(const std::string& key) const;
    float GetFloat(const std::string& key) const;
    bool GetBool(const std::string& key) const;
    std::string GetString(const std::string& key) const;
    // A double column: the text parsed, 0 when it does not parse.
    double GetDouble(const std::string& key) const;
    template <typename E>
    E GetEnum(const std::string& key) const;
    template <typename T>
    std::vector<T> GetList(const std::string& key) const {
        const std::string* text = Field(key);
        return text ? GetList<T>(*text, ',') : std::vector<T>{};
    }

    // The field text, or nullptr (and the table error) when the column is absent.
    const std::string* Field(const std::string& key) const;
    void LogTableError(const std::string& key, const std::string& text) const;
    static void LogEnumError(const std::string& key, std::string_view typeName,
                             const std::string& text);

    const FieldMap* lineValue = nullptr;  // the line being read, only during LoadByLine
    int line = 0;
};

template <typename E>
E RefBase::GetEnum(const std::string& key) const {
    const std::string* text = Field(key);
    if (text && text->empty()) return static_cast<E>(0);
    const std::string value = text ? *text : std::string();
    if (auto parsed = EnumParse<E>(value, true)) return *parsed;
    LogEnumError(key, EnumTypeName<E>(), value);
    return static_cast<E>(0);
}

template <typename T>
std::optional<T> RefBase::ParseValue(const std::string& value) {
    if (value.empty()) return T{};
    bool ok = false;
    T out{};
    const char* typeName = "";
    if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        ok = TryParseBool(value, out);
        typeName = "Boolean";
    } else if constexpr (std::is_same_v<T, int>) {
        ok = TryParseInt(value, out);
        typeName = "Int32";
    } else if constexpr (std::is_same_v<T, float>) {
        ok = TryParseFloat(value, out);
        typeName = "Single";
    } else if constexpr (std::is_same_v<T, double>) {
        ok = TryParseDouble(value, out);
        typeName = "Double";
    } else if constexpr (std::is_enum_v<T>) {
        if (auto e = EnumParse<T>(value, true)) {
            out = *e;
            ok = true;
        }
        typeName = EnumTypeName<T>().data();
    } else {
        static_assert(std::is_same_v<T, void>, "ParseValue: unsupported type");
    }
    if (ok) return out;
    eng::Log::Error("ParseValue type:{}, value:{}, failed: {}", typeName, value,
                    "the text is not a valid value of the type");
    return std::nullopt;
}

template <typename T>
std::vector<T> RefBase::GetList(const std::string& orgi, char separator) {
    std::vector<T> out;
    if (orgi.empty()) return out;
    size_t start = 0;
    while (true) {
        const size_t end = orgi.find(separator, start);
        std::string piece = orgi.substr(start, end == std::string::npos ? end : end - start);
        // Trim like the field texts are trimmed.
        const auto b = piece.find_first_not_of(" \t\r\n");
        const auto e = piece.find_last_not_of(" \t\r\n");
        piece = b == std::string::npos ? std::string() : piece.substr(b, e - b + 1);
        if (auto v = ParseValue<T>(piece)) out.push_back(std::move(*v));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}
