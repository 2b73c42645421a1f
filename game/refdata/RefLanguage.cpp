#include "refdata/RefLanguage.h"

#include <fmt/format.h>

#include <algorithm>
#include <bitset>
#include <cctype>
#include <charconv>
#include <cmath>
#include <set>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/base/DeviceLanguage.h"
#include "engine/base/NumberText.h"
#include "refdata/RefCache.h"

namespace {

// One instance in RefCache serves loading and lookup alike. missingColumn has one bit per language
// slot.
struct LanguageState {
    int curLang = eng::DeviceLanguage::English;
    int slot = 0;
    std::bitset<LanguageColumns::kCount> missingColumn;
    // Set by a row that has a key. Without it, HasColumn would take the clear bits of an empty
    // table for columns that exist.
    bool anyRow = false;
    std::vector<std::string> problems;
    // Keys and cells already reported as missing, so a text shown every frame logs once.
    std::set<std::pair<int, std::string>> reported;
};

LanguageState& State() {
    return RefCache::Instance().Get<LanguageState>();
}

// Words, not values such as "x5" or "0/10".
bool HasWord(const std::string& s) {
    // Counts bytes, not characters: a Chinese character is several UTF-8 bytes from 0x80 up, so it
    // passes alone, while "x5" stops at one letter.
    int n = 0;
    for (unsigned char c : s)
        if ((std::isalpha(c) || c >= 0x80) && ++n >= 2) return true;
    return false;
}

// The placeholders of a format text in order of appearance, or why the braces are broken.
bool Placeholders(const std::string& s, std::multiset<std::string>& out, std::string& why) {
    // An entry is the whole placeholder, so "{0:N0}" and "{0}" differ. On a fault, out keeps what
    // was found before it.
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '{') {
            if (i + 1 < s.size() && s[i + 1] == '{') {
                ++i;
                continue;
            }
            const size_t close = s.find('}', i);
            const size_t nextOpen = s.find('{', i + 1);
            // A second '{' before the next '}' means the first was not closed: in "{0 and {1}" the
            // '{' at 7 comes before the '}' at 9.
            if (close == std::string::npos || (nextOpen != std::string::npos && nextOpen < close)) {
                why = "an unclosed '{'";
                return false;
            }
            out.insert(s.substr(i, close - i + 1));
            i = close;
        } else if (s[i] == '}') {
            if (i + 1 < s.size() && s[i + 1] == '}') {
                ++i;
                continue;
            }
            why = "a '}' without its '{'";
            return false;
        }
    }
    return true;
}

// Rich-text tags ("<color=#FF0000>", "</color>", "<size=40>") in order.
std::multiset<std::string> Tags(const std::string& s) {
    std::multiset<std::string> out;
    // The search resumes one character on, not after the '>', so "<3 <b>" still yields "<b>" once
    // the outer text is turned down.
    for (size_t i = s.find('<'); i != std::string::npos; i = s.find('<', i + 1)) {
        const size_t close = s.find('>', i);
        if (close == std::string::npos) break;
        const std::string tag = s.substr(i, close - i + 1);
        if (tag.size() > 2 && (std::isalpha(static_cast<unsigned char>(tag[1])) || tag[1] == '/'))
            out.insert(tag);
    }
    return out;
}

std::string Join(const std::multiset<std::string>& s) {
    std::string out;
    for (const auto& e : s)
        out += (out.empty() ? "" : " ") + e;
    return out.empty() ? "none" : out;
}

const char* const kBlanks = " \t\r\n";

std::string GroupThousands(const std::string& digits) {
    // digits: optional '-', integer part, optional fraction.
    size_t start = digits[0] == '-' ? 1 : 0;
    size_t dot = digits.find('.');
    if (dot == std::string::npos) dot = digits.size();
    std::string out = digits.substr(0, start);
    const std::string intPart = digits.substr(start, dot - start);
    for (size_t i = 0; i < intPart.size(); ++i) {
        out += intPart[i];
        // left counts the integer digits still to come: in "1234567" a comma follows the 1 (6
        // left) and the 4 (3 left), giving "1,234,567".
        const size_t left = intPart.size() - i - 1;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return out + digits.substr(dot);
}

// Fixed notation rounded half away from zero, as the invariant number formats round.
std::string Fixed(double v, int decimals) {
    // Rounding happens before fmt sees the number, because fmt takes an exact tie to the even
    // digit: 0.125 with two decimals becomes 12.5, then 13, then "0.13", where fmt alone writes
    // "0.12".
    const double scale = std::pow(10.0, decimals);
    double r = std::round(std::fabs(v) * scale) / scale;
    // A large v times scale can overflow to infinity; v is then written without this rounding.
    if (!std::isfinite(r)) r = std::fabs(v);
    std::string s = fmt::format("{:.{}f}", r, decimals);
    // The sign is dropped when the rounded value is zero, so -0.001 with two decimals is "0.00".
    if (v < 0 && r != 0.0) s = "-" + s;
    return s;
}

// Shortest round-trip text with an upper-case, signed, two-digit exponent ("1E+15").
std::string ExponentStyle(std::string s) {
    const auto e = s.find('e');
    // Text without an exponent passes unchanged, "inf" and "nan" included.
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
    if (std::isfinite(v) && std::fabs(v) >= 1e15) return ExponentStyle(eng::ShortestScientific(v));
    return ExponentStyle(fmt::format("{}", v));
}

// With "0.#%", 0.256 becomes 25.6, one fraction digit is allowed and none required, so the text is
// "25.6%"; with "#%" it is "26%".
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
    // Rounds to the most fraction digits the pattern allows; the loop below then strips zeros down
    // to the number it demands. With "0.0##", 1.5 goes from "1.500" to "1.5".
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
    // Without a '0' before the dot the zero goes: "#.##" writes 0.5 as ".5".
    if (ip == "0" && minInt == 0) ip.clear();
    while (static_cast<int>(ip.size()) < minInt)
        ip = "0" + ip;
    if (group && !ip.empty()) ip = GroupThousands(ip);
    if (ip.empty() && fp.empty()) neg = false;
    std::string out = (neg ? "-" : "") + ip + (fp.empty() ? "" : "." + fp);
    if (percent) out = pattern.front() == '%' ? "%" + out : out + "%";
    return out;
}

// A letter with up to two digits is a standard format, other text a pattern for Custom. "N0" takes
// the switch, "#%" fails the digit test, and "0" passes it but matches no case, so it reaches
// Custom too. A precision of -1 means none was given.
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
                    // Zeros are added before the sign, so -7 with "D3" is "-007".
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
                // e + 2 steps over the 'E' and its sign: "1.500000E+03" splits into "1.500000E+"
                // and "03", which is padded to "003".
                std::string ex = s.substr(e + 2);
                while (ex.size() < 3)
                    ex = "0" + ex;
                return s.substr(0, e + 2) + ex;
            }
            case 'X':
                if (integral) {
                    // A negative value shows its 64-bit two's complement, so -1 with "X" is
                    // sixteen F's.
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
    Key = Unescape(GetString("Key"));
    // The throw comes before anyRow is set, so a keyless row does not count as loaded.
    if (Key.empty())
        throw std::runtime_error("language table line " + std::to_string(_line) +
                                 ": a row without a key is left out");
    LanguageState& st = State();
    st.anyRow = true;
    for (size_t i = 0; i < LanguageColumns::kCount; ++i) {
        const auto& lang = LanguageColumns::kAll[i];
        const auto it = _value.find(std::string(lang.column));
        if (it == _value.end()) {
            // One row whose map lacks the field is enough to mark the column until BeginLoad
            // clears the bit.
            st.missingColumn.set(i);
            continue;
        }
        std::string text = Unescape(it->second);
        if (text.empty()) continue;
        if (const std::string why = Mismatch(Key, text); !why.empty()) {
            const std::string problem = "language table line " + std::to_string(_line) +
                                        " column " + std::string(lang.column) + ": " + why +
                                        "; \"" + Key + "\" shows in English";
            eng::Log::Error("{}", problem);
            st.problems.push_back(problem);
            // The rejected cell stays "" in Values, which is what makes GetValueIn fall back.
            continue;
        }
        Values[i] = std::move(text);
    }
}

// Must run before the first row, since loading only sets missingColumn bits and does not clear
// them. curLang and slot are left as they are.
void RefLanguage::BeginLoad() {
    LanguageState& st = State();
    st.missingColumn.reset();
    st.anyRow = false;
    st.problems.clear();
    st.reported.clear();
}

void RefLanguage::FinishLoad() {
    LanguageState& st = State();
    if (!st.anyRow) return;
    // Starts at 1 because a missing English column costs nothing: the key itself is the English
    // wording.
    for (size_t i = 1; i < LanguageColumns::kCount; ++i) {
        if (!st.missingColumn.test(i)) continue;
        const auto& lang = LanguageColumns::kAll[i];
        const std::string problem = "language table: no column \"" + std::string(lang.column) +
                                    "\"; " + std::string(lang.english) + " shows in English";
        eng::Log::Error("{}", problem);
        st.problems.push_back(problem);
    }
}

const std::vector<std::string>& RefLanguage::Problems() {
    return State().problems;
}

bool RefLanguage::HasColumn(int slot) {
    const LanguageState& st = State();
    return slot >= 0 && static_cast<size_t>(slot) < LanguageColumns::kCount && st.anyRow &&
           !st.missingColumn.test(static_cast<size_t>(slot));
}

std::string RefLanguage::Mismatch(const std::string& key, const std::string& text) {
    std::multiset<std::string> want, got;
    std::string why;
    // A broken key can leave some entries in want; once they are cleared, the text passes only if
    // it has no placeholders.
    if (!Placeholders(key, want, why)) want.clear();  // a broken key is matched as it stands
    if (!Placeholders(text, got, why)) return "the text has " + why;
    // Multisets ignore order but keep counts: for the key "{0}/{1}", "{1} of {0}" passes, while
    // "{0}" alone fails with "placeholders {0} where the key has {0} {1}".
    if (want != got) return "placeholders " + Join(got) + " where the key has " + Join(want);
    const auto keyTags = Tags(key), textTags = Tags(text);
    if (keyTags != textTags)
        return "tags " + Join(textTags) + " where the key has " + Join(keyTags);
    return {};
}

std::string RefLanguage::Unescape(const std::string& text) {
    if (text.find('\\') == std::string::npos) return text;
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            const char n = text[i + 1];
            // Both characters are consumed together, so an escaped backslash followed by n gives a
            // backslash and an n, not a line break. An unknown pair or a lone backslash at the end
            // stays as written.
            if (n == 'n' || n == 't' || n == '\\') {
                out += n == 'n' ? '\n' : n == 't' ? '\t' : '\\';
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

int RefLanguage::CurLang() {
    return State().curLang;
}
void RefLanguage::SetCurLang(int lang) {
    LanguageState& st = State();
    st.curLang = lang;
    // GetValueIn uses this stored slot when asked for curLang, so the two must change together.
    st.slot = LanguageColumns::SlotOf(lang);
}

// Needs the exact key, without GetValueIn's second try on the trimmed one. No row, no slot for the
// language and an empty cell give the same "".
std::string RefLanguage::Cell(int lang, const std::string& _key) {
    const int slot = LanguageColumns::SlotOf(lang);
    const RefLanguage* row = _key.empty() ? nullptr : cacheMap().Find(_key);
    return row && slot >= 0 ? row->Values[static_cast<size_t>(slot)] : std::string();
}

std::string RefLanguage::GetValue(const std::string& _key) {
    return GetValueIn(CurLang(), _key);
}

// Tries the key as given, then without its outer blanks. For " Rank " b is 1 and e is 5, so the
// row "Rank" answers and its text gets a blank back on either side.
std::string RefLanguage::GetValueIn(int lang, const std::string& _key) {
    if (_key.empty()) return "";
    const auto& rows = cacheMap();
    if (rows.empty()) return _key;  // no table: the keys are the texts
    const RefLanguage* row = rows.Find(_key);
    // The table trims its fields: "Rank " is found as "Rank" and keeps its blank.
    size_t b = 0, e = _key.size();
    if (!row) {
        b = _key.find_first_not_of(kBlanks);
        if (b == std::string::npos) return _key;
        e = _key.find_last_not_of(kBlanks) + 1;
        if (b > 0 || e < _key.size()) row = rows.Find(_key.substr(b, e - b));
    }
    LanguageState& st = State();
    if (!row) {
        // -1 marks a missing row, so the entry cannot clash with those for empty cells, which use
        // a slot above 0. HasWord is asked first and keeps texts such as "0/10" out of the set.
        if (HasWord(_key) && st.reported.emplace(-1, _key).second)
            eng::Log::Warning("language table: no row for \"{}\"; it shows as it is", _key);
        return _key;
    }
    const int slot = lang == st.curLang ? st.slot : LanguageColumns::SlotOf(lang);
    const std::string* text = nullptr;
    if (slot >= 0 && !row->Values[static_cast<size_t>(slot)].empty())
        text = &row->Values[static_cast<size_t>(slot)];
    if (!text) {
        // An empty English cell (slot 0) and a language without a slot (below 0) fall back without
        // a log line.
        if (slot > 0 && st.reported.emplace(slot, row->Key).second)
            eng::Log::Info("language table: \"{}\" has no {} text; it shows in English", row->Key,
                           LanguageColumns::kAll[static_cast<size_t>(slot)].column);
        text = row->Values[0].empty() ? &row->Key : &row->Values[0];
    }
    if (b == 0 && e == _key.size()) return *text;
    return _key.substr(0, b) + *text + _key.substr(e);
}

// When no row is found GetValue returns the key, so the key's own placeholders are filled.
std::string RefLanguage::GetValueParam(const std::string& _key, const Payload& _obj) {
    return Format(GetValue(_key), _obj);
}

std::string RefLanguage::FormatValue(const SendValue& value, const std::string& format) {
    const auto& st = value.storage();
    if (auto* v = std::get_if<int32_t>(&st)) return Numeric(*v, true, format);
    if (auto* v = std::get_if<int64_t>(&st)) {
        // Written straight from the integer, because the double Numeric takes holds every whole
        // number exactly only up to 2^53.
        if (format.empty()) return fmt::format("{}", *v);
        return Numeric(static_cast<double>(*v), true, format);
    }
    if (auto* v = std::get_if<float>(&st)) {
        // Formatted as a float: widened to double first, 0.1f would print as 0.10000000149011612.
        if (format.empty()) return ExponentStyle(fmt::format("{}", *v));
        return Numeric(static_cast<double>(*v), false, format);
    }
    if (auto* v = std::get_if<double>(&st)) return Numeric(*v, false, format);
    // Bool, string and vector arguments ignore the format.
    if (auto* v = std::get_if<bool>(&st)) return *v ? "True" : "False";
    if (auto* v = std::get_if<std::string>(&st)) return *v;
    if (auto* v = std::get_if<glm::vec3>(&st))
        return fmt::format("({:.2f}, {:.2f}, {:.2f})", v->x, v->y, v->z);
    if (auto* v = std::get_if<EnumValue>(&st)) return Numeric(v->value, true, format);
    return "";
}

// For "{1,6:N0}" with 1234 as the second argument, index is 1, align 6 and the format N0; "1,234"
// has five characters, so one blank goes in front.
std::string RefLanguage::Format(const std::string& format, const Payload& args) {
    std::string out;
    out.reserve(format.size() + 16);
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '}') {
            // A lone '}' comes out as one '}', just as "}}" does.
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
        // Moves past the placeholder before parsing it, so each continue below resumes after it
        // and cannot loop on it.
        i = close + 1;
        std::string head = spec, fmtPart;
        // The colon is split off before a comma is looked for, so the comma in "{0:#,##0}" belongs
        // to the format and not to an alignment.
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
        // Positive align pads in front, negative behind. Text as long as the width or longer is
        // not cut.
        if (text.size() < width) {
            const std::string pad(width - text.size(), ' ');
            text = align > 0 ? pad + text : text + pad;
        }
        out += text;
    }
    return out;
}
