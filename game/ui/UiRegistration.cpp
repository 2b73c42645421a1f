#include "ui/UiRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/LangProxy.h"
#include "ui/MainWindow.h"
#include "ui/OVMsgTipWindow.h"
#include "ui/SafeAdapt.h"
#include "ui/TopDataWindow.h"
#include "ui/WindowInfo.h"
#include "ui/WorkingTipWindow.h"

void RegisterUiComponents() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<WindowInfo>("WindowInfo");
    ComponentRegistry::Register<LangProxy>("LangProxy");
    ComponentRegistry::Register<SafeAdapt>("SafeAdapt");
    // Windows, by class name.
    ComponentRegistry::Register<MainWindow>(MainWindow::kName);
    ComponentRegistry::Register<TopDataWindow>(TopDataWindow::kName);
    ComponentRegistry::Register<WorkingTipWindow>(WorkingTipWindow::kName);
    ComponentRegistry::Register<OVMsgTipWindow>(OVMsgTipWindow::kName);
}
