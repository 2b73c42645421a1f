#include "refdata/RefBase.h"

#include "engine/base/NumberText.h"
#include "refdata/EnumTraits.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

std::string_view Trim(std::string_view s) {
    const auto b = s.find_first_not_of(" \t\r\n\v\f");
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(" \t\r\n\v\f");
    return s.substr(b, e - b + 1);
}

// A leading '+' is accepted like the invariant number rules accept it.
std::string_view StripPlus(std::string_view s) {
    // from_chars takes no leading '+', so it is cut here; "+-5" keeps it and is refused instead of
    // being read as -5.
    if (s.size() > 1 && s[0] == '+' && s[1] != '-') return s.substr(1);
    return s;
}

// "1,000" as the en-US rules read it: commas between groups of three digits before any '.'
// or exponent are dropped; a comma anywhere else leaves the text as it is (and unreadable).
std::string WithoutGrouping(std::string_view text) {
    const size_t end = std::min(text.find_first_of(".eE"), text.size());
    const std::string_view whole = text.substr(0, end);
    if (whole.find(',') == std::string_view::npos) return std::string(text);
    const size_t digits = whole.find_first_of("0123456789");
    if (digits == std::string_view::npos) return std::string(text);
    std::string out(whole.substr(0, digits));
    size_t run = 0;
    bool first = true;
    // "1,234,567" meets its commas with run at 1 and then 3 and ends with 3, giving "1234567";
    // "12,34" ends with run at 2 and comes back unchanged.
    for (size_t i = digits; i < whole.size(); ++i) {
        const char c = whole[i];
        if (c == ',') {
            if ((first && (run == 0 || run > 3)) || (!first && run != 3)) return std::string(text);
            first = false;
            run = 0;
            continue;
        }
        ++run;
        out += c;
    }
    if (!first && run != 3) return std::string(text);
    out += text.substr(end);
    return out;
}

template <typename T>
bool ParseWhole(std::string_view raw, T& out) {
    const std::string ungrouped = WithoutGrouping(Trim(raw));
    std::string_view text = StripPlus(ungrouped);
    if (text.empty()) return false;
    T v{};
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Leftover text, such as ".5" in "12.5", and overflow both fail, and out keeps its old value.
    if (ec != std::errc() || p != text.data() + text.size()) return false;
    out = v;
    return true;
}

// Floating text: digits with an optional '.' fraction and exponent; "Infinity" and "NaN" are
// not balance values and are refused.
template <typename T>
bool ParseReal(std::string_view raw, T& out) {
    const std::string ungrouped = WithoutGrouping(Trim(raw));
    std::string_view text = StripPlus(ungrouped);
    if (text.empty()) return false;
    T v{};
    auto [p, ec] = eng::ParseFloat(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || p != text.data() + text.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// Refused pieces close up: "1,x,3" gives {1, 3}, so an index in the result need not be the
// position in the text.
template <typename T, typename F>
std::vector<T> SplitParsed(std::string_view text, char sep, F parse) {
    std::vector<T> out;
    size_t start = 0;
    // After a trailing separator start equals the size, which substr still allows.
    while (start <= text.size()) {
        const size_t end = text.find(sep, start);
        const std::string_view piece = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        T v{};
        if (parse(piece, v)) out.push_back(v);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return out;
}

}  // namespace

// Stores the address, not a copy: _value has to outlive the reads that follow.
void RefBase::LoadByLine(const FieldMap& _value, int _line) {
    lineValue = &_value;
    line = _line;
}

bool RefBase::TryParseInt(std::string_view text, int& out) {
    return ParseWhole(text, out);
}
bool RefBase::TryParseInt64(std::string_view text, long long& out) {
    return ParseWhole(text, out);
}
bool RefBase::TryParseFloat(std::string_view text, float& out) {
    return ParseReal(text, out);
}
bool RefBase::TryParseDouble(std::string_view text, double& out) {
    return ParseReal(text, out);
}

// Takes just the two words; "1", "0" and empty text are refused and leave out as it was.
bool RefBase::TryParseBool(std::string_view text, bool& out) {
    text = Trim(text);
    if (enum_detail::EqualsIgnoreCase(text, "true")) {
        out = true;
        return true;
    }
    if (enum_detail::EqualsIgnoreCase(text, "false")) {
        out = false;
        return true;
    }
    return false;
}

std::vector<int> RefBase::SplitIntList(std::string_view text) {
    return SplitParsed<int>(text, ',',
                            [](std::string_view p, int& v) { return TryParseInt(p, v); });
}

std::vector<double> RefBase::SplitDoubleList(std::string_view text) {
    return SplitParsed<double>(text, ',',
                               [](std::string_view p, double& v) { return TryParseDouble(p, v); });
}

// "1,2||3" gives {{1, 2}, {}, {3}}, and empty text gives one empty inner list rather than none.
std::vector<std::vector<double>> RefBase::SplitDoubleListList(std::string_view text) {
    std::vector<std::vector<double>> out;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('|', start);
        out.push_back(SplitDoubleList(text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start)));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return out;
}

// The pointer leads into the map given to LoadByLine and is valid only while that entry exists.
// With no line set, the result is the same as for an absent column.
const std::string* RefBase::Field(const std::string& key) const {
    if (lineValue) {
        auto it = lineValue->find(key);
        if (it != lineValue->end()) return &it->second;
    }
    LogTableError(key, "");
    return nullptr;
}

void RefBase::LogTableError(const std::string& key, const std::string& text) const {
    eng::Log::Error("表\"{}\"：第{}行第{}列数据填写错误: {}", RefName(), line, key, text);
}

// Static, so it has no row at hand: the message carries the column and the enum type but no line
// number.
void RefBase::LogEnumError(const std::string& key, std::string_view typeName,
                           const std::string& text) {
    eng::Log::Error("字段名{}:填写错误 {}枚举不存在{}这个值, 将返回一个默认值", key, typeName,
                    text);
}

// An absent column is logged by Field, while text that does not parse, such as "12.5", becomes 0
// without a message.
int RefBase::GetInt(const std::string& key) const {
    const std::string* text = Field(key);
    int v = 0;
    if (text && !TryParseInt(*text, v)) v = 0;
    return v;
}

float RefBase::GetFloat(const std::string& key) const {
    const std::string* text = Field(key);
    float v = 0.0f;
    if (text && !TryParseFloat(*text, v)) v = 0.0f;
    return v;
}

bool RefBase::GetBool(const std::string& key) const {
    const std::string* text = Field(key);
    // An empty cell is a quiet false; other unreadable text is logged, unlike in the number
    // getters.
    if (!text || text->empty()) return false;
    bool v = false;
    if (!TryParseBool(*text, v)) {
        LogTableError(key, *text);
        return false;
    }
    return v;
}

std::string RefBase::GetString(const std::string& key) const {
    const std::string* text = Field(key);
    return text ? *text : std::string();
}

// An absent column arrives here as an empty string, which fails to parse and gives 0.
double RefBase::GetDouble(const std::string& key) const {
    double v = 0.0;
    if (!TryParseDouble(GetString(key), v)) v = 0.0;
    return v;
}
