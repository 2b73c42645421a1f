#pragma once
// One value of an analytics event. Enumerations are passed as their names, as the reports
// show them; any enumeration with an EnumName overload converts.
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "core/SendValue.h"

class EventValue {
  public:
    using Storage = std::variant<int64_t, double, bool, std::string>;

    EventValue(int v) : m_v(static_cast<int64_t>(v)) {}
    EventValue(int64_t v) : m_v(v) {}
    EventValue(float v) : m_v(static_cast<double>(v)) {}
    EventValue(double v) : m_v(v) {}
    EventValue(bool v) : m_v(v) {}
    EventValue(const char* v) : m_v(std::string(v)) {}
    EventValue(std::string v) : m_v(std::move(v)) {}
    template <typename E>
    requires std::is_enum_v<E> && requires(E e) {
        { EnumName(e) } -> std::convertible_to<std::string>;
    }
    EventValue(E e) : m_v(std::string(EnumName(e))) {}

    // A bus value: numbers, flags and texts as they are; the game's enumerations by name.
    static EventValue From(const SendValue& v);

    const Storage& storage() const { return m_v; }
    bool operator==(const EventValue&) const = default;

  private:
    Storage m_v;
};
