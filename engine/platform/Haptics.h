#pragma once
// Haptic pulses. Desktops have none: a pulse is logged and counted, nothing else.
#include <cstdint>

#include "engine/core/Engine.h"

namespace eng {

enum class HapticPreset {
    LightImpact,
    MediumImpact,
    HeavyImpact,
    Selection,
    Success,
    Warning,
    Failure
};

class Haptics : public EngineSystem {
  public:
    void Play(HapticPreset preset);
    uint64_t PlayCount() const { return m_count; }
    static const char* Name(HapticPreset preset);

  private:
    uint64_t m_count = 0;
};

}  // namespace eng
