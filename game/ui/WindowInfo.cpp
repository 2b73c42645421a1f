/*
 * Reads a window's settings from template JSON: type, animations, easing, mask, colour, positions
 * and group. Configure fills the fields through ReadEnum, Vec3 and the UiJson helpers, starting
 * from the values already there, so an absent key changes nothing. ConfigKeys names the accepted
 * keys and CopyTo carries the fields to another component. A new setting has to be added in all
 * three.
 */
#include "ui/WindowInfo.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiJson.h"

namespace {

// In these three tables the index is the enum value, so their order must follow the enum
// declarations.
constexpr std::array<const char*, 4> kWindowTypes{"Normal", "Modal", "Tips", "System"};
constexpr std::array<const char*, 6> kAnimTypes{"None",  "Position",      "Scale",
                                                "Alpha", "ScaleAndAlpha", "Custom"};
constexpr std::array<const char*, 28> kEases{
    "Linear",       "InQuad",   "OutQuad",   "InOutQuad",  "InCubic",   "OutCubic",
    "InOutCubic",   "InQuart",  "OutQuart",  "InOutQuart", "InSine",    "OutSine",
    "InOutSine",    "InExpo",   "OutExpo",   "InOutExpo",  "InCirc",    "OutCirc",
    "InOutCirc",    "InBack",   "OutBack",   "InOutBack",  "InElastic", "OutElastic",
    "InOutElastic", "InBounce", "OutBounce", "InOutBounce"};

// An enumeration by name or by number; anything else keeps the default with a log line.
template <typename E, size_t N>
void ReadEnum(const nlohmann::json& j, const char* key, const std::array<const char*, N>& names,
              E& out, const std::string& owner) {
    auto it = j.find(key);
    if (it == j.end()) return;
    // The number 2 and the name "Scale" both give the third animation type. With six names, 6 or
    // -1 falls through to the log line, as does 2.0, which JSON holds as a float.
    if (it->is_number_integer()) {
        const int v = it->get<int>();
        if (v >= 0 && v < static_cast<int>(N)) {
            out = static_cast<E>(v);
            return;
        }
    } else if (it->is_string()) {
        // The comparison is exact, including upper and lower case.
        const std::string s = it->get<std::string>();
        for (size_t i = 0; i < N; ++i)
            if (s == names[i]) {
                out = static_cast<E>(i);
                return;
            }
    }
    eng::Log::Error("WindowInfo on {}: bad {} {}", owner, key, it->dump());
}

glm::vec3 Vec3(const nlohmann::json& j, const char* key, glm::vec3 def, const std::string& owner) {
    auto it = j.find(key);
    if (it == j.end()) return def;
    // Needs exactly three numbers; a shorter or longer array is logged and the default returned
    // whole, never mixed.
    if (it->is_array() && it->size() == 3 && (*it)[0].is_number() && (*it)[1].is_number() &&
        (*it)[2].is_number())
        return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
    eng::Log::Error("WindowInfo on {}: bad {} {}", owner, key, it->dump());
    return def;
}

}  // namespace

// Returns the position in kEases as the ease, so "OutBack" gives 20. An unknown name returns false
// and leaves out untouched.
bool WindowInfo::ParseEase(const std::string& name, eng::Ease& out) {
    for (size_t i = 0; i < kEases.size(); ++i)
        if (name == kEases[i]) {
            out = static_cast<eng::Ease>(i);
            return true;
        }
    return false;
}

void WindowInfo::Configure(const nlohmann::json& j) {
    // The name is for log lines alone; "?" stands in when there is no object yet.
    const std::string owner = gameObject() ? gameObject()->name() : std::string("?");
    ReadEnum(j, "windowType", kWindowTypes, windowType, owner);
    ReadEnum(j, "openAnimType", kAnimTypes, openAnimType, owner);
    ReadEnum(j, "closeAnimType", kAnimTypes, closeAnimType, owner);
    ReadEnum(j, "inEaseType", kEases, inEaseType, owner);
    ReadEnum(j, "outEaseType", kEases, outEaseType, owner);
    animTime = eng::ui::UiJson::Float(j, "animTime", animTime);
    // Written as a negated test so that NaN fails too. Both 0 and 10 pass; -1 or 12 is logged and
    // becomes 0.3, not the earlier value.
    if (!(animTime >= 0.0f) || animTime > 10.0f) {
        eng::Log::Error("WindowInfo on {}: bad animTime {}", owner, animTime);
        animTime = 0.3f;
    }
    closeOnEmpty = eng::ui::UiJson::Bool(j, "closeOnEmpty", closeOnEmpty);
    mask = eng::ui::UiJson::Bool(j, "mask", mask);
    color = eng::ui::UiJson::Color(j, "color", color);
    defaultPos = Vec3(j, "defaultPos", defaultPos, owner);
    openPos = Vec3(j, "openPos", openPos, owner);
    group = eng::ui::UiJson::Int(j, "group", group);
}

// Lists the same twelve keys Configure reads. They are appended without clearing out, and the
// views point at string literals, so they stay valid.
bool WindowInfo::ConfigKeys(std::vector<std::string_view>& out) const {
    for (const char* k :
         {"windowType", "openAnimType", "closeAnimType", "animTime", "closeOnEmpty", "mask",
          "color", "defaultPos", "openPos", "inEaseType", "outEaseType", "group"})
        out.push_back(k);
    return true;
}

void WindowInfo::CopyTo(eng::Component& target) const {
    // The cast is unchecked: target must be a WindowInfo.
    auto& t = static_cast<WindowInfo&>(target);
    t.windowType = windowType;
    t.openAnimType = openAnimType;
    t.closeAnimType = closeAnimType;
    t.animTime = animTime;
    t.closeOnEmpty = closeOnEmpty;
    t.mask = mask;
    t.color = color;
    t.defaultPos = defaultPos;
    t.openPos = openPos;
    t.inEaseType = inEaseType;
    t.outEaseType = outEaseType;
    t.group = group;
}
