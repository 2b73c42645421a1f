/*
 * Collects, per template name, the child paths that classes declare, and lists those an object
 * tree lacks. Add merges declarations into one Entry per template; Missing looks that entry up and
 * resolves each path with GameObject::Find. FindBound does not use the registry: it is a single
 * lookup that logs a warning when it fails.
 */
#include "engine/scene/BoundPathRegistry.h"

#include <algorithm>

#include "engine/host/Log.h"
#include "engine/scene/GameObject.h"

namespace eng {

GameObject* FindBound(const GameObject& root, std::string_view path) {
    GameObject* found = root.Find(path);
    if (!found) Log::Warning("{}: bound child {} is missing", root.name(), path);
    return found;
}

void BoundPathRegistry::Add(const BoundPaths& declared, std::string_view owner) {
    auto it = std::find_if(m_entries.begin(), m_entries.end(),
                           [&](const Entry& e) { return e.templateName == declared.templateName; });
    if (it == m_entries.end()) {
        m_entries.push_back({std::string(declared.templateName), std::string(owner), {}});
        it = m_entries.end() - 1;
    } else if (!owner.empty() && it->owner.find(owner) == std::string::npos) {
        it->owner += it->owner.empty() ? std::string(owner) : ", " + std::string(owner);
    }
    // Paths already listed are skipped, so "Frame/btnClose" declared by two classes is reported
    // once.
    for (auto p : declared.paths)
        if (std::find(it->paths.begin(), it->paths.end(), p) == it->paths.end())
            it->paths.emplace_back(p);
}

// The pointer leads into m_entries, so a later Add that grows the vector can invalidate it.
const BoundPathRegistry::Entry* BoundPathRegistry::Find(std::string_view templateName) const {
    for (auto& e : m_entries)
        if (e.templateName == templateName) return &e;
    return nullptr;
}

std::vector<std::string> BoundPathRegistry::Missing(std::string_view templateName,
                                                    const GameObject& root) const {
    std::vector<std::string> out;
    // A template without a declaration gives an empty list, just like one whose paths are all
    // present.
    if (const Entry* e = Find(templateName))
        for (auto& p : e->paths)
            if (!root.Find(p)) out.push_back(p);
    return out;
}

}  // namespace eng
