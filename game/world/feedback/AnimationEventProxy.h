#pragma once
// The relay clips call: Event() runs every plain handler (animAction), ValueEvent(v) every
// handler with a value (valueAction); nothing happens when none is registered. The engine's
// relay does the work; this is the name the figures, floor cameras and artists know it by.
#include "engine/anim/AnimEventRelay.h"

class AnimationEventProxy : public eng::AnimEventRelay {
  public:
    int AddAnimAction(Plain f) { return AddEventHandler(std::move(f)); }
    int AddValueAction(Valued f) { return AddValueHandler(std::move(f)); }
};
