#include "boot/GameComponents.h"

#include "economy/FxCoinProxy.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/UiRegistration.h"
#include "ui/UpgradeWindowsRegistration.h"
#include "world/feedback/AnimationEventProxy.h"
#include "world/feedback/ArrowProxy.h"
#include "world/feedback/ClickEventProxy.h"
#include "world/feedback/MoneyTipsView.h"
#include "world/feedback/RotateProxy.h"
#include "world/feedback/TipsProxy.h"
#include "world/feedback/UnlockUI.h"
#include "world/floors/CameraRender.h"
#include "world/floors/FloorView.h"
#include "world/floors/PhotographerProxy.h"
#include "world/rooms/FxEarnProxy.h"

#include "world/CustomerButtonProxy.h"
#include "world/Eyes.h"
#include "world/FigureProxy.h"
#include "world/ReceptionArea.h"
#include "world/WaiterProxy.h"

void RegisterGameComponents() {
    eng::ComponentRegistry::Register<FxCoinProxy>("FxCoinProxy");
    eng::ComponentRegistry::Register<MoneyTipsView>("MoneyTipsView");
    eng::ComponentRegistry::Register<TipsProxy>("TipsProxy");
    eng::ComponentRegistry::Register<UnlockUI>("UnlockUI");
    eng::ComponentRegistry::Register<ArrowProxy>("ArrowProxy");
    eng::ComponentRegistry::Register<RotateProxy>("RotateProxy");
    eng::ComponentRegistry::Register<ClickEventProxy>("ClickEventProxy");
    eng::ComponentRegistry::Register<AnimationEventProxy>("AnimationEventProxy");
    RegisterUiComponents();  // the windows and their helpers
    RegisterUpgradeWindows();
    eng::ComponentRegistry::Register<FigureProxy>("FigureProxy");
    eng::ComponentRegistry::Register<WaiterProxy>("WaiterProxy");
    eng::ComponentRegistry::Register<ReceptionArea>("ReceptionArea");
    eng::ComponentRegistry::Register<Eyes>("Eyes");
    eng::ComponentRegistry::Register<CustomerButtonProxy>("CustomerButtonProxy");
    eng::ComponentRegistry::Register<PhotographerProxy>("PhotographerProxy");
    eng::ComponentRegistry::Register<CameraRender>("CameraRender");
    eng::ComponentRegistry::Register<FxEarnProxy>("FxEarnProxy");
}
