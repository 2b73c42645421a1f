/*
 * Readers that always return a usable value: an absent key gives the default silently, a malformed
 * one gives it with a warning that names the owner.
 */
#pragma once
// Reading vectors out of component settings: a wrong shape keeps the default and says so.
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <string_view>

#include "engine/base/Log.h"

namespace eng::navjson {

// All or nothing: [1, "x"] for N = 2 returns the whole default, not a mix of 1 and a default part.
template <int N>
glm::vec<N, float> Vec(const nlohmann::json& j, const char* key, glm::vec<N, float> def,
                       std::string_view owner) {
    auto it = j.find(key);
    if (it == j.end()) return def;
    if (!it->is_array() || it->size() != static_cast<size_t>(N)) {
        Log::Warning("{}: \"{}\" needs {} numbers; using the default", owner, key, N);
        return def;
    }
    glm::vec<N, float> out;
    for (int i = 0; i < N; ++i) {
        if (!(*it)[i].is_number()) {
            Log::Warning("{}: \"{}\" needs {} numbers; using the default", owner, key, N);
            return def;
        }
        out[i] = (*it)[i].get<float>();
    }
    return out;
}

// Integers pass too and are converted to float, so 3 and 3.0 read the same.
inline float Number(const nlohmann::json& j, const char* key, float def, std::string_view owner) {
    auto it = j.find(key);
    if (it == j.end()) return def;
    if (!it->is_number()) {
        Log::Warning("{}: \"{}\" is not a number; using {}", owner, key, def);
        return def;
    }
    return it->get<float>();
}

}  // namespace eng::navjson
