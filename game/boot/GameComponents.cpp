#include "boot/GameComponents.h"

#include "economy/FxCoinProxy.h"
#include "engine/scene/ComponentRegistry.h"

void RegisterGameComponents() {
    eng::ComponentRegistry::Register<FxCoinProxy>("FxCoinProxy");
}
