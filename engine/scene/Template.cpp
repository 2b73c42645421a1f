#include "engine/scene/Template.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace eng {
namespace {

constexpr std::array<std::string_view, 8> kNodeKeys{"name",   "position", "rotation",   "scale",
                                                    "active", "layer",    "components", "children"};

// A node key of the wrong JSON type: a template error naming the file and key (logged when
// given a source, i.e. on the checked first instantiation), and the default in its place.
void WrongType(const std::string* source, const std::string& object, const char* key,
               const nlohmann::json& value, const char* want) {
    if (source)
        Log::Error("template {}: \"{}\" of {} is {} where {} is expected; the default is used",
                   *source, key, object, value.type_name(), want);
}

glm::vec3 Vec3(const nlohmann::json& node, const char* key, glm::vec3 def,
               const std::string* source, const std::string& object) {
    auto it = node.find(key);
    if (it == node.end()) return def;
    bool ok = it->is_array() && it->size() == 3;
    for (size_t i = 0; ok && i < 3; ++i)
        ok = (*it)[i].is_number();
    if (!ok) {
        WrongType(source, object, key, *it, "three numbers");
        return def;
    }
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

std::string NameOf(const nlohmann::json& node, const std::string* source) {
    auto it = node.is_object() ? node.find("name") : node.end();
    if (it == node.end()) return "Object";
    if (it->is_string()) return it->get<std::string>();
    WrongType(source, "an object", "name", *it, "a text");
    return "Object";
}

}  // namespace

std::shared_ptr<Template> Template::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    // With false as the third argument the parser returns a discarded value on bad syntax instead
    // of throwing, hence the is_discarded test.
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
    // Said once: the name is asked for at every instantiation.
    const bool say = !m_nameChecked;
    m_nameChecked = true;
    return NameOf(m_root, say ? &m_source : nullptr);
}

// One instantiation: the tree is built first, then every component configured, then the active
// flags applied; the creation hooks run last (Instantiate).
struct Template::Pass {
    Scene& scene;
    std::vector<Issue>* issues;
    struct Pending {
        Component* component;
        // Points into the template's own m_root, which stays unchanged for the length of the pass.
        const nlohmann::json* settings;
        std::string path;  // "Sofa/Seat.components[0](Tag)"
        std::string type;
    };
    std::vector<Pending> configure;
    std::vector<std::pair<GameObject*, bool>> active;
    int depth = 0;
};

GameObject* Template::Instantiate(Scene& scene, GameObject* parent) const {
    std::vector<Issue> issues;
    // Only the first instantiation pays for the checks; later ones pass null for the issue list.
    const bool check = !m_checked;
    m_checked = true;
    GameObject* obj = Make(scene, parent, check ? &issues : nullptr);
    for (auto& i : issues)
        Log::Warning("template {}: {}: {}", m_source.empty() ? name() : m_source, i.path,
                     i.message);
    if (obj) obj->AwakeTree();
    return obj;
}

std::vector<Template::Issue> Template::Check() const {
    std::vector<Issue> issues;
    // Layer names met while building are registered in this scene, so a check uses up no layer
    // numbers in a real one. AwakeTree is not called here.
    Scene scratch;
    Make(scratch, nullptr, &issues);
    return issues;
}

// Expects Build to have queued every component before the first Configure. A JSON exception is
// caught per component, so one with bad settings stays on its object and the rest are still
// configured.
GameObject* Template::Make(Scene& scene, GameObject* parent, std::vector<Issue>* issues) const {
    Pass pass{scene, issues, {}, {}};
    GameObject* obj = Build(pass, parent, m_root, name());
    std::vector<std::string_view> known;
    for (auto& p : pass.configure) {
        try {
            p.component->Configure(*p.settings);
        } catch (const nlohmann::json::exception& e) {
            Log::Error("template {}: bad settings for {} at {}: {}", m_source, p.type, p.path,
                       e.what());
            if (issues) issues->push_back({p.path, std::string("bad settings: ") + e.what()});
        }
        // The vector is reused between components; without the clear, one component's keys would
        // be accepted for the next.
        known.clear();
        if (issues && p.component->ConfigKeys(known))
            for (auto& [key, value] : p.settings->items())
                if (key != "type" && std::find(known.begin(), known.end(), key) == known.end())
                    issues->push_back({p.path + "." + key, "unknown key"});
    }
    // Build notes an object's flag after its children's, so for a Sofa with a child Seat, Seat is
    // set first and Sofa second.
    for (auto& [o, a] : pass.active)
        o->SetActive(a);
    return obj;
}

GameObject* Template::Build(Pass& pass, GameObject* parent, const nlohmann::json& node,
                            const std::string& path) const {
    if (!node.is_object()) {
        if (pass.issues) pass.issues->push_back({path, "a child is not an object"});
        Log::Error("template {}: a child is not an object", m_source);
        return nullptr;
    }
    // No real tree is this deep; a damaged file must not run the stack out.
    constexpr int kMaxDepth = 200;
    if (pass.depth >= kMaxDepth) {
        if (pass.issues) pass.issues->push_back({path, "nested too deep"});
        Log::Error("template {}: children nested deeper than {}, the rest left out", m_source,
                   kMaxDepth);
        return nullptr;
    }
    if (pass.issues)
        for (auto& [key, value] : node.items())
            if (std::find(kNodeKeys.begin(), kNodeKeys.end(), key) == kNodeKeys.end())
                pass.issues->push_back({path + "." + key, "unknown key"});
    Scene& scene = pass.scene;
    // Wrong types are reported on the checked pass only; a pooled template builds often.
    const std::string* say = pass.issues ? &m_source : nullptr;
    const auto wrong = [&](const char* key, const nlohmann::json& value, const char* want) {
        WrongType(say, path, key, value, want);
        if (pass.issues)
            pass.issues->push_back({path + "." + key, std::string(value.type_name()) + " where " +
                                                          want + " is expected"});
    };
    GameObject* obj = scene.CreateObject(NameOf(node, say), parent);
    obj->SetLocalPosition(Vec3(node, "position", glm::vec3(0.0f), say, path));
    obj->SetLocalEulerAngles(Vec3(node, "rotation", glm::vec3(0.0f), say, path));
    obj->SetLocalScale(Vec3(node, "scale", glm::vec3(1.0f), say, path));
    if (auto it = node.find("layer"); it != node.end()) {
        if (it->is_number_integer())
            obj->SetLayer(it->get<int>());
        else if (it->is_string())
            obj->SetLayer(scene.LayerFromName(it->get<std::string>()));
        else
            wrong("layer", *it, "a number or a layer name");
    }
    for (const char* key : {"components", "children"})
        if (auto it = node.find(key); it != node.end() && !it->is_array())
            wrong(key, *it, "a list");
    if (auto it = node.find("components"); it != node.end() && it->is_array()) {
        for (size_t i = 0; i < it->size(); ++i) {
            const auto& c = (*it)[i];
            // Paths only when checking: a pooled template instantiates often.
            const std::string at =
                pass.issues ? path + ".components[" + std::to_string(i) + "]" : std::string();
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
                if (pass.issues) pass.issues->push_back({at, "component without a type"});
                Log::Error("template {}: component without a type on {}", m_source, obj->name());
                continue;
            }
            std::string type = c["type"].get<std::string>();
            Component* comp = obj->AddComponentByName(type, false);
            if (!comp) {
                if (pass.issues) pass.issues->push_back({at, "unknown component type " + type});
                continue;
            }
            pass.configure.push_back(
                {comp, &c, pass.issues ? at + "(" + type + ")" : obj->name(), std::move(type)});
        }
    }
    ++pass.depth;
    if (auto it = node.find("children"); it != node.end() && it->is_array())
        for (auto& ch : *it)
            Build(pass, obj, ch,
                  pass.issues ? path + "/" + (ch.is_object() ? NameOf(ch, nullptr) : "?")
                              : std::string());
    --pass.depth;
    bool active = true;
    if (auto it = node.find("active"); it != node.end()) {
        if (it->is_boolean())
            active = it->get<bool>();
        else
            wrong("active", *it, "true or false");
    }
    pass.active.emplace_back(obj, active);
    return obj;
}

}  // namespace eng
