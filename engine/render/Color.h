#pragma once
// Colours as linear 0..1 RGBA; templates write them "#RRGGBB" or "#RRGGBBAA".
#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

// False for anything but '#' and six or eight hex digits.
bool ParseColor(std::string_view text, glm::vec4& out);
std::string FormatColor(const glm::vec4& c);
// ImGui's packed colour (ABGR in memory order RGBA).
uint32_t PackColor(const glm::vec4& c);

// settings[key] as a colour; a missing key gives fallback silently, a bad one logs and falls back.
glm::vec4 ColorSetting(const nlohmann::json& settings, const char* key, const glm::vec4& fallback,
                       std::string_view owner);

}  // namespace eng
