/*
 * Reads a stored variant value as the kind the caller asks for. The numeric readers share
 * Numeric(), which finds the held alternative and passes 64-bit and floating values to Convert(),
 * where an integer read that does not fit is clamped. A kind with no reading is not an error: it
 * gives zero, empty text or a zero vector.
 */
#include "core/SendValue.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <type_traits>

#include "engine/base/Log.h"

namespace {
// A number read as another kind: an integer read of NaN or of a value outside its range is
// defined (0 or the nearest end) and logged, where a plain cast is undefined.
template <typename R, typename T>
R Convert(T x) {
    if constexpr (std::is_integral_v<R> && std::is_floating_point_v<T>) {
        if (std::isnan(x)) {
            eng::Log::Warning("SendValue: NaN read as an integer, 0");
            return R{};
        }
        // The test includes equality because the largest int64 rounds up to 2^63 as a double,
        // which no longer fits and must not reach the cast. Only values above the limit are
        // logged.
        if (x >= static_cast<T>(std::numeric_limits<R>::max())) {
            if (x > static_cast<T>(std::numeric_limits<R>::max()))
                eng::Log::Warning("SendValue: {} read as an integer, clamped", x);
            return std::numeric_limits<R>::max();
        }
        // The minimum is a power of two and converts exactly, so a value equal to it is a true
        // reading and is not logged.
        if (x <= static_cast<T>(std::numeric_limits<R>::min())) {
            if (x < static_cast<T>(std::numeric_limits<R>::min()))
                eng::Log::Warning("SendValue: {} read as an integer, clamped", x);
            return std::numeric_limits<R>::min();
        }
        // The cast drops the fraction: 2.9 gives 2 and -2.9 gives -2.
        return static_cast<R>(x);
    } else if constexpr (std::is_integral_v<R> && std::is_integral_v<T> && sizeof(T) > sizeof(R)) {
        // Narrowing from 64 to 32 bits: 3000000000 gives 2147483647.
        if (x > static_cast<T>(std::numeric_limits<R>::max()) ||
            x < static_cast<T>(std::numeric_limits<R>::min())) {
            eng::Log::Warning("SendValue: {} read as a 32-bit integer, clamped", x);
            // x is known to be out of range here, so its sign tells which end it passed.
            return x > 0 ? std::numeric_limits<R>::max() : std::numeric_limits<R>::min();
        }
        return static_cast<R>(x);
    } else {
        return static_cast<R>(x);
    }
}

template <typename R>
R Numeric(const SendValue::Storage& v) {
    // An int32 fits both integer results, so it needs no range check.
    if (auto* p = std::get_if<int32_t>(&v)) return static_cast<R>(*p);
    if (auto* p = std::get_if<int64_t>(&v)) return Convert<R>(*p);
    if (auto* p = std::get_if<float>(&v)) return Convert<R>(*p);
    if (auto* p = std::get_if<double>(&v)) return Convert<R>(*p);
    if (auto* p = std::get_if<bool>(&v)) return static_cast<R>(*p ? 1 : 0);
    if (auto* p = std::get_if<EnumValue>(&v)) return static_cast<R>(p->value);
    // Strings and vectors end here; the text "5" is not parsed and reads as 0.
    return R{};
}
}  // namespace

int32_t SendValue::AsInt() const {
    return Numeric<int32_t>(m_v);
}
int64_t SendValue::AsLong() const {
    return Numeric<int64_t>(m_v);
}
float SendValue::AsFloat() const {
    return Numeric<float>(m_v);
}
double SendValue::AsDouble() const {
    return Numeric<double>(m_v);
}
bool SendValue::AsBool() const {
    // Goes through the integer read, so 0.5 is cut to 0 and gives false.
    return Numeric<int64_t>(m_v) != 0;
}

std::string SendValue::AsString() const {
    if (auto* s = std::get_if<std::string>(&m_v)) return *s;
    if (auto* p = std::get_if<int32_t>(&m_v)) return std::to_string(*p);
    if (auto* p = std::get_if<int64_t>(&m_v)) return std::to_string(*p);
    if (auto* p = std::get_if<EnumValue>(&m_v)) return std::to_string(p->value);
    // This format writes the shortest text that reads back to the same number, so 0.1 stays "0.1",
    // where std::to_string would pad it to six decimals.
    if (auto* p = std::get_if<double>(&m_v)) return fmt::format("{}", *p);
    if (auto* p = std::get_if<float>(&m_v)) return fmt::format("{}", *p);
    if (auto* p = std::get_if<bool>(&m_v)) return *p ? "True" : "False";
    return {};
}

// Only a held vector is returned; a number is not spread over the three components.
glm::vec3 SendValue::AsVec3() const {
    if (auto* p = std::get_if<glm::vec3>(&m_v)) return *p;
    return glm::vec3(0.0f);
}
