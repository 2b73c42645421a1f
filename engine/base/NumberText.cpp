#include "engine/base/NumberText.h"

#include <fmt/format.h>
#include <locale.h>
#include <stdlib.h>

#include <cerrno>
#include <cmath>
#include <cstring>

namespace eng {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool StartsWithNoCase(const char* p, const char* last, const char* word) {
    const size_t n = std::strlen(word);
    if (static_cast<size_t>(last - p) < n) return false;
    for (size_t i = 0; i < n; ++i) {
        char c = p[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != word[i]) return false;
    }
    return true;
}

// The end of the longest prefix from_chars(general) would read, or `first` when there is none.
const char* MatchEnd(const char* first, const char* last) {
    const char* p = first;
    if (p < last && *p == '-') ++p;
    if (StartsWithNoCase(p, last, "infinity")) return p + 8;
    if (StartsWithNoCase(p, last, "inf")) return p + 3;
    if (StartsWithNoCase(p, last, "nan")) {
        p += 3;
        // nan(n-char-sequence) is taken whole or not at all.
        if (p < last && *p == '(') {
            const char* q = p + 1;
            while (q < last && (IsDigit(*q) || *q == '_' || (*q >= 'a' && *q <= 'z') ||
                                (*q >= 'A' && *q <= 'Z')))
                ++q;
            if (q < last && *q == ')') return q + 1;
        }
        return p;
    }
    const char* digits = p;
    while (p < last && IsDigit(*p))
        ++p;
    bool any = p > digits;
    if (p < last && *p == '.') {
        const char* frac = ++p;
        while (p < last && IsDigit(*p))
            ++p;
        any = any || p > frac;
    }
    if (!any) return first;
    if (p < last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q < last && (*q == '+' || *q == '-')) ++q;
        const char* exp = q;
        while (q < last && IsDigit(*q))
            ++q;
        if (q > exp) p = q;  // a bare "e" is not part of the number
    }
    return p;
}

locale_t CLocale() {
    // One handle for the program's life: strtod_l reads '.' whatever the user's locale says.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

template <typename T, typename F>
std::from_chars_result Fallback(const char* first, const char* last, T& out, F convert) {
    const char* end = MatchEnd(first, last);
    if (end == first) return {first, std::errc::invalid_argument};
    const std::string text(first, end);
    errno = 0;
    char* stop = nullptr;
    const T v = convert(text.c_str(), &stop, CLocale());
    if (stop != text.c_str() + text.size()) return {first, std::errc::invalid_argument};
    // As from_chars: a subnormal result is a value, only overflow and underflow to zero fail.
    if (errno == ERANGE && (v == 0 || std::isinf(v))) return {end, std::errc::result_out_of_range};
    out = v;
    return {end, std::errc()};
}

}  // namespace

namespace numtext {

std::from_chars_result ParseFloatFallback(const char* first, const char* last, double& out) {
    return Fallback(first, last, out, strtod_l);
}

std::from_chars_result ParseFloatFallback(const char* first, const char* last, float& out) {
    return Fallback(first, last, out, strtof_l);
}

}  // namespace numtext

#if defined(__cpp_lib_to_chars)
std::from_chars_result ParseFloat(const char* first, const char* last, double& out) {
    return std::from_chars(first, last, out, std::chars_format::general);
}
std::from_chars_result ParseFloat(const char* first, const char* last, float& out) {
    return std::from_chars(first, last, out, std::chars_format::general);
}
#else
std::from_chars_result ParseFloat(const char* first, const char* last, double& out) {
    return numtext::ParseFloatFallback(first, last, out);
}
std::from_chars_result ParseFloat(const char* first, const char* last, float& out) {
    return numtext::ParseFloatFallback(first, last, out);
}
#endif

std::string ShortestScientific(double v) {
    if (std::isnan(v)) return std::signbit(v) ? "-nan" : "nan";
    if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
    // fmt's shortest digits (Dragonbox), re-laid as d.ddde+XX: the same digits to_chars picks.
    const std::string s = fmt::format("{}", v);
    std::string digits;
    int pointAt = -1;  // digits before the decimal point
    int exp10 = 0;
    bool negative = false;
    size_t i = 0;
    if (i < s.size() && s[i] == '-') {
        negative = true;
        ++i;
    }
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (IsDigit(c)) {
            digits.push_back(c);
        } else if (c == '.') {
            pointAt = static_cast<int>(digits.size());
        } else if (c == 'e' || c == 'E') {
            exp10 = std::atoi(s.c_str() + i + 1);
            break;
        }
    }
    if (pointAt < 0) pointAt = static_cast<int>(digits.size());
    // Leading zeros ("0.00012") move the point; trailing zeros ("1200") are not significant.
    size_t lead = 0;
    while (lead + 1 < digits.size() && digits[lead] == '0')
        ++lead;
    int exponent = pointAt - 1 - static_cast<int>(lead) + exp10;
    digits.erase(0, lead);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    if (digits == "0") exponent = 0;
    std::string out = negative ? "-" : "";
    out += digits[0];
    if (digits.size() > 1) {
        out += '.';
        out.append(digits, 1, std::string::npos);
    }
    out += exponent < 0 ? "e-" : "e+";
    const int a = exponent < 0 ? -exponent : exponent;
    if (a < 10) out += '0';
    out += std::to_string(a);
    return out;
}

}  // namespace eng
