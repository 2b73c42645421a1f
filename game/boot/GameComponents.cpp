#include "boot/GameComponents.h"

#include "economy/FxCoinProxy.h"
#include "engine/scene/ComponentRegistry.h"
#include "world/floors/CameraRender.h"
#include "world/floors/FloorView.h"
#include "world/floors/PhotographerProxy.h"
#include "world/rooms/FxEarnProxy.h"

void RegisterGameComponents() {
    eng::ComponentRegistry::Register<FxCoinProxy>("FxCoinProxy");
    eng::ComponentRegistry::Register<PhotographerProxy>("PhotographerProxy");
    eng::ComponentRegistry::Register<CameraRender>("CameraRender");
    eng::ComponentRegistry::Register<FxEarnProxy>("FxEarnProxy");
}
