#pragma once

namespace eng {

// Makes the render components known to templates by name: "MeshRenderer", "Camera", "Light",
// "ParticleSystem", "WorldBar", "WorldLabel", "WorldMarker". Safe to call more than once; the
// windowed host calls it, headless programs that load such templates call it themselves.
void RegisterRenderComponents();

}  // namespace eng
