/*
 * Builds a tree of named nodes in memory and turns it into JSON. Add and Shape grow the tree and
 * hand back the new child for chaining, Find walks it by a slash-separated path, and ToJson writes
 * a node and then its children in the order they were added. Values go through Round both when
 * compared with their defaults and when written, so a field that rounds to its default is left
 * out.
 */
#include "Node.h"

#include <algorithm>
#include <cmath>

namespace {

double Round(double v) {
    const double r = std::round(v * 1000.0) / 1000.0;
    return r == 0.0 ? 0.0 : r;  // no "-0"
}

}  // namespace

nlohmann::json Vec(V3 v) {
    return nlohmann::json::array({Round(v.x), Round(v.y), Round(v.z)});
}

Node& Node::Mesh(const std::string& mesh, const std::string& color, bool unlit) {
    nlohmann::json c = {{"type", "MeshRenderer"}, {"mesh", mesh}, {"color", color}};
    if (unlit) c["unlit"] = true;
    return Comp(std::move(c));
}

Node& Node::Add(std::string name) {
    m_children.emplace_back(std::move(name));
    return m_children.back();
}

Node& Node::Shape(std::string name, const std::string& mesh, V3 pos, V3 scale,
                  const std::string& color, V3 rot) {
    // Small round things (eyes, hands, buds) are beads: a tenth of a sphere's triangles, and
    // figures repeat them by the hundred.
    const bool small = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}) <= 0.22;
    const std::string m = mesh == "sphere" && small ? "bead" : mesh;
    return Add(std::move(name)).At(pos).Rot(rot).Scale(scale).Mesh(m, color);
}

// With no slash, substr takes the whole path as the name. The first child of that name wins: if
// its subtree lacks the rest, later namesakes are not tried.
Node* Node::Find(const std::string& path) {
    const size_t slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (Node& c : m_children)
        if (c.m_name == head)
            return slash == std::string::npos ? &c : c.Find(path.substr(slash + 1));
    return nullptr;
}

nlohmann::json Node::ToJson() const {
    nlohmann::json j = nlohmann::json::object();
    j["name"] = m_name;
    // Exact comparison works because Round maps 0.0004 to precisely 0.0.
    const auto set = [&](const char* key, V3 v, double def) {
        if (Round(v.x) != def || Round(v.y) != def || Round(v.z) != def) j[key] = Vec(v);
    };
    set("position", m_pos, 0.0);
    set("rotation", m_rot, 0.0);
    set("scale", m_scale, 1.0);
    if (!m_layer.empty()) j["layer"] = m_layer;
    if (!m_active) j["active"] = false;
    if (!m_components.empty()) j["components"] = m_components;
    if (!m_children.empty()) {
        nlohmann::json ch = nlohmann::json::array();
        for (const Node& c : m_children)
            ch.push_back(c.ToJson());
        j["children"] = std::move(ch);
    }
    return j;
}
