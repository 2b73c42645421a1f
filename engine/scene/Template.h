#pragma once
// Object templates: JSON trees of named objects with transforms and component settings.
//   {"name": "Sofa", "position": [0,0,0], "rotation": [0,90,0], "scale": [1,1,1],
//    "active": true, "layer": "WorldUI", "components": [{"type": "MeshRenderer", ...}],
//    "children": [ ... ]}
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace eng {

class GameObject;
class Scene;

class Template {
  public:
    // nullptr (and an error in the log) when the file is missing or not a template.
    static std::shared_ptr<Template> LoadFile(const std::string& path);
    static std::shared_ptr<Template> FromJson(nlohmann::json root, std::string source = {});

    // A copy of the tree under parent (nullptr: a root), placed by the template's own
    // transform relative to the parent.
    GameObject* Instantiate(Scene& scene, GameObject* parent) const;

    const nlohmann::json& json() const { return m_root; }
    const std::string& source() const { return m_source; }
    std::string name() const;

  private:
    GameObject* Build(Scene& scene, GameObject* parent, const nlohmann::json& node) const;
    nlohmann::json m_root;
    std::string m_source;
};

}  // namespace eng
