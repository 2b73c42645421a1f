/*
 * Applies settings to a light and copies one light's values to another; keys missing from the
 * settings leave the current values as they are.
 */
#include "engine/render/Light.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"

namespace eng {

void Light::Configure(const nlohmann::json& s) {
    const std::string owner = gameObject() ? gameObject()->name() : std::string("Light");
    if (auto it = s.find("kind"); it != s.end()) {
        // Anything but a string becomes empty text, so it is reported and the kind stays
        // unchanged.
        const std::string k = it->is_string() ? it->get<std::string>() : std::string();
        if (k == "directional")
            m_kind = LightKind::Directional;
        else if (k == "point")
            m_kind = LightKind::Point;
        else
            Log::Warning("{}: light kind {} is not directional or point", owner, it->dump());
    }
    m_color = ColorSetting(s, "color", m_color, owner);
    SetIntensity(s.value("intensity", m_intensity));
    SetRange(s.value("range", m_range));
}

void Light::CopyTo(Component& target) const {
    // The cast is unchecked: the target has to be a Light.
    auto& t = static_cast<Light&>(target);
    t.m_kind = m_kind;
    t.m_color = m_color;
    t.m_intensity = m_intensity;
    t.m_range = m_range;
}

}  // namespace eng
