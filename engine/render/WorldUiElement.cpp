/*
 * Reads and copies the placement settings that world interface elements share: offset, lift and
 * order. Each key is optional, and a malformed value is logged and leaves the current one in
 * place, so Configure can be run again with only some keys.
 */
#include "engine/render/WorldUiElement.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

namespace eng {

void WorldUiElement::Configure(const nlohmann::json& s) {
    const std::string owner = gameObject() ? gameObject()->name() : std::string("world interface");
    if (auto it = s.find("offset"); it != s.end()) {
        // The size is tested before the elements are indexed, and a single non-number rejects the
        // whole array.
        if (it->is_array() && it->size() == 3 && (*it)[0].is_number() && (*it)[1].is_number() &&
            (*it)[2].is_number())
            m_offset = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
        else
            Log::Warning("{}: offset {} is not [x, y, z]", owner, it->dump());
    }
    if (auto it = s.find("lift"); it != s.end()) {
        if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number())
            m_lift = {(*it)[0].get<float>(), (*it)[1].get<float>()};
        else
            Log::Warning("{}: lift {} is not [x, y]", owner, it->dump());
    }
    if (auto it = s.find("order"); it != s.end()) {
        // The test is on the JSON type, so 2 is accepted but 2.0 is refused with a warning.
        if (it->is_number_integer())
            m_order = it->get<int>();
        else
            Log::Warning("{}: order {} is not a whole number", owner, it->dump());
    }
}

void WorldUiElement::CopyTo(Component& target) const {
    // Unchecked cast: target must be a WorldUiElement.
    auto& t = static_cast<WorldUiElement&>(target);
    t.m_offset = m_offset;
    t.m_lift = m_lift;
    t.m_order = m_order;
}

}  // namespace eng
