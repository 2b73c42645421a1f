/*
 * Formats amounts, times and colours for display, and holds shared random, curve and angle
 * helpers. An amount below the threshold is printed plainly; a larger one becomes either
 * scientific text or a number divided by 1000 until it fits, with a suffix from the unit table.
 * The notation comes from SettingsMgr, except in ACNumIn, where the caller passes it. Random picks
 * draw from GameRandom on the caller's stream, and delayed calls run as coroutines on CoDelegator.
 */
#include "core/ToolMgr.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <map>

#include "core/CoDelegator.h"
#include "core/IUnitSeam.h"
#include "core/Seam.h"
#include "core/SettingsMgr.h"
#include "engine/base/Log.h"

namespace {

// "#0.##"-style: up to `decimals` digits, no trailing zeros, no group separators.
std::string TrimmedFixed(double v, int decimals) {
    std::string s = fmt::format("{:.{}f}", v, decimals);
    // Only a text with a point is trimmed, or "100" would shrink to "1"; 1.50 gives 1.5 and 2.00
    // gives 2.
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0')
            s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";
    return s;
}

std::string Whole(double v) {
    // std::round takes halves away from zero, where the format alone would take 2.5 to 2. A value
    // such as -0.4 would print as -0, hence the check below.
    std::string s = fmt::format("{:.0f}", std::round(v));
    if (s == "-0") s = "0";
    return s;
}

// The smallest amount that gets shortened: 1000 for a unitCount of 3, 100000 for 5.
double Threshold(int unitCount) {
    return unitCount == 3 ? 1000.0 : std::pow(10.0, unitCount);
}

bool Scientific() {
    return SettingsMgr::Instance().Notation() == NumberNotation::Scientific;
}

// num (at least 1) as mantissa and power of ten: "1.23e15", the mantissa cut after
// `decimals` digits (0: rounded to a whole number) as the letter units cut theirs.
std::string ScientificText(double num, int decimals) {
    int e = static_cast<int>(std::floor(std::log10(num)));
    // log10 of a value just under a power of ten can land on it, and the other way round.
    if (num / std::pow(10.0, e) >= 10.0) ++e;
    if (num / std::pow(10.0, e) < 1.0) --e;
    double m;
    if (decimals > 0) {
        const double scale = std::pow(10.0, decimals);
        // 1234567 with 2 decimals has e = 6: divided by 10^4 it is 123.4567, cut to 123, shown as
        // 1.23e6. The few epsilons added keep a value stored a hair low from losing its last
        // digit.
        const double units = num / std::pow(10.0, e - decimals);
        m = std::floor(units + units * 4.0 * std::numeric_limits<double>::epsilon()) / scale;
    } else {
        m = std::round(num / std::pow(10.0, e));
    }
    // 999600 with 0 decimals rounds 9.996 to 10, which becomes 1e6.
    if (m >= 10.0) {  // 9.999... cut or rounded up to the next power
        m /= 10.0;
        ++e;
    }
    return TrimmedFixed(m, decimals) + "e" + std::to_string(e);
}

}  // namespace

std::string ToolMgr::GetUnit(int units) {
    if (units < 1) return "";
    auto& table = Seam<IUnitSeam>::Get();
    // More than `units` rows are needed, so the row with the highest key never shows.
    if (table.UnitCount() <= units) return "";
    return table.UnitPart(units - 1);
}

std::string ToolMgr::ACNum(double num, bool getFloat, int unitCount) {
    return ACNumIn(SettingsMgr::Instance().Notation(), num, getFloat, unitCount);
}

std::string ToolMgr::ACNumIn(NumberNotation notation, double num, bool getFloat, int unitCount) {
    const double threshold = Threshold(unitCount);
    // Infinity would never drop below the threshold in the loop further down.
    if (!std::isfinite(num)) return "0";
    if (num < threshold) return getFloat ? TrimmedFixed(std::round(num * 10) / 10, 1) : Whole(num);
    if (notation == NumberNotation::Scientific) return ScientificText(num, 2);
    int k = 0;
    double shown = num;
    do {
        shown /= 1000.0;
        ++k;
    } while (shown >= threshold);
    // Hundredths of the unit from one division (repeated ones pile up rounding), cut after two
    // decimals with a tolerance of a few units in the last place of the value itself: 1.23
    // stored as 1.2299999 still shows 1.23, and 999.999... never rounds up to 1000.
    const double cents = num / std::pow(10.0, 3 * k - 2);
    // With unitCount 3, 1234567 gives k = 2 and 123.4567 cents, so 1.23 and the second unit. With
    // 5 it stops at k = 1: 123456.7 cents, so 1234.56 and the first unit.
    const double v =
        std::floor(cents + cents * 4.0 * std::numeric_limits<double>::epsilon()) / 100.0;
    return TrimmedFixed(v, 2) + GetUnit(k);
}

// Keeps no decimals and rounds where ACNum cuts: 1550000 with unitCount 3 is 1.55 of the second
// unit and shows as 2.
std::string ToolMgr::ACNumToRound(double num, int unitCount) {
    const double threshold = Threshold(unitCount);
    if (!std::isfinite(num)) return "0";
    if (num < threshold) return Whole(num);
    if (Scientific()) return ScientificText(num, 0);
    int k = 0;
    do {
        num /= 1000.0;
        ++k;
    } while (num >= threshold);
    return Whole(num) + GetUnit(k);
}

std::string ToolMgr::GetNumToUnit(double num) {
    // Infinity has to leave here, as dividing it would never end the loop.
    if (!std::isfinite(num) || Scientific()) return "";  // scientific amounts carry no unit
    int k = 0;
    while (num > 1000.0) {
        num /= 1000.0;
        ++k;
    }
    return GetUnit(k);
}

// Greedy from the largest value down; the subtractive pairs sit in the table as entries of their
// own, so its descending order must hold. 1994 becomes M, CM, XC, IV. Zero and negatives give an
// empty text.
std::string ToolMgr::IntToRoman(int num) {
    static const std::array<std::pair<int, const char*>, 13> table{{{1000, "M"},
                                                                    {900, "CM"},
                                                                    {500, "D"},
                                                                    {400, "CD"},
                                                                    {100, "C"},
                                                                    {90, "XC"},
                                                                    {50, "L"},
                                                                    {40, "XL"},
                                                                    {10, "X"},
                                                                    {9, "IX"},
                                                                    {5, "V"},
                                                                    {4, "IV"},
                                                                    {1, "I"}}};
    std::string out;
    if (num <= 0) return out;
    for (auto& [v, s] : table)
        while (num >= v) {
            out += s;
            num -= v;
        }
    return out;
}

std::string ToolMgr::GetTimeDesc(float second, bool containZero) {
    if (second == 0.0f && !containZero) return "--:--";
    // NaN and values no clock shows would make the cast undefined: 0, or 10^12 s at most,
    // logged.
    constexpr float kMaxSeconds = 1e12f;
    // Written as a negated test because NaN fails the comparison and so lands here too.
    if (!(second >= 0.0f) || second > kMaxSeconds) {
        eng::Log::Warning("GetTimeDesc: {} s is not a time to show", second);
        second = second > kMaxSeconds ? kMaxSeconds : 0.0f;
    }
    const auto s = static_cast<int64_t>(second);
    const int64_t minutes = s / 60;
    const int64_t secs = s % 60;
    // Minutes are not turned into hours: 599 gives 09:59 and 3600 gives 60:00.
    return fmt::format("{}{}:{}{}", s <= 599 ? "0" : "", minutes, secs <= 9 ? "0" : "", secs);
}

std::string ToolMgr::FormatHHMMSS(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    // Hours wrap at a day: 90061 s shows 01:01:01, and a full 86400 shows 00:00:00.
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

std::string ToolMgr::FormatMMSS(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

// Takes a listed colour name in any letter case, or # with 6 or 8 hex digits, the last two of 8
// being alpha. #FF8000 gives 1, 0.502, 0 and full alpha. Failure returns transparent black, the
// same value as #00000000.
glm::vec4 ToolMgr::HexToColor(const std::string& hex) {
    static const std::map<std::string, glm::vec4> names{
        {"red", {1, 0, 0, 1}},
        {"cyan", {0, 1, 1, 1}},
        {"blue", {0, 0, 1, 1}},
        {"darkblue", {0, 0, 160 / 255.0f, 1}},
        {"lightblue", {173 / 255.0f, 216 / 255.0f, 230 / 255.0f, 1}},
        {"purple", {128 / 255.0f, 0, 128 / 255.0f, 1}},
        {"yellow", {1, 1, 0, 1}},
        {"lime", {0, 1, 0, 1}},
        {"fuchsia", {1, 0, 1, 1}},
        {"magenta", {1, 0, 1, 1}},
        {"white", {1, 1, 1, 1}},
        {"silver", {192 / 255.0f, 192 / 255.0f, 192 / 255.0f, 1}},
        {"grey", {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}},
        {"gray", {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}},
        {"black", {0, 0, 0, 1}},
        {"orange", {1, 165 / 255.0f, 0, 1}},
        {"brown", {165 / 255.0f, 42 / 255.0f, 42 / 255.0f, 1}},
        {"maroon", {128 / 255.0f, 0, 0, 1}},
        {"green", {0, 128 / 255.0f, 0, 1}},
        {"olive", {128 / 255.0f, 128 / 255.0f, 0, 1}},
        {"navy", {0, 0, 128 / 255.0f, 1}},
        {"teal", {0, 128 / 255.0f, 128 / 255.0f, 1}},
        {"aqua", {0, 1, 1, 1}}};
    auto fail = [&hex] {
        eng::Log::Info("Hex {} To Color Failed!", hex);
        return glm::vec4(0, 0, 0, 0);
    };
    if (hex.empty()) return fail();
    if (hex[0] != '#') {
        std::string lower = hex;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        auto it = names.find(lower);
        return it == names.end() ? fail() : it->second;
    }
    const std::string digits = hex.substr(1);
    if (digits.size() != 6 && digits.size() != 8) return fail();
    // std::stoi throws on text that does not start with a number, so the digits are checked first.
    for (char c : digits)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return fail();
    auto byte = [&digits](size_t i) {
        return static_cast<float>(std::stoi(digits.substr(i, 2), nullptr, 16)) / 255.0f;
    };
    return {byte(0), byte(2), byte(4), digits.size() == 8 ? byte(6) : 1.0f};
}

// Drops alpha and writes no leading #, which HexToColor needs to read the text back. The clamp
// keeps each channel to two digits.
std::string ToolMgr::ColorToHex(const glm::vec4& c) {
    auto b = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return fmt::format("{:02X}{:02X}{:02X}", b(c.x), b(c.y), b(c.z));
}

int ToolMgr::Range(int min, int max, RandomStream s) {
    if (max <= min) return min;
    // Widened to 64 bits because max - min can overflow an int. With a draw below span, max itself
    // is not returned: 1 and 4 give 1 to 3.
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(GameRandom::Instance().Below(s, span)));
}

float ToolMgr::Range(float min, float max, RandomStream s) {
    if (max <= min) return min;
    const float v = min + (max - min) * GameRandom::Instance().Unit(s);
    // Float rounding can land the sum on max; the step down keeps the upper end excluded.
    return v < max ? v : std::nextafter(max, min);
}

int ToolMgr::RangeWithMax(int min, int max, RandomStream s) {
    if (max < min) std::swap(min, max);
    // The + 1 makes max reachable: 1 and 4 have a span of 4. Swapped bounds are put in order
    // rather than refused.
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(max) - min) + 1;
    return static_cast<int>(min + static_cast<int64_t>(GameRandom::Instance().Below(s, span)));
}

bool ToolMgr::RangeTrueOrFalse(RandomStream s) {
    return GameRandom::Instance().Unit(s) >= 0.5f;
}

int ToolMgr::RandomRange(const std::vector<int>& list, RandomStream s) {
    if (list.empty()) {
        eng::Log::Info("getrandom list is null");
        return 0;
    }
    if (list.size() == 1) return list[0];
    return RangeWithMax(list[0], list[1], s);
}

int64_t ToolMgr::Lerp(int64_t a, int64_t b, float t) {
    if (t <= 0) return a;
    if (t >= 1) return b;
    return a + static_cast<int64_t>(static_cast<float>(b - a) * t);
}

int ToolMgr::Lerp(int a, int b, float t) {
    if (t <= 0) return a;
    if (t >= 1) return b;
    // The cast cuts toward zero, so the result leans to a: 0 to 10 at 0.25 gives 2, and 10 to 0
    // gives 8.
    return a + static_cast<int>(static_cast<float>(b - a) * t);
}

std::vector<glm::vec3> ToolMgr::Bezier(const glm::vec3& start, const glm::vec3& mid,
                                       const glm::vec3& end, int vertexCount) {
    std::vector<glm::vec3> out;
    if (vertexCount <= 0) return {start, end};
    // Inclusive of both ends, so a path built from it arrives where it was aimed.
    for (int i = 0; i <= vertexCount; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(vertexCount);
        // mid pulls the curve without the curve having to pass through it: at t = 0.5 the weights
        // are 0.25, 0.5 and 0.25. A vertexCount of 2 gives three points.
        out.push_back((1 - t) * (1 - t) * start + 2 * t * (1 - t) * mid + t * t * end);
    }
    return out;
}

std::vector<glm::vec3> ToolMgr::GetCirclePoint(const glm::vec3& center, float r, int count) {
    std::vector<glm::vec3> out;
    for (int i = 0; i < count; ++i) {
        // Points lie in the XZ plane, starting at +X for a positive r; a count of 4 gives 0, 90,
        // 180 and 270 degrees, so the first is not repeated at the end.
        const float a = glm::radians(360.0f / static_cast<float>(count) * static_cast<float>(i));
        out.push_back(center + glm::vec3(std::cos(a) * r, 0.0f, std::sin(a) * r));
    }
    return out;
}

glm::vec3 ToolMgr::GetRotPos(const glm::vec3& pos, const glm::vec3& center, float angle,
                             bool yAxis) {
    const glm::quat q =
        glm::angleAxis(glm::radians(angle), yAxis ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1));
    return q * (pos - center) + center;
}

float ToolMgr::SignedAngleBetween(const glm::vec3& a, const glm::vec3& b, const glm::vec3& n) {
    const float la = glm::length(a), lb = glm::length(b);
    if (la < 1e-6f || lb < 1e-6f) return 0.0f;
    // Rounding can push the ratio just past 1, where acos returns NaN.
    const float cosv = std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f);
    float angle = glm::degrees(std::acos(cosv));
    if (glm::dot(n, glm::cross(a, b)) < 0) angle = -angle;
    // Folds the signed angle into the range from 0 up to 360: -90 becomes 270.
    return std::fmod(angle + 360.0f, 360.0f);
}

namespace {
// cb is taken by value so that it lives in the coroutine frame across the wait; a reference could
// outlive its target.
eng::Routine DelayRoutine(std::function<void()> cb, float delay) {
    co_await eng::WaitSeconds(delay);
    if (cb) cb();
}
}  // namespace

void ToolMgr::DelayCallBack(std::function<void()> callBack, float delayTime) {
    CoDelegator::Instance().Coroutine(DelayRoutine(std::move(callBack), delayTime));
}
