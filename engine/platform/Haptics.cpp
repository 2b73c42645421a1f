/*
 * Play adds to m_count and logs the text that Name gives for the preset, so the counter and the
 * log line are the only traces of a pulse.
 */
#include "engine/platform/Haptics.h"

#include "engine/base/Log.h"

namespace eng {

void Haptics::Play(HapticPreset preset) {
    ++m_count;
    Log::Info("haptic pulse {} (no haptics on this device)", Name(preset));
}

const char* Haptics::Name(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::LightImpact:
            return "LightImpact";
        case HapticPreset::MediumImpact:
            return "MediumImpact";
        case HapticPreset::HeavyImpact:
            return "HeavyImpact";
        case HapticPreset::Selection:
            return "Selection";
        case HapticPreset::Success:
            return "Success";
        case HapticPreset::Warning:
            return "Warning";
        case HapticPreset::Failure:
            return "Failure";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "LightImpact";
}

}  // namespace eng
