/*
 * Keeps preferences in a hash map whose values are variants of int, float and string. Setters go
 * through Put and getters through Find, and a getter returns the caller's default when the key is
 * absent or holds another kind.
 */
#include "engine/prefs/MemoryPrefs.h"

namespace eng {

const MemoryPrefs::Value* MemoryPrefs::Find(std::string_view key) const {
    auto it = m_values.find(key);
    return it == m_values.end() ? nullptr : &it->second;
}

// Looks up by view first, so a key string is built only for a new entry. Overwriting may also
// change the kind stored.
void MemoryPrefs::Put(std::string_view key, Value value) {
    auto it = m_values.find(key);
    if (it == m_values.end())
        m_values.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}

int32_t MemoryPrefs::GetInt(std::string_view key, int32_t defaultValue) const {
    const Value* v = Find(key);
    // get_if gives null for another kind, so a stored float is not converted to an int.
    const int32_t* i = v ? std::get_if<int32_t>(v) : nullptr;
    return i ? *i : defaultValue;
}

void MemoryPrefs::SetInt(std::string_view key, int32_t value) {
    Put(key, value);
}

float MemoryPrefs::GetFloat(std::string_view key, float defaultValue) const {
    const Value* v = Find(key);
    const float* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : defaultValue;
}

void MemoryPrefs::SetFloat(std::string_view key, float value) {
    Put(key, value);
}

std::string MemoryPrefs::GetString(std::string_view key, std::string_view defaultValue) const {
    const Value* v = Find(key);
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string(defaultValue);
}

void MemoryPrefs::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

PrefsKind MemoryPrefs::KindOf(std::string_view key) const {
    const Value* v = Find(key);
    // The variant's index starts at 0 and None takes that number, hence the plus one: a float has
    // index 1 and becomes PrefsKind::Float, 2.
    return v ? static_cast<PrefsKind>(v->index() + 1) : PrefsKind::None;
}

void MemoryPrefs::DeleteKey(std::string_view key) {
    auto it = m_values.find(key);
    if (it != m_values.end()) m_values.erase(it);
}

void MemoryPrefs::DeleteAll() {
    m_values.clear();
}

}  // namespace eng
