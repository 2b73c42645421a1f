#include "boot/GameComponents.h"

#include "economy/FxCoinProxy.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/UiRegistration.h"
#include "ui/UpgradeWindowsRegistration.h"

void RegisterGameComponents() {
    eng::ComponentRegistry::Register<FxCoinProxy>("FxCoinProxy");
    RegisterUiComponents();  // the windows and their helpers
    RegisterUpgradeWindows();
}
