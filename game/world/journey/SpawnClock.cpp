/*
 * Adds up scaled time until a period is full, then starts again from zero.
 */
#include "world/journey/SpawnClock.h"

#include "engine/base/Log.h"

void SpawnClock::SetSpawnSpeed(float s) {
    if (!(s > 0.0f)) {
        eng::Log::Warning("spawn speed {} is not positive; using 1", s);
        s = 1.0f;
    }
    m_spawnSpeed = s;
}

SpawnClock::Result SpawnClock::Tick(float dt, float boost, bool holdBack) {
    curTime += dt * m_spawnSpeed * (boost > 0.0f ? boost : 1.0f);
    if (curTime < spawnTime) return Result::None;
    if (holdBack) {
        // With spawnTime 10 the clock drops to 9.5, so it asks again half a scaled second later.
        curTime = spawnTime - 0.5f;
        return Result::HeldBack;
    }
    curTime = 0.0f;
    return Result::Spawn;
}
