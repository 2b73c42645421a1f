#include "core/Util.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>

#include "core/ILanguageSeam.h"
#include "core/Seam.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/scene/GameObject.h"

namespace {
// The casts are needed because isspace is undefined for negative char values. All-blank text ends
// with b equal to e and gives an empty string.
std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1])))
        --e;
    return s.substr(b, e - b);
}

// Parses with the en-US rules: optional sign, ',' group separators before the point, '.'
// decimal point, optional exponent; no locale involved.
bool ParseNumber(const std::string& raw, double& value, std::string& why) {
    std::string s = Trim(raw);
    if (s.empty()) {
        why = "empty text";
        return false;
    }
    std::string clean;
    bool seenPoint = false;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '.' || c == 'e' || c == 'E') seenPoint = true;
        if (c == ',' && !seenPoint) {
            if (i == 0 || !std::isdigit(static_cast<unsigned char>(s[i - 1]))) {
                why = "misplaced group separator";
                return false;
            }
            continue;
        }
        clean.push_back(c);
    }
    const char* first = clean.data();
    const char* last = clean.data() + clean.size();
    // One sign at most: "+-5" is not a number.
    if (*first == '+' && first + 1 < last && first[1] != '-') ++first;
    double v = 0;
    auto [ptr, ec] = eng::ParseFloat(first, last, v);
    if (ec != std::errc() || ptr != last) {
        why = ec == std::errc::result_out_of_range ? "value out of range"
                                                   : "input string was not in a correct format";
        return false;
    }
    // Amounts and progress are finite; "NaN" or "Infinity" in a save would poison every sum.
    if (!std::isfinite(v)) {
        why = "not a finite number";
        return false;
    }
    value = v;
    return true;
}
}  // namespace

std::string Util::Translate(const std::string& key) {
    return Seam<ILanguageSeam>::Get().Translate(key);
}

std::string Util::TranslateFormat(const std::string& key, const Payload& args) {
    return Seam<ILanguageSeam>::Get().TranslateFormat(key, args);
}

void Util::SetText(TextElement* text, const std::string& key) {
    if (!text) return;
    // Empty arguments replace those an earlier SetTextFormat left on the widget.
    text->SetLangKey(key, {});
    text->SetText(Translate(key));
}

void Util::SetTextFormat(TextElement* text, const std::string& key, const Payload& args) {
    if (!text) return;
    text->SetLangKey(key, args);
    text->SetText(TranslateFormat(key, args));
}

std::string Util::DateDashText(const eng::LocalDateTime& d) {
    return fmt::format("{}-{}-{}", d.year, d.month, d.day);
}

void Util::SetText(TextElement* text, const eng::LocalDateTime& date) {
    if (text) text->SetText(DateDashText(date));
}

bool Util::SetSprite(SpriteElement* image, const std::string& pack, const std::string& name) {
    if (!image) return false;
    if (!image->SetSprite(pack, name)) {
        eng::Log::Error("Sprite is null {}/{}", pack, name);
        return false;
    }
    return true;
}

void Util::SetExpandActive(eng::GameObject* obj, bool active) {
    if (obj && obj->activeSelf() != active) obj->SetActive(active);
}

// A failure sets value to 0, whereas ParseDouble leaves the caller's value untouched.
bool Util::TryDoubleParse(const std::string& text, double& value) {
    std::string why;
    if (ParseNumber(text, value, why)) return true;
    eng::Log::Error("{} Error:{}", text, why);
    value = 0;
    return false;
}

bool Util::ParseDouble(const std::string& text, double& value) {
    std::string why;
    return ParseNumber(text, value, why);
}

bool Util::ParseInt64(const std::string& raw, int64_t& value) {
    const std::string s = Trim(raw);
    if (s.empty()) return false;
    const char* first = s.data();
    // from_chars takes no leading plus, so it is skipped here. Group separators are not handled:
    // "1,000" fails at the comma.
    if (*first == '+' && s.size() > 1 && s[1] != '-') ++first;
    int64_t v = 0;
    auto [ptr, ec] = std::from_chars(first, s.data() + s.size(), v);
    if (ec != std::errc() || ptr != s.data() + s.size()) return false;
    value = v;
    return true;
}

bool Util::ParseInt(const std::string& raw, int& value) {
    int64_t v = 0;
    // The range is checked in 64 bits before the cast, so 2147483648 is refused instead of
    // wrapping.
    if (!ParseInt64(raw, v) || v < INT32_MIN || v > INT32_MAX) return false;
    value = static_cast<int>(v);
    return true;
}
