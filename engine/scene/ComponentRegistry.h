#pragma once
// Names of component types, so templates can name the components to attach. A type table
// filled at start-up (usually by static registrars), not game state.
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

// static ComponentRegistrar<MyComp> reg("MyComp");
template <typename T>
struct ComponentRegistrar {
    explicit ComponentRegistrar(const char* name) { ComponentRegistry::Register<T>(name); }
};

}  // namespace eng
