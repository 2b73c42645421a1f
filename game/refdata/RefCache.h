#pragma once
// Holds the loaded row maps of every row type. A singleton, so a fresh test world starts with
// empty tables like a fresh process does.
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "core/Singleton.h"

class RefCache : public Singleton<RefCache> {
  public:
    template <typename Map>
    Map& Get() {
        auto& slot = m_maps[std::type_index(typeid(Map))];
        if (!slot) slot = std::make_unique<Holder<Map>>();
        return static_cast<Holder<Map>*>(slot.get())->map;
    }

  private:
    struct HolderBase {
        virtual ~HolderBase() = default;
    };
    template <typename Map>
    struct Holder : HolderBase {
        Map map;
    };
    std::unordered_map<std::type_index, std::unique_ptr<HolderBase>> m_maps;
};
