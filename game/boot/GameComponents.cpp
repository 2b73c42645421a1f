#include "boot/GameComponents.h"

#include "economy/FxCoinProxy.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/UiRegistration.h"
#include "ui/UpgradeWindowsRegistration.h"

#include "world/CustomerButtonProxy.h"
#include "world/CustomerProxy.h"
#include "world/Eyes.h"
#include "world/ReceptionArea.h"
#include "world/WaiterProxy.h"
#include "world/floors/CameraRender.h"
#include "world/floors/FloorView.h"
#include "world/floors/PhotographerProxy.h"
#include "world/rooms/FxEarnProxy.h"

void RegisterGameComponents() {
    eng::ComponentRegistry::Register<FxCoinProxy>("FxCoinProxy");
    RegisterUiComponents();  // the windows and their helpers
    RegisterUpgradeWindows();
    eng::ComponentRegistry::Register<CustomerProxy>("CustomerProxy");
    eng::ComponentRegistry::Register<WaiterProxy>("WaiterProxy");
    eng::ComponentRegistry::Register<ReceptionArea>("ReceptionArea");
    eng::ComponentRegistry::Register<Eyes>("Eyes");
    eng::ComponentRegistry::Register<CustomerButtonProxy>("CustomerButtonProxy");
    eng::ComponentRegistry::Register<PhotographerProxy>("PhotographerProxy");
    eng::ComponentRegistry::Register<CameraRender>("CameraRender");
    eng::ComponentRegistry::Register<FxEarnProxy>("FxEarnProxy");
}
