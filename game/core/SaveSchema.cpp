#include "core/SaveSchema.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/LocalSave.h"
#include "core/Util.h"
#include "engine/base/Log.h"

bool SaveSchema::IsMoneyKey(const std::string& key) {
    // Key names of the wallet, the diamonds and the offline offer (kept as text).
    if (key == "Diamond" || key == "OfflinePendingReward") return true;
    const auto cut = key.find('_');
    return cut != std::string::npos && cut > 0 && key.substr(cut) == "_Gold" &&
           std::all_of(key.begin(), key.begin() + static_cast<std::ptrdiff_t>(cut),
                       [](char c) { return c >= '0' && c <= '9'; });
}

bool SaveSchema::CheckValues(const eng::MemoryPrefs& values, std::string& why) {
    bool ok = true;
    values.ForEach([&](const std::string& key, const eng::MemoryPrefs::Value& v) {
        if (!ok || !IsMoneyKey(key)) return;
        double amount = 0.0;
        bool number = false;
        if (const auto* t = std::get_if<std::string>(&v)) number = Util::ParseDouble(*t, amount);
        if (const auto* i = std::get_if<int32_t>(&v)) {
            number = true;
            amount = *i;
        }
        if (const auto* f = std::get_if<float>(&v)) {
            number = true;
            amount = *f;
        }
        if (number && std::isfinite(amount) && amount >= 0.0 && amount <= kMaxMoney) return;
        ok = false;
        why = fmt::format(
            "\"{}\" holds money no play can reach ({}): it must be a number from 0 "
            "to {:g}",
            key, number ? fmt::format("{:g}", amount) : "not a number", kMaxMoney);
    });
    return ok;
}

const std::vector<SaveSchema::Step>& SaveSchema::Steps() {
    // This list must not be reordered: step n turns a version n-1 store into version n.
    static const std::vector<Step> steps{
        {1, "first format", [] {}},
    };
    return steps;
}

int SaveSchema::Upgrade() {
    const int found = LocalSave::GetInt(VERSION_KEY, 0);
    if (found > kCurrentVersion) {
        // A newer build wrote this store; read what we know and leave the rest untouched.
        eng::Log::Warning("save format {} is newer than this build's {}; keeping it as it is",
                          found, kCurrentVersion);
        return found;
    }
    for (const Step& s : Steps()) {
        if (s.toVersion <= found) continue;
        if (found > 0)
            eng::Log::Info("save format {} -> {}: {}", s.toVersion - 1, s.toVersion, s.what);
        if (s.apply) s.apply();
        LocalSave::SetInt(VERSION_KEY, s.toVersion);
    }
    return found;
}
