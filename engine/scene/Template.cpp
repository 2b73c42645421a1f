#include "engine/scene/Template.h"

#include <fstream>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace eng {
namespace {

glm::vec3 Vec3(const nlohmann::json& node, const char* key, glm::vec3 def) {
    auto it = node.find(key);
    if (it == node.end() || !it->is_array() || it->size() != 3) return def;
    for (auto& v : *it)
        if (!v.is_number()) return def;
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

}  // namespace

std::shared_ptr<Template> Template::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Error("template {} is not a JSON object", path);
        return nullptr;
    }
    return FromJson(std::move(j), path);
}

std::shared_ptr<Template> Template::FromJson(nlohmann::json root, std::string source) {
    auto t = std::make_shared<Template>();
    t->m_root = std::move(root);
    t->m_source = std::move(source);
    return t;
}

std::string Template::name() const {
    return m_root.value("name", std::string("Object"));
}

GameObject* Template::Instantiate(Scene& scene, GameObject* parent) const {
    return Build(scene, parent, m_root);
}

GameObject* Template::Build(Scene& scene, GameObject* parent, const nlohmann::json& node) const {
    if (!node.is_object()) {
        Log::Error("template {}: a child is not an object", m_source);
        return nullptr;
    }
    GameObject* obj = scene.CreateObject(node.value("name", std::string("Object")), parent);
    obj->SetLocalPosition(Vec3(node, "position", glm::vec3(0.0f)));
    obj->SetLocalEulerAngles(Vec3(node, "rotation", glm::vec3(0.0f)));
    obj->SetLocalScale(Vec3(node, "scale", glm::vec3(1.0f)));
    if (auto it = node.find("layer"); it != node.end()) {
        if (it->is_number_integer())
            obj->SetLayer(it->get<int>());
        else if (it->is_string())
            obj->SetLayer(scene.LayerFromName(it->get<std::string>()));
    }
    if (auto it = node.find("components"); it != node.end() && it->is_array()) {
        for (auto& c : *it) {
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
                Log::Error("template {}: component without a type on {}", m_source, obj->name());
                continue;
            }
            if (Component* comp = obj->AddComponentByName(c["type"].get<std::string>())) {
                try {
                    comp->Configure(c);
                } catch (const nlohmann::json::exception& e) {
                    Log::Error("template {}: bad settings for {} on {}: {}", m_source,
                               c["type"].get<std::string>(), obj->name(), e.what());
                }
            }
        }
    }
    if (auto it = node.find("children"); it != node.end() && it->is_array())
        for (auto& ch : *it)
            Build(scene, obj, ch);
    // Active last, so components configure on a complete tree.
    obj->SetActive(node.value("active", true));
    return obj;
}

}  // namespace eng
