/*
 * Walks an asset folder, picks out the JSON files that are object templates and collects a list of
 * problems instead of stopping at the first. Each template is checked as raw JSON for its keys and
 * sprite names, then built in a temporary scene so that bound children can be looked up on real
 * objects. The component types must be registered before the run, because the class lookup by file
 * name goes through the registry. Problems and seen template names build up in the members, and
 * declarations without a template can only be told once every file has been visited.
 */
#include "UiCheck.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/scene/BoundChildCheck.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/SpriteRegistry.h"

namespace fs = std::filesystem;

namespace {

// Animation controllers and other JSON assets share the folder; a template is an object tree
// with a string "name" at its root.
bool IsTemplate(const nlohmann::json& j) {
    // The order matters: "name" is read through a const reference, where indexing a missing key is
    // not allowed, so contains() has to come first.
    return j.is_object() && j.contains("name") && j["name"].is_string() && !j.contains("states") &&
           !j.contains("clips");
}

constexpr const char* kSpriteKeys[] = {"sprite", "pressedSprite", "disabledSprite"};

}  // namespace

UiCheck::UiCheck(std::string assetDir, Declarations extra)
    : m_assets(std::move(assetDir)), m_extra(std::move(extra)) {}

// Nothing is cleared here, so a second call on the same object would list the problems again and
// double the template count.
bool UiCheck::Run() {
    std::error_code ec;
    if (!fs::is_directory(m_assets, ec)) {
        m_problems.push_back({m_assets, "", "not a folder"});
        return false;
    }
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(m_assets, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
    // Directory iteration has no fixed order; sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());
    for (auto& f : files)
        CheckFile(f.string(), fs::relative(f, m_assets).generic_string());
    // A file that failed to parse was never added to m_seen, so a declaration for it is reported
    // here too.
    for (auto& [name, children] : m_extra)
        if (std::find(m_seen.begin(), m_seen.end(), name) == m_seen.end())
            m_problems.push_back({name + ".json", "", "declared, but there is no such template"});
    return m_problems.empty();
}

void UiCheck::CheckFile(const std::string& file, const std::string& relative) {
    std::ifstream in(file, std::ios::binary);
    // With exceptions turned off, bad input comes back as a discarded value, so one broken file
    // does not end the whole run.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded()) {
        m_problems.push_back({relative, "", "not valid JSON"});
        return;
    }
    if (!IsTemplate(j)) return;
    ++m_templates;
    // "ui/Win_Shop.json" becomes "ui/Win_Shop", the form used as key in m_extra. Run() passes only
    // ".json" files, so there are always five characters to cut.
    const std::string name = relative.substr(0, relative.size() - 5);  // without ".json"
    m_seen.push_back(name);
    auto tpl = eng::Template::FromJson(j, relative);
    for (auto& i : tpl->Check())
        m_problems.push_back({relative, i.path, i.message});
    CheckSprites(relative, tpl->name(), j);
    eng::Scene scratch;
    eng::GameObject* root = tpl->Instantiate(scratch, nullptr);
    if (!root) return;
    std::vector<eng::BoundChildCheck::Problem> bound = eng::BoundChildCheck::Tree(*root);
    // ui/Win_<Class>: the window manager attaches the class itself.
    const std::string base = fs::path(name).filename().string();
    if (base.rfind("Win_", 0) == 0) {
        const std::string cls = base.substr(4);
        // A class already on the root was covered by the tree check; probing it again would report
        // its missing children twice.
        bool attached = false;
        for (const eng::Component* c : root->components())
            attached = attached || eng::BoundChildCheck::TypeName(*c) == cls;
        if (!attached && eng::ComponentRegistry::Has(cls))
            if (auto probe = eng::ComponentRegistry::Create(cls)) {
                // The probe only supplies its list of bound children; it is never added to the
                // root.
                auto more = eng::BoundChildCheck::Missing(*root, probe->BoundChildren(), cls);
                bound.insert(bound.end(), more.begin(), more.end());
            }
    }
    if (auto it = m_extra.find(name); it != m_extra.end()) {
        auto more = eng::BoundChildCheck::Missing(*root, it->second, "--declare");
        bound.insert(bound.end(), more.begin(), more.end());
    }
    for (auto& b : bound)
        m_problems.push_back({relative, b.path, b.message});
}

void UiCheck::CheckSprites(const std::string& relative, const std::string& path,
                           const nlohmann::json& node) {
    if (!node.is_object()) return;
    if (auto it = node.find("components"); it != node.end() && it->is_array())
        for (size_t i = 0; i < it->size(); ++i) {
            const auto& c = (*it)[i];
            if (!c.is_object()) continue;
            const std::string atlas = c.contains("atlas") && c["atlas"].is_string()
                                          ? c["atlas"].get<std::string>()
                                          : "UI";
            for (const char* key : kSpriteKeys) {
                auto s = c.find(key);
                if (s == c.end()) continue;
                const std::string where = path + ".components[" + std::to_string(i) + "]." + key;
                // An empty name passes as no sprite. A bad one is placed like
                // "Win_Shop/Buy.components[0].sprite".
                if (!s->is_string())
                    m_problems.push_back({relative, where, "a sprite name must be a string"});
                else if (!s->get<std::string>().empty() &&
                         !SpriteExists(atlas, s->get<std::string>()))
                    m_problems.push_back(
                        {relative, where, "missing sprite " + atlas + "/" + s->get<std::string>()});
            }
        }
    if (auto it = node.find("children"); it != node.end() && it->is_array())
        for (auto& ch : *it)
            if (ch.is_object())
                CheckSprites(relative, path + "/" + ch.value("name", std::string("Object")), ch);
}

bool UiCheck::SpriteExists(const std::string& atlas, const std::string& sprite) const {
    // Same naming as the sprite registry: Atlas/<pack>/<name>.png, nothing outside the root.
    if (!eng::ui::SpriteRegistry::SafeRelative(atlas) ||
        !eng::ui::SpriteRegistry::SafeRelative(sprite))
        return false;
    // Atlas "UI" and sprite "Ok" give Atlas/UI/Ok.png; with ec, a failed lookup counts as missing
    // instead of throwing.
    std::error_code ec;
    return fs::is_regular_file(fs::path(m_assets) / "Atlas" / atlas / (sprite + ".png"), ec);
}
