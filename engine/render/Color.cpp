/*
 * Converts colours between hex text, float RGBA and a packed 32-bit value. Both output forms round
 * through Byte, so they agree on each channel.
 */
#include "engine/render/Color.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace eng {
namespace {

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

int Byte(float v) {
    // Adding a half before the cut rounds to nearest: 0.5 gives 128. The clamp keeps out-of-range
    // channels from spilling into their neighbours when packed.
    return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

bool ParseColor(std::string_view text, glm::vec4& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    float ch[4] = {1, 1, 1, 1};
    // Each step reads one pair of digits after the '#', and i / 2 is its channel. With six digits
    // alpha keeps its 1; out is written only once every pair has parsed.
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        const int hi = Hex(text[i + 1]);
        const int lo = Hex(text[i + 2]);
        if (hi < 0 || lo < 0) return false;
        ch[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {ch[0], ch[1], ch[2], ch[3]};
    return true;
}

std::string FormatColor(const glm::vec4& c) {
    // Tested after rounding, so an alpha of 0.999 also counts as opaque and is left out.
    if (Byte(c.w) == 255)
        return fmt::format("#{:02X}{:02X}{:02X}", Byte(c.x), Byte(c.y), Byte(c.z));
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", Byte(c.x), Byte(c.y), Byte(c.z), Byte(c.w));
}

uint32_t PackColor(const glm::vec4& c) {
    // Red sits in the lowest byte: opaque red packs to 0xFF0000FF.
    return static_cast<uint32_t>(Byte(c.x)) | static_cast<uint32_t>(Byte(c.y)) << 8 |
           static_cast<uint32_t>(Byte(c.z)) << 16 | static_cast<uint32_t>(Byte(c.w)) << 24;
}

glm::vec4 ColorSetting(const nlohmann::json& settings, const char* key, const glm::vec4& fallback,
                       std::string_view owner) {
    auto it = settings.find(key);
    if (it == settings.end()) return fallback;
    glm::vec4 c;
    if (it->is_string() && ParseColor(it->get<std::string>(), c)) return c;
    Log::Warning("{}: {} {} is not a colour like #RRGGBB; using {}", owner, key, it->dump(),
                 FormatColor(fallback));
    return fallback;
}

}  // namespace eng
