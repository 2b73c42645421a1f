/*
 * Gathers the registration calls of the engine's areas in one function, with no state or once-only
 * check of its own.
 */
#include "engine/host/EngineComponents.h"

#include "engine/anim/AnimatorSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/nav/NavSystem.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"

namespace eng {

void RegisterEngineComponents() {
    RegisterRenderComponents();
    InputSystem::RegisterComponents();
    ui::UiComponents::Register();
    NavSystem::RegisterComponents();
    AnimatorSystem::RegisterComponents();
}

}  // namespace eng
