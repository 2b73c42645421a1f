/*
 * Walks an object tree and reports children that component classes declare but the tree lacks.
 * Tree passes each non-empty table of an object's components to Missing, then recurses into the
 * children, so a parent's problems come before those of its descendants. Missing resolves paths
 * with GameObject::Find and compares components by registered name. An empty result means every
 * declared child and component was found.
 */
#include "engine/scene/BoundChildCheck.h"

#include <typeindex>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace eng {

std::string BoundChildCheck::TypeName(const Component& c) {
    return ComponentRegistry::NameOf(std::type_index(typeid(c)));
}

std::vector<BoundChildCheck::Problem> BoundChildCheck::Missing(const GameObject& object,
                                                               std::span<const BoundChild> declared,
                                                               const std::string& owner) {
    std::vector<Problem> out;
    for (const BoundChild& b : declared) {
        const std::string where = object.Path() + "/" + std::string(b.path);
        const GameObject* child = object.Find(b.path);
        if (!child) {
            out.push_back({where, "child bound by " + owner + " is missing"});
            continue;
        }
        if (b.component.empty()) continue;
        // The exact registered name must match, so a component of a class derived from the
        // requested one does not count.
        bool found = false;
        for (const Component* c : child->components())
            if (TypeName(*c) == b.component) found = true;
        if (!found)
            out.push_back({where, "child bound by " + owner + " has no " +
                                      std::string(b.component) + " component"});
    }
    return out;
}

std::vector<BoundChildCheck::Problem> BoundChildCheck::Tree(const GameObject& root) {
    std::vector<Problem> out;
    for (const Component* c : root.components()) {
        auto declared = c->BoundChildren();
        if (declared.empty()) continue;
        std::string owner = TypeName(*c);
        // A component whose type has no registered name is still checked and shows as "?" in the
        // messages.
        auto more = Missing(root, declared, owner.empty() ? "?" : owner);
        out.insert(out.end(), more.begin(), more.end());
    }
    for (const GameObject* ch : root.children()) {
        auto more = Tree(*ch);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

}  // namespace eng
