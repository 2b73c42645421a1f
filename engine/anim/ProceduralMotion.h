#pragma once
// The clips' motions, computed rather than authored: what a clip looks like is its motion kind,
// a variant number and the normalized time, so no art pipeline is needed.
#include <string>

#include "engine/anim/Pose.h"

namespace eng {

enum class Motion { None, Idle, Walk, Sit, Eat, Pose, Shot, Makeup, Wave, Take, Blink };

class ProceduralMotion {
  public:
    // u: normalized clip time, 0..1. Variants of Pose: 1-5 photo poses (11-15 the men's),
    // 6 admiring new clothes.
    static Pose Evaluate(Motion motion, int variant, float u);
    static Motion FromName(const std::string& name, bool* ok = nullptr);
    static const char* Name(Motion motion);
};

}  // namespace eng
