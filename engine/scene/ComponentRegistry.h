#pragma once
// Names of component types, so templates can name the components to attach. A type table
// filled at start-up by plain calls (eng::RegisterEngineComponents, the game's own), never by
// static registrars, so what is known does not depend on which objects were linked in.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/Component.h"

namespace eng {

class ComponentRegistry {
  public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    static void Register(const std::string& name, std::type_index type, Factory factory);
    template <typename T>
    static void Register(const std::string& name) {
        Register(name, std::type_index(typeid(T)), [] { return std::make_unique<T>(); });
    }
    static std::unique_ptr<Component> Create(const std::string& name);
    static bool Has(const std::string& name);
    static std::type_index TypeOf(const std::string& name);
    static std::string NameOf(std::type_index type);
    static std::vector<std::string> Names();
};

}  // namespace eng
