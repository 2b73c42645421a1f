/*
 * Reads typed values out of JSON settings without failing on bad input. Each reader looks up a key
 * and returns the caller's default when the key is missing or its value has the wrong type or
 * shape. Color also accepts hex strings, which it hands to ParseHexColor.
 */
#include "engine/ui/UiJson.h"

namespace eng::ui {
namespace {
// Returns -1 for anything that is not a hex digit.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

// Takes six or eight digits after the "#"; with six, alpha stays 1. "#FF8000" gives 1, 128 / 255 =
// 0.502, 0 and 1.
std::optional<glm::vec4> UiJson::ParseHexColor(std::string_view s) {
    if (s.empty() || s[0] != '#') return std::nullopt;
    s.remove_prefix(1);
    if (s.size() != 6 && s.size() != 8) return std::nullopt;
    float ch[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < s.size() / 2; ++i) {
        const int hi = HexDigit(s[i * 2]), lo = HexDigit(s[i * 2 + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        ch[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return glm::vec4(ch[0], ch[1], ch[2], ch[3]);
}

glm::vec4 UiJson::Color(const nlohmann::json& j, const char* key, glm::vec4 def) {
    auto it = j.find(key);
    if (it == j.end()) return def;
    if (it->is_string()) return ParseHexColor(it->get<std::string>()).value_or(def);
    // Array values are used as they are, not divided by 255; three leave alpha at 1.
    if (it->is_array() && (it->size() == 3 || it->size() == 4)) {
        glm::vec4 c(1.0f);
        for (size_t i = 0; i < it->size(); ++i) {
            // One bad element discards the whole color, so defaults and read values never mix.
            if (!(*it)[i].is_number()) return def;
            c[static_cast<int>(i)] = (*it)[i].get<float>();
        }
        return c;
    }
    return def;
}

glm::vec2 UiJson::Vec2(const nlohmann::json& j, const char* key, glm::vec2 def) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() != 2) return def;
    if (!(*it)[0].is_number() || !(*it)[1].is_number()) return def;
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

glm::vec4 UiJson::Vec4(const nlohmann::json& j, const char* key, glm::vec4 def) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() != 4) return def;
    glm::vec4 v;
    for (int i = 0; i < 4; ++i) {
        if (!(*it)[static_cast<size_t>(i)].is_number()) return def;
        v[i] = (*it)[static_cast<size_t>(i)].get<float>();
    }
    return v;
}

float UiJson::Float(const nlohmann::json& j, const char* key, float def) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : def;
}

// A number written with a fraction, even 3.0, is not an integer here and gives the default.
int UiJson::Int(const nlohmann::json& j, const char* key, int def) {
    auto it = j.find(key);
    return it != j.end() && it->is_number_integer() ? it->get<int>() : def;
}

bool UiJson::Bool(const nlohmann::json& j, const char* key, bool def) {
    auto it = j.find(key);
    return it != j.end() && it->is_boolean() ? it->get<bool>() : def;
}

std::string UiJson::String(const nlohmann::json& j, const char* key, const std::string& def) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : def;
}

}  // namespace eng::ui
