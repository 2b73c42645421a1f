#pragma once
// Object templates: JSON trees of named objects with transforms and component settings.
//   {"name": "Sofa", "position": [0,0,0], "rotation": [0,90,0], "scale": [1,1,1],
//    "active": true, "layer": "WorldUI", "components": [{"type": "MeshRenderer", ...}],
//    "children": [ ... ]}
// Instantiate builds the whole tree and configures every component before any creation hook
// (Awake) runs; hooks then run children first.
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace eng {

class GameObject;
class Scene;

class Template {
  public:
    // nullptr (and an error in the log) when the file is missing or not a template.
    static std::shared_ptr<Template> LoadFile(const std::string& path);
    static std::shared_ptr<Template> FromJson(nlohmann::json root, std::string source = {});

    // A copy of the tree under parent (nullptr: a root), placed by the template's own
    // transform relative to the parent. The first instantiation logs unknown keys.
    GameObject* Instantiate(Scene& scene, GameObject* parent) const;

    // One problem found in the template's JSON, e.g. {"Sofa/Seat.postion", "unknown key"}.
    struct Issue {
        std::string path;  // object path, then ".key" or ".components[i](Type).key"
        std::string message;
    };
    // Unknown node keys, unknown component keys (for components that declare theirs), unknown
    // component types and malformed nodes. Builds the components in a scratch scene to ask
    // them for their keys; nothing is logged.
    std::vector<Issue> Check() const;

    const nlohmann::json& json() const { return m_root; }
    const std::string& source() const { return m_source; }
    std::string name() const;

  private:
    struct Pass;
    GameObject* Build(Pass& pass, GameObject* parent, const nlohmann::json& node,
                      const std::string& path) const;
    GameObject* Make(Scene& scene, GameObject* parent, std::vector<Issue>* issues) const;
    nlohmann::json m_root;
    std::string m_source;
    mutable bool m_checked = false;
    mutable bool m_nameChecked = false;
};

}  // namespace eng
