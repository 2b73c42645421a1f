#include "refdata/RefLanguage.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>

#include "core/Send.h"
#include "engine/base/DeviceLanguage.h"
#include "refdata/RefCache.h"

namespace {

struct LanguageState {
    int curLang = eng::DeviceLanguage::English;
};

std::string GroupThousands(const std::string& digits) {
    // digits: optional '-', integer part, optional fraction.
    size_t start = digits[0] == '-' ? 1 : 0;
    size_t dot = digits.find('.');
    if (dot == std::string::npos) dot = digits.size();
    std::string out = digits.substr(0, start);
    const std::string intPart = digits.substr(start, dot - start);
    for (size_t i = 0; i < intPart.size(); ++i) {
        out += intPart[i];
        const size_t left = intPart.size() - i - 1;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return out + digits.substr(dot);
}

// Fixed notation rounded half away from zero, as the invariant number formats round.
std::string Fixed(double v, int decimals) {
    const double scale = std::pow(10.0, decimals);
    double r = std::round(std::fabs(v) * scale) / scale;
    if (!std::isfinite(r)) r = std::fabs(v);
    std::string s = fmt::format("{:.{}f}", r, decimals);
    if (v < 0 && r != 0.0) s = "-" + s;
    return s;
}

// Shortest round-trip text with an upper-case, signed, two-digit exponent ("1E+15").
std::string ExponentStyle(std::string s) {
    const auto e = s.find('e');
    if (e == std::string::npos) return s;
    std::string mant = s.substr(0, e);
    std::string ex = s.substr(e + 1);
    char sign = '+';
    if (!ex.empty() && (ex[0] == '+' || ex[0] == '-')) {
        sign = ex[0];
        ex = ex.substr(1);
    }
    while (ex.size() < 2)
        ex = "0" + ex;
    return mant + "E" + sign + ex;
}

std::string General(double v) {
    // The shortest text, in exponent form from 1E+15 up as the default number format writes
    // it (fmt itself switches only at 1e16).
    if (std::isfinite(v) && std::fabs(v) >= 1e15) {
        char buf[64];
        const auto [end, ec] =
            std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
        if (ec == std::errc()) return ExponentStyle(std::string(buf, end));
    }
    return ExponentStyle(fmt::format("{}", v));
}

std::string Custom(double v, const std::string& pattern) {
    // Patterns of '0', '#', '.', ',' and a trailing or leading '%': "#%", "0.#%", "#,##0.00".
    const bool percent = pattern.find('%') != std::string::npos;
    if (percent) v *= 100.0;
    const size_t dot = pattern.find('.');
    const std::string intPat = pattern.substr(0, dot);
    const std::string fracPat = dot == std::string::npos ? std::string() : pattern.substr(dot + 1);
    int minFrac = 0, maxFrac = 0, minInt = 0;
    for (char c : fracPat) {
        if (c == '0') ++minFrac, ++maxFrac;
        if (c == '#') ++maxFrac;
    }
    for (char c : intPat)
        if (c == '0') ++minInt;
    const bool group = intPat.find(',') != std::string::npos;
    std::string s = Fixed(v, maxFrac);
    bool neg = !s.empty() && s[0] == '-';
    if (neg) s = s.substr(1);
    std::string ip = s.substr(0, s.find('.'));
    std::string fp = s.find('.') == std::string::npos ? std::string() : s.substr(s.find('.') + 1);
    while (static_cast<int>(fp.size()) > minFrac && !fp.empty() && fp.back() == '0')
        fp.pop_back();
    // Leading zeros beyond the pattern's '0' digits disappear ("#" shows 0 as nothing).
    while (ip.size() > 1 && ip[0] == '0')
        ip.erase(0, 1);
    if (ip == "0" && minInt == 0) ip.clear();
    while (static_cast<int>(ip.size()) < minInt)
        ip = "0" + ip;
    if (group && !ip.empty()) ip = GroupThousands(ip);
    if (ip.empty() && fp.empty()) neg = false;
    std::string out = (neg ? "-" : "") + ip + (fp.empty() ? "" : "." + fp);
    if (percent) out = pattern.front() == '%' ? "%" + out : out + "%";
    return out;
}

std::string Numeric(double v, bool integral, const std::string& format) {
    if (format.empty()) return integral ? fmt::format("{}", static_cast<long long>(v)) : General(v);
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
    const std::string digits = format.substr(1);
    int precision = -1;
    bool standard = digits.size() <= 2;
    for (char c : digits)
        standard = standard && c >= '0' && c <= '9';
    if (standard && !digits.empty()) precision = std::stoi(digits);
    if (standard) {
        switch (kind) {
            case 'F':
                return Fixed(v, precision < 0 ? 2 : precision);
            case 'N':
                return GroupThousands(Fixed(v, precision < 0 ? 2 : precision));
            case 'P':
                return GroupThousands(Fixed(v * 100.0, precision < 0 ? 2 : precision)) + "%";
            case 'D':
                if (integral) {
                    std::string s = fmt::format("{}", std::llabs(static_cast<long long>(v)));
                    while (static_cast<int>(s.size()) < precision)
                        s = "0" + s;
                    return (v < 0 ? "-" : "") + s;
                }
                break;
            case 'G':
                if (precision <= 0)
                    return integral ? fmt::format("{}", static_cast<long long>(v)) : General(v);
                return fmt::format("{:.{}G}", v, precision);
            case 'E': {
                std::string s = fmt::format("{:.{}E}", v, precision < 0 ? 6 : precision);
                // Three exponent digits, as the invariant "E" format writes them.
                const auto e = s.find('E');
                std::string ex = s.substr(e + 2);
                while (ex.size() < 3)
                    ex = "0" + ex;
                return s.substr(0, e + 2) + ex;
            }
            case 'X':
                if (integral) {
                    const auto u = static_cast<unsigned long long>(static_cast<long long>(v));
                    std::string s = std::isupper(static_cast<unsigned char>(format[0]))
                                        ? fmt::format("{:X}", u)
                                        : fmt::format("{:x}", u);
                    while (static_cast<int>(s.size()) < precision)
                        s = "0" + s;
                    return s;
                }
                break;
            default:
                break;
        }
    }
    return Custom(v, format);
}

}  // namespace

void RefLanguage::LoadByLine(const FieldMap& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    const int lang = eng::DeviceLanguage::Current();
    SetCurLang(lang);
    eng::Log::Info("Set Language :{}", eng::DeviceLanguage::Name(lang));
    Send::SendMsg(SendType::LangChange, {});
    Key = GetString("Key");
    CN = GetString("CN");
}

int RefLanguage::CurLang() {
    return RefCache::Instance().Get<LanguageState>().curLang;
}
void RefLanguage::SetCurLang(int lang) {
    RefCache::Instance().Get<LanguageState>().curLang = lang;
}

std::string RefLanguage::GetValue(const std::string& _key) {
    return _key.empty() ? "" : _key;
}

std::string RefLanguage::GetValueParam(const std::string& _key, const Payload& _obj) {
    return Format(GetValue(_key), _obj);
}

std::string RefLanguage::FormatValue(const SendValue& value, const std::string& format) {
    const auto& st = value.storage();
    if (auto* v = std::get_if<int32_t>(&st)) return Numeric(*v, true, format);
    if (auto* v = std::get_if<int64_t>(&st)) {
        if (format.empty()) return fmt::format("{}", *v);
        return Numeric(static_cast<double>(*v), true, format);
    }
    if (auto* v = std::get_if<float>(&st)) {
        if (format.empty()) return ExponentStyle(fmt::format("{}", *v));
        return Numeric(static_cast<double>(*v), false, format);
    }
    if (auto* v = std::get_if<double>(&st)) return Numeric(*v, false, format);
    if (auto* v = std::get_if<bool>(&st)) return *v ? "True" : "False";
    if (auto* v = std::get_if<std::string>(&st)) return *v;
    if (auto* v = std::get_if<glm::vec3>(&st))
        return fmt::format("({:.2f}, {:.2f}, {:.2f})", v->x, v->y, v->z);
    if (auto* v = std::get_if<EnumValue>(&st)) return Numeric(v->value, true, format);
    return "";
}

std::string RefLanguage::Format(const std::string& format, const Payload& args) {
    std::string out;
    out.reserve(format.size() + 16);
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') ++i;
            out += '}';
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        const size_t close = format.find('}', i);
        if (close == std::string::npos) {
            eng::Log::Error("Format: unclosed placeholder in \"{}\"", format);
            out += format.substr(i);
            break;
        }
        const std::string spec = format.substr(i + 1, close - i - 1);
        const std::string whole = format.substr(i, close - i + 1);
        i = close + 1;
        std::string head = spec, fmtPart;
        if (const auto colon = spec.find(':'); colon != std::string::npos) {
            head = spec.substr(0, colon);
            fmtPart = spec.substr(colon + 1);
        }
        int align = 0;
        if (const auto comma = head.find(','); comma != std::string::npos) {
            if (!RefBase::TryParseInt(head.substr(comma + 1), align)) {
                eng::Log::Error("Format: bad placeholder {} in \"{}\"", whole, format);
                out += whole;
                continue;
            }
            head = head.substr(0, comma);
        }
        int index = -1;
        if (!RefBase::TryParseInt(head, index) || index < 0) {
            eng::Log::Error("Format: bad placeholder {} in \"{}\"", whole, format);
            out += whole;
            continue;
        }
        if (static_cast<size_t>(index) >= args.size()) {
            eng::Log::Error("Format: no argument for {} in \"{}\"", whole, format);
            out += whole;
            continue;
        }
        std::string text = FormatValue(args[static_cast<size_t>(index)], fmtPart);
        const size_t width = static_cast<size_t>(std::abs(align));
        if (text.size() < width) {
            const std::string pad(width - text.size(), ' ');
            text = align > 0 ? pad + text : text + pad;
        }
        out += text;
    }
    return out;
}
