/*
 * Keeps the answer as one integer in the local save, with 0 (None) as the default.
 */
#include "ui/RateWindowRules.h"

#include "core/LocalSave.h"
#include "engine/base/Log.h"

RateChoice RateWindowRules::Stored() {
    const int v = LocalSave::GetInt(RATE_CHOICE_KEY, 0);
    // Guards the cast: 0 to 3 pass, while -1 or 4 reads as None.
    if (v < 0 || v > static_cast<int>(RateChoice::Rated)) {
        eng::Log::Warning("stored rating choice {} is unknown, asking again", v);
        return RateChoice::None;
    }
    return static_cast<RateChoice>(v);
}

void RateWindowRules::Store(RateChoice choice) {
    LocalSave::SetInt(RATE_CHOICE_KEY, static_cast<int>(choice));
}
