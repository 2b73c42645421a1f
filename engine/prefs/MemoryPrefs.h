#pragma once
// Preferences kept in memory only: for tests, and the fallback when no file can be used.
#include <functional>
#include <string>
#include <unordered_map>
#include <variant>

#include "engine/prefs/PrefsStore.h"

namespace eng {

class MemoryPrefs : public PrefsStore {
  public:
    // Index order matches PrefsKind minus one.
    using Value = std::variant<int32_t, float, std::string>;

    int32_t GetInt(std::string_view key, int32_t defaultValue) const override;
    void SetInt(std::string_view key, int32_t value) override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    void SetFloat(std::string_view key, float value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    void SetString(std::string_view key, std::string_view value) override;

    PrefsKind KindOf(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    size_t Size() const { return m_values.size(); }
    // Every key and value, in no particular order.
    void ForEach(const std::function<void(const std::string&, const Value&)>& fn) const {
        for (const auto& [k, v] : m_values)
            fn(k, v);
    }
    void Put(std::string_view key, Value value);

  private:
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    const Value* Find(std::string_view key) const;

    std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> m_values;
};

}  // namespace eng
