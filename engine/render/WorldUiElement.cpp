#include "engine/render/WorldUiElement.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

namespace eng {

void WorldUiElement::Configure(const nlohmann::json& s) {
    auto it = s.find("offset");
    if (it == s.end()) return;
    if (it->is_array() && it->size() == 3 && (*it)[0].is_number() && (*it)[1].is_number() &&
        (*it)[2].is_number()) {
        m_offset = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
    } else {
        Log::Warning("{}: offset {} is not [x, y, z]",
                     gameObject() ? gameObject()->name() : std::string("world interface"),
                     it->dump());
    }
}

void WorldUiElement::CopyTo(Component& target) const {
    static_cast<WorldUiElement&>(target).m_offset = m_offset;
}

}  // namespace eng
