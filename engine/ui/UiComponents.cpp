/*
 * Ties each UI component class to a fixed string name in the ComponentRegistry, in a single call
 * that has to run before those names are looked up.
 */
#include "engine/ui/UiComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SpotlightMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace eng::ui {

// The name is given apart from the type, so renaming a class leaves its registered name as it was.
// A new component needs its header included above and its own line here.
void UiComponents::Register() {
    ComponentRegistry::Register<RectTransform>("RectTransform");
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<CanvasScaler>("CanvasScaler");
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
    ComponentRegistry::Register<RectMask>("RectMask");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<Text>("Text");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<ScrollRect>("ScrollRect");
    ComponentRegistry::Register<SpotlightMask>("SpotlightMask");
    ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
}

}  // namespace eng::ui
