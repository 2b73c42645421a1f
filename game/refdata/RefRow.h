#pragma once
// CRTP base of a row type: the static lookup over its loaded rows. Derived types define
// kRefName ("RefRoom") and, for a string key, pass std::string as Key.
#include <string>

#include "engine/base/Log.h"
#include "refdata/RefBase.h"
#include "refdata/RefCache.h"
#include "refdata/RefMap.h"

template <typename Derived, typename Key = int>
class RefRow : public RefBase {
  public:
    using KeyType = Key;
    using Map = RefMap<Key, Derived>;

    // Every loaded row of this type, in table order.
    static Map& cacheMap() { return RefCache::Instance().template Get<Map>(); }

    // The row with that key; a missing one is logged each time it is asked for.
    static const Derived* GetRef(const Key& key) {
        const Derived* row = cacheMap().Find(key);
        if (!row) eng::Log::Error("error {} key:{}", Derived::kRefName, key);
        return row;
    }

    const char* RefName() const override { return Derived::kRefName; }

    // The asset name: the type name without "Ref", in lower case (RefRoomLvCost: roomlvcost).
    static std::string AssetName() {
        std::string n = std::string(Derived::kRefName).substr(3);
        for (char& c : n)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return n;
    }
};
