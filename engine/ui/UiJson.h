#pragma once
// Reading UI settings from template JSON: colours as "#RRGGBB", "#RRGGBBAA" or [r, g, b, a]
// in 0..1, vectors as arrays. Bad values keep the default.
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace eng::ui {

class UiJson {
  public:
    static std::optional<glm::vec4> ParseHexColor(std::string_view hex);
    static glm::vec4 Color(const nlohmann::json& j, const char* key, glm::vec4 def);
    static glm::vec2 Vec2(const nlohmann::json& j, const char* key, glm::vec2 def);
    static glm::vec4 Vec4(const nlohmann::json& j, const char* key, glm::vec4 def);
    static float Float(const nlohmann::json& j, const char* key, float def);
    static int Int(const nlohmann::json& j, const char* key, int def);
    static bool Bool(const nlohmann::json& j, const char* key, bool def);
    static std::string String(const nlohmann::json& j, const char* key, const std::string& def);
};

}  // namespace eng::ui
