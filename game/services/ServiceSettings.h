#pragma once
// Settings of the local services: ad pacing, the test ad network, the local store and where
// analytics are written. The app fills them before boot; every value can be overridden.
#include <string>

struct AdPacingSettings {
    bool quietPeriodEnabled = true;
    float firstStartQuietSeconds = 120.0f;  // quiet period on the very first start
    float laterStartQuietSeconds = 60.0f;   // quiet period on every later start
    float interstitialIntervalSeconds = 90.0f;
};

struct TestAdSettings {
    float loadSeconds = 2.0f;  // unscaled seconds until an ad is ready after a request
    float playSeconds = 3.0f;  // unscaled seconds an ad "plays"
    bool neverReady = false;   // no ad ever finishes loading
    bool alwaysFail = false;   // every show fails: no reward is ever earned
};

enum class LocalStoreMode { Grant, Fail, Pend };

struct ServiceSettings {
    AdPacingSettings pacing;
    TestAdSettings ads;
    LocalStoreMode storeMode = LocalStoreMode::Grant;
    // Folder of the analytics file; empty means the folder of the default save file.
    std::string analyticsDir;
};
