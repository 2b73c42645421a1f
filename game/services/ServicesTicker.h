#pragma once
// Ticks the services every frame on real time, whatever the game state: ads load and play and
// their pacing counts down during loading screens too.
#include "engine/core/Engine.h"

class ServicesTicker : public eng::EngineSystem {
  public:
    void Update(const eng::FrameTime& time) override;
};
