/*
 * Adds the upgrade, build, world and loading windows to the same component registry that
 * RegisterUiComponents fills. Windows go in under kName and the two row views under kTemplate; a
 * template attaches them by exactly these strings.
 */
#include "ui/UpgradeWindowsRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/BuildWindow.h"
#include "ui/LoadingWindow.h"
#include "ui/RoomUpgradeWindow.h"
#include "ui/VaultUpgradeWindow.h"
#include "ui/WorldWindow.h"

void RegisterUpgradeWindows() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<RoomUpgradeWindow>(RoomUpgradeWindow::kName);
    ComponentRegistry::Register<VaultUpgradeWindow>(VaultUpgradeWindow::kName);
    ComponentRegistry::Register<BuildWindow>(BuildWindow::kName);
    ComponentRegistry::Register<WorldWindow>(WorldWindow::kName);
    ComponentRegistry::Register<LoadingWindow>(LoadingWindow::kName);
    // The row templates carry their views.
    ComponentRegistry::Register<RoomUpgradeView>(RoomUpgradeView::kTemplate);
    ComponentRegistry::Register<WorldView>(WorldView::kTemplate);
}
