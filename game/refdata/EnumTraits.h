#pragma once
// Name tables for the enumerations that tables and save keys spell out by name.
// Each enumeration header specialises EnumTraits<E> with its type name and its entries.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

template <typename E>
struct EnumEntry {
    std::string_view name;
    E value;
};

template <typename E>
struct EnumTraits;  // specialised next to each enumeration

namespace enum_detail {
inline bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}
}  // namespace enum_detail

template <typename E>
constexpr std::string_view EnumTypeName() {
    return EnumTraits<E>::typeName;
}

// The name of a value; for a value without a name, its number (as the save keys would show it).
template <typename E>
std::string EnumName(E value) {
    for (const auto& e : EnumTraits<E>::entries)
        if (e.value == value) return std::string(e.name);
    return std::to_string(static_cast<int>(value));
}

// Parses a name; ignoreCase compares ASCII letters without case. A number is not a name.
template <typename E>
std::optional<E> EnumParse(std::string_view text, bool ignoreCase = true) {
    for (const auto& e : EnumTraits<E>::entries) {
        if (ignoreCase ? enum_detail::EqualsIgnoreCase(e.name, text) : e.name == text)
            return e.value;
    }
    return std::nullopt;
}

// Every value in declaration order, for code that walks an enumeration.
template <typename E>
constexpr auto EnumValues() {
    constexpr auto& entries = EnumTraits<E>::entries;
    std::array<E, entries.size()> out{};
    for (size_t i = 0; i < entries.size(); ++i)
        out[i] = entries[i].value;
    return out;
}
