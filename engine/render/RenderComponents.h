#pragma once

namespace eng {

// Makes the render components known to templates by name: "MeshRenderer", "Camera", "Light",
// "ParticleSystem", "WorldBar", "WorldLabel", "WorldMarker". Safe to call more than once;
// RegisterEngineComponents calls it with the other engine folders'.
void RegisterRenderComponents();

}  // namespace eng
