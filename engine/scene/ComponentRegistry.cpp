/*
 * Maps names to component types and factories in one process-wide table. Register fills it;
 * Create, TypeOf and NameOf then translate between a name, an instance and a type. The map is
 * ordered, which fixes the order of Names and the choice NameOf makes.
 */
#include "engine/scene/ComponentRegistry.h"

#include <map>

namespace eng {
namespace {
struct Reg {
    std::type_index type;
    ComponentRegistry::Factory factory;
};
std::map<std::string, Reg>& Table() {
    static std::map<std::string, Reg> t;
    return t;
}
}  // namespace

void ComponentRegistry::Register(const std::string& name, std::type_index type, Factory f) {
    // A repeated name replaces the earlier type and factory.
    Table().insert_or_assign(name, Reg{type, std::move(f)});
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& name) {
    auto it = Table().find(name);
    if (it == Table().end()) return nullptr;
    return it->second.factory();
}

bool ComponentRegistry::Has(const std::string& name) {
    return Table().count(name) != 0;
}

std::type_index ComponentRegistry::TypeOf(const std::string& name) {
    auto it = Table().find(name);
    // An unknown name gives the type of void, which no component can have.
    return it == Table().end() ? std::type_index(typeid(void)) : it->second.type;
}

// Scans the whole table; a type registered under several names gives the alphabetically first.
std::string ComponentRegistry::NameOf(std::type_index type) {
    for (auto& [n, r] : Table())
        if (r.type == type) return n;
    return {};
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [n, r] : Table())
        out.push_back(n);
    return out;
}

}  // namespace eng
