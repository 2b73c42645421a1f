#include "services/EventValue.h"

#include <typeindex>

#include "refdata/AreaType.h"
#include "refdata/BoostType.h"
#include "refdata/CurrencyType.h"
#include "refdata/DiningRoomType.h"
#include "refdata/DressType.h"
#include "refdata/FloorType.h"
#include "refdata/MakeUpRoomType.h"
#include "refdata/ReceptionType.h"
#include "refdata/RestRoomType.h"
#include "refdata/VaultRoomType.h"

namespace {
// Compares the stored type before casting, since different enumerations share the same numbers. On
// a mismatch out is left untouched.
template <typename E>
bool NameIf(const EnumValue& e, std::string& out) {
    if (e.type != std::type_index(typeid(E))) return false;
    out = EnumName(static_cast<E>(e.value));
    return true;
}
}  // namespace

EventValue EventValue::From(const SendValue& v) {
    const auto& s = v.storage();
    if (auto* e = std::get_if<EnumValue>(&s)) {
        std::string name;
        // The chain stops at the first matching type. A further enumeration needs its own NameIf
        // here to be reported by name.
        if (NameIf<AreaType>(*e, name) || NameIf<ReceptionType>(*e, name) ||
            NameIf<DressType>(*e, name) || NameIf<FloorType>(*e, name) ||
            NameIf<MakeUpRoomType>(*e, name) || NameIf<RestRoomType>(*e, name) ||
            NameIf<DiningRoomType>(*e, name) || NameIf<VaultRoomType>(*e, name) ||
            NameIf<CurrencyType>(*e, name) || NameIf<BoostType>(*e, name))
            return EventValue(name);
        return EventValue(e->value);  // an enumeration without a name table: its number
    }
    if (auto* p = std::get_if<int32_t>(&s)) return EventValue(*p);
    if (auto* p = std::get_if<int64_t>(&s)) return EventValue(*p);
    if (auto* p = std::get_if<float>(&s)) return EventValue(*p);
    if (auto* p = std::get_if<double>(&s)) return EventValue(*p);
    if (auto* p = std::get_if<bool>(&s)) return EventValue(*p);
    return EventValue(v.AsString());
}
