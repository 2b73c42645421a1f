#include "core/SaveSchema.h"

#include "core/LocalSave.h"
#include "engine/base/Log.h"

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
