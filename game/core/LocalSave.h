#pragma once
// The game's facade over the key-value store. Every setter writes through at once.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/SqlitePrefs.h"
#include "engine/time/WallClock.h"

class LocalSave : public Singleton<LocalSave> {
  public:
    LocalSave();
    // The app plugs in the file store; until then (and in tests) values live in memory.
    static void SetStore(std::unique_ptr<eng::PrefsStore> store);
    // The reference is valid only until SetStore() installs another store, which destroys this
    // one.
    static eng::PrefsStore& Store();

    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    // There is no default argument here, so the caller has to say what an absent key means.
    static bool GetBool(const std::string& key, bool defaultValue);
    static void SetBool(const std::string& key, bool value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void SaveAll();
    static void DeleteAll();

    // What the player must be told about the save file.
    struct StoreState {
        std::vector<eng::StoreProblem> problems;  // found when it was opened
        bool writesFailing = false;               // now (a full disk)
        int64_t keptUntil = 0;                    // RolledBack: UTC seconds of the kept state
        std::string importBackup;                 // ImportInterrupted: the old save's copy
        std::string movedTo;                      // MovedAside: the damaged file
    };
    static StoreState State();
    // True once for each problem the player has not been told of yet (a disk that fills
    // again after it recovered is news again).
    static bool TakeUntoldProblem();

    // 64-bit values as decimal text; text that does not parse gives 0.
    static int64_t GetLong(const std::string& key, int64_t defaultValue = 0);
    static void SetLong(const std::string& key, int64_t value);
    // Money as whole-number text ("0" pattern, no separators), read with en-US rules.
    static double GetMoney(const std::string& key, const std::string& defaultText);
    static void SetMoney(const std::string& key, double value);
    // Rounds to a whole number; NaN and infinity give "0".
    static std::string MoneyText(double value);
    // Local date-time as en-US text ("12/22/2026 6:38:39 PM").
    static bool GetDate(const std::string& key, eng::LocalDateTime& out);
    static void SetDate(const std::string& key, const eng::LocalDateTime& value);
    static std::string DateText(const eng::LocalDateTime& value);
    // Needs AM or PM in capitals, a year from 1 to 9999 and a day that exists in its month. out
    // changes only on success.
    static bool ParseDateText(const std::string& text, eng::LocalDateTime& out);

    // Lists as {"target": [...]}; absent, empty or broken text gives an empty list.
    template <typename T>
    static void SetList(const std::string& key, const std::vector<T>& list) {
        // A list holding 1 and 2 is stored as {"target":[1,2]}.
        nlohmann::json j;
        j["target"] = list;
        SetString(key, j.dump());
    }
    template <typename T>
    static std::vector<T> GetList(const std::string& key) {
        const std::string text = GetString(key, "");
        // Absent and empty text are normal, so they return before the error log.
        if (text.empty()) return {};
        // The last argument turns parse exceptions off; broken text comes back as a discarded
        // value, tested next.
        auto j = nlohmann::json::parse(text, nullptr, false);
        // The order matters: indexing by name is valid only once j is known to be an object, and
        // the contains test keeps the lookup from inserting a missing key.
        if (j.is_discarded() || !j.is_object() || !j.contains("target") ||
            !j["target"].is_array()) {
            eng::Log::Error("GetList {}: stored text is not a list, using an empty one", key);
            return {};
        }
        std::vector<T> out;
        for (auto& e : j["target"]) {
            // The try sits inside the loop so that one bad element costs only itself. Later
            // elements move up: [1,"x",3] read as ints gives 1 and 3, so positions may differ from
            // those stored.
            try {
                out.push_back(e.get<T>());
            } catch (const nlohmann::json::exception&) {
                eng::Log::Error("GetList {}: element {} has the wrong type, left out", key,
                                e.dump());
            }
        }
        return out;
    }
    // Maps as {"keys": [...], "values": [...]}, rebuilt up to the shorter array.
    template <typename K, typename V>
    static void SetMap(const std::string& key, const std::map<K, V>& map) {
        nlohmann::json j;
        // Creating both arrays first lets an empty map be stored as two empty arrays; without them
        // GetMap would find no keys and log an error.
        j["keys"] = nlohmann::json::array();
        j["values"] = nlohmann::json::array();
        // A key and its value share one index, which is the only link between the two arrays.
        for (auto& [k, v] : map) {
            j["keys"].push_back(k);
            j["values"].push_back(v);
        }
        SetString(key, j.dump());
    }
    template <typename K, typename V>
    static std::map<K, V> GetMap(const std::string& key) {
        const std::string text = GetString(key, "");
        std::map<K, V> out;
        if (text.empty()) return out;
        auto j = nlohmann::json::parse(text, nullptr, false);
        if (j.is_discarded() || !j.is_object() || !j.contains("keys") || !j.contains("values") ||
            !j["keys"].is_array() || !j["values"].is_array()) {
            eng::Log::Error("GetMap {}: stored text is not a map, using an empty one", key);
            return out;
        }
        // With 3 keys and 2 values, the first two pairs are rebuilt and the third key is dropped.
        const size_t n = std::min(j["keys"].size(), j["values"].size());
        for (size_t i = 0; i < n; ++i) {
            try {
                // Both conversions finish before the insert, so a failure in either leaves the map
                // untouched. For a repeated key the first pair wins.
                out.emplace(j["keys"][i].get<K>(), j["values"][i].get<V>());
            } catch (const nlohmann::json::exception&) {
                eng::Log::Error("GetMap {}: pair {} has the wrong type, left out", key, i);
            }
        }
        return out;
    }

  private:
    std::unique_ptr<eng::PrefsStore> m_store;
    size_t m_toldProblems = 0;
    bool m_toldFailing = false;
};
