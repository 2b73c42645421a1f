/*
 * Binds each render component class to a string key in ComponentRegistry, one explicit call per
 * class. A new render component needs its header included here and a Register line of its own,
 * since the registration is spelled out by hand.
 */
#include "engine/render/RenderComponents.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/WorldBar.h"
#include "engine/render/WorldLabel.h"
#include "engine/render/WorldMarker.h"
#include "engine/scene/ComponentRegistry.h"

namespace eng {

void RegisterRenderComponents() {
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<Light>("Light");
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
    ComponentRegistry::Register<WorldBar>("WorldBar");
    ComponentRegistry::Register<WorldLabel>("WorldLabel");
    ComponentRegistry::Register<WorldMarker>("WorldMarker");
}

}  // namespace eng
