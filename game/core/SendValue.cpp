#include "core/SendValue.h"

#include <fmt/format.h>

namespace {
template <typename R>
R Numeric(const SendValue::Storage& v) {
    if (auto* p = std::get_if<int32_t>(&v)) return static_cast<R>(*p);
    if (auto* p = std::get_if<int64_t>(&v)) return static_cast<R>(*p);
    if (auto* p = std::get_if<float>(&v)) return static_cast<R>(*p);
    if (auto* p = std::get_if<double>(&v)) return static_cast<R>(*p);
    if (auto* p = std::get_if<bool>(&v)) return static_cast<R>(*p ? 1 : 0);
    if (auto* p = std::get_if<EnumValue>(&v)) return static_cast<R>(p->value);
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
    return Numeric<int64_t>(m_v) != 0;
}

std::string SendValue::AsString() const {
    if (auto* s = std::get_if<std::string>(&m_v)) return *s;
    if (auto* p = std::get_if<int32_t>(&m_v)) return std::to_string(*p);
    if (auto* p = std::get_if<int64_t>(&m_v)) return std::to_string(*p);
    if (auto* p = std::get_if<EnumValue>(&m_v)) return std::to_string(p->value);
    if (auto* p = std::get_if<double>(&m_v)) return fmt::format("{}", *p);
    if (auto* p = std::get_if<float>(&m_v)) return fmt::format("{}", *p);
    if (auto* p = std::get_if<bool>(&m_v)) return *p ? "True" : "False";
    return {};
}

glm::vec3 SendValue::AsVec3() const {
    if (auto* p = std::get_if<glm::vec3>(&m_v)) return *p;
    return glm::vec3(0.0f);
}
