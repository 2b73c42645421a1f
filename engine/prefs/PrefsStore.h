#pragma once
// Flat key-value store for everything the game keeps between runs. A key holds one kind of
// value at a time; setting another kind replaces it, and a getter of another kind sees the
// default, as platform preference stores behave.
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

// Stored in the file as integers: never renumber.
enum class PrefsKind : int { None = 0, Int = 1, Float = 2, String = 3 };

class PrefsStore {
  public:
    virtual ~PrefsStore() = default;

    virtual int32_t GetInt(std::string_view key, int32_t defaultValue) const = 0;
    virtual void SetInt(std::string_view key, int32_t value) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    // PrefsKind::None when the key is absent.
    virtual PrefsKind KindOf(std::string_view key) const = 0;
    bool HasKey(std::string_view key) const { return KindOf(key) != PrefsKind::None; }
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Make what was set durable now; sets are already written through, so this may do nothing.
    virtual void Flush() {}
};

}  // namespace eng
