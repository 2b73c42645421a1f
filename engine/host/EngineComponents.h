#pragma once

namespace eng {

// Names every engine component type for templates: scene rendering ("Camera", "MeshRenderer",
// "Light", ...), UI, input colliders, navigation and animators. The host calls it once as it
// starts, the same headless and windowed, so a template builds the same world under either;
// programs and tests that load templates without a host call it themselves. Safe to repeat.
void RegisterEngineComponents();

}  // namespace eng
