#pragma once
// The save store knows its own format version. A first start writes the current version; a
// store written by an older build is brought up to date by the upgrade steps in order.
#include <functional>
#include <string>
#include <vector>

#include "engine/prefs/MemoryPrefs.h"

class SaveSchema {
  public:
    inline static const std::string VERSION_KEY = "SAVE_SCHEMA_VERSION";
    // Version 1: the first format. Append new versions at the end; never reorder.
    static constexpr int kCurrentVersion = 1;

    struct Step {
        int toVersion;
        const char* what;
        std::function<void()> apply;
    };

    // Runs before any manager reads its keys. Returns the version found (0 = a new store).
    static int Upgrade();
    static const std::vector<Step>& Steps();

    // The import's check of what no play can reach: money (each shop's cash, the diamonds,
    // an unpaid offline reward) must be a whole number from 0 to kMaxMoney.
    static constexpr double kMaxMoney = 1e300;
    static bool CheckValues(const eng::MemoryPrefs& values, std::string& why);
    static bool IsMoneyKey(const std::string& key);
};
