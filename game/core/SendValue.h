/*
 * Carries one argument of a bus message as a tagged union: the constructor picks the alternative
 * and the As readers convert it back, so sender and handler need no shared payload struct. Enums
 * and object pointers keep their C++ type beside the value, and the pointer is borrowed, not
 * owned.
 */
#pragma once
// One element of a bus payload: a small dynamically typed value.
#include <glm/vec3.hpp>

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

struct EnumValue {
    int value = 0;
    std::type_index type = std::type_index(typeid(void));
};

// The pointee must outlive the reads of the payload, since nothing here extends its life.
struct ObjRef {
    const void* ptr = nullptr;
    std::type_index type = std::type_index(typeid(void));
};

class SendValue {
  public:
    using Storage = std::variant<std::monostate, int32_t, int64_t, float, double, bool, std::string,
                                 glm::vec3, EnumValue, ObjRef>;

    SendValue() = default;
    SendValue(int32_t v) : m_v(v) {}
    SendValue(int64_t v) : m_v(v) {}
    SendValue(float v) : m_v(v) {}
    SendValue(double v) : m_v(v) {}
    SendValue(bool v) : m_v(v) {}
    // Without this overload a string literal would turn into bool, a built-in conversion that
    // beats the one to std::string.
    SendValue(const char* v) : m_v(std::string(v)) {}
    SendValue(std::string v) : m_v(std::move(v)) {}
    SendValue(const glm::vec3& v) : m_v(v) {}
    template <typename E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
    SendValue(E e) : m_v(EnumValue{static_cast<int>(e), std::type_index(typeid(E))}) {}
    template <typename T>
    static SendValue Object(const T* p) {
        SendValue v;
        v.m_v = ObjRef{p, std::type_index(typeid(T))};
        return v;
    }

    // Numeric reads accept every numeric kind (and enums); a mismatched read gives 0.
    int32_t AsInt() const;
    int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    bool AsBool() const;
    std::string AsString() const;
    glm::vec3 AsVec3() const;
    template <typename E>
    E AsEnum() const {
        // The stored enum type is not compared with E here, so the caller must name the right one.
        return static_cast<E>(AsInt());
    }
    template <typename T>
    const T* AsObject() const {
        // The tag must equal T exactly: an object stored as a base class is not found by asking
        // for the derived one, or the reverse.
        if (auto* o = std::get_if<ObjRef>(&m_v))
            if (o->type == std::type_index(typeid(T))) return static_cast<const T*>(o->ptr);
        return nullptr;
    }
    const void* ObjectPtr() const {
        auto* o = std::get_if<ObjRef>(&m_v);
        return o ? o->ptr : nullptr;
    }

    bool IsEmpty() const { return std::holds_alternative<std::monostate>(m_v); }
    template <typename T>
    bool Is() const {
        return std::holds_alternative<T>(m_v);
    }
    const Storage& storage() const { return m_v; }

  private:
    Storage m_v;
};

using Payload = std::vector<SendValue>;
