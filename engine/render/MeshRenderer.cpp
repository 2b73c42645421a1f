/*
 * Loads a mesh renderer's mesh, colour and lighting flag from JSON and copies them to another
 * component; absent keys keep their current values.
 */
#include "engine/render/MeshRenderer.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"

namespace eng {

void MeshRenderer::Configure(const nlohmann::json& s) {
    const std::string owner = gameObject() ? gameObject()->name() : std::string("MeshRenderer");
    if (auto it = s.find("mesh"); it != s.end()) {
        const auto type =
            it->is_string() ? PrimitiveMesh::FromName(it->get<std::string>()) : std::nullopt;
        if (type)
            m_mesh = *type;
        else
            Log::Warning("{}: unknown mesh {}; drawing a box", owner, it->dump());
    }
    m_color = ColorSetting(s, "color", m_color, owner);
    // A value that is not a boolean leaves the flag as it was, without a warning.
    if (auto it = s.find("unlit"); it != s.end() && it->is_boolean()) m_unlit = it->get<bool>();
}

// The cast is unchecked, so target must already be a MeshRenderer.
void MeshRenderer::CopyTo(Component& target) const {
    auto& t = static_cast<MeshRenderer&>(target);
    t.m_mesh = m_mesh;
    t.m_color = m_color;
    t.m_unlit = m_unlit;
}

}  // namespace eng
