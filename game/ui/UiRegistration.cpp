#include "ui/UiRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/LangProxy.h"
#include "ui/SafeAdapt.h"
#include "ui/WindowInfo.h"

void RegisterUiComponents() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<WindowInfo>("WindowInfo");
    ComponentRegistry::Register<LangProxy>("LangProxy");
    ComponentRegistry::Register<SafeAdapt>("SafeAdapt");
}
