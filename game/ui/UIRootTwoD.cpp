/*
 * Sets up the 2D interface root as a singleton component and sorts windows onto its canvases.
 * CreationStep finds or makes the camera and four canvas objects and stores them in the fields;
 * CanvasOf and SortWindow read those fields, so they need CreationStep to have run. Each canvas
 * scaler calls back into MatchFor with a screen size.
 */
#include "ui/UIRootTwoD.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "ui/OVGraphicRaycaster.h"

// The ramp starts at aspect 0.56 and is full 0.2 later, since 0.2 * 5 = 1. For 1080 x 1920 the
// aspect is 0.5625, giving 0.0125; for 3:4 it is 0.75, giving 0.95. A zero or negative size
// returns 0 before the division.
float UIRootTwoD::MatchFor(glm::vec2 screen) {
    if (screen.x <= 0 || screen.y <= 0) return 0.0f;
    return std::clamp((screen.x / screen.y - 0.56f) * 5.0f, 0.0f, 1.0f);
}

void UIRootTwoD::CreationStep() {
    // A second root leaves before Register, so the first one stays the instance and no canvases
    // are built for the duplicate.
    if (HasInstance() && &Instance() != this) {
        eng::Log::Error(" UIRoot2D Already Awaked !!! ");
        // Freed at the end of the frame, so the caller's pointer stays valid until then.
        gameObject()->scene()->Destroy(gameObject());
        return;
    }
    Register(this);
    eng::GameObject* root = gameObject();
    eng::Scene& scene = *root->scene();
    root->SetPersistent(true);
    const int uiLayer = scene.LayerFromName("UI");
    root->SetLayer(uiLayer);
    UICamera = root->Find("UICamera");
    if (!UICamera) UICamera = scene.CreateObject("UICamera", root);
    // The order matters: the index is cast to CanvasLayer below and also picks the field each
    // panel lands in.
    const char* names[4] = {"NormalPanel", "ModalPanel", "TipsPanel", "SystemPanel"};
    eng::GameObject* panels[4] = {};
    for (int i = 0; i < 4; ++i) {
        eng::GameObject* go = root->Find(names[i]);
        if (!go) {
            go = scene.CreateObject(names[i], root);
            go->SetLayer(uiLayer);
        }
        // Each component is added just when absent, so a template may bring its own; the scaler
        // settings are overwritten either way.
        if (!go->GetComponent<eng::ui::RectTransform>()) go->AddComponent<eng::ui::RectTransform>();
        auto* canvas = go->GetComponent<eng::ui::Canvas>();
        if (!canvas) canvas = go->AddComponent<eng::ui::Canvas>();
        canvas->SetLayer(static_cast<eng::ui::CanvasLayer>(i));
        auto* scaler = go->GetComponent<eng::ui::CanvasScaler>();
        if (!scaler) scaler = go->AddComponent<eng::ui::CanvasScaler>();
        scaler->uiScaleMode = eng::ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = kReference;
        scaler->matchFor = [](glm::vec2 s) { return MatchFor(s); };
        if (!go->GetComponent<OVGraphicRaycaster>()) go->AddComponent<OVGraphicRaycaster>();
        panels[i] = go;
    }
    normalCanvas = panels[0];
    modalCanvas = panels[1];
    tipCanvas = panels[2];
    systemCanvas = panels[3];
}

eng::GameObject* UIRootTwoD::CanvasOf(WindowType type) const {
    switch (type) {
        case WindowType::Normal:
            return normalCanvas;
        case WindowType::Modal:
            return modalCanvas;
        case WindowType::Tips:
            return tipCanvas;
        case WindowType::System:
            return systemCanvas;
    }
    // Reached for a value outside the four cases, which falls back to the normal canvas.
    return normalCanvas;
}

void UIRootTwoD::SortWindow(eng::GameObject* win, WindowType winType) {
    if (!win) return;
    eng::GameObject* canvas = CanvasOf(winType);
    if (canvas && win->parent() != canvas) win->SetParent(canvas, false);
}

glm::vec2 UIRootTwoD::GetUIPos(const eng::ui::RectTransform& rect, glm::vec2 screenPoint) const {
    // Starts at zero, so a conversion that writes nothing yields the rectangle's local origin.
    glm::vec2 local{0.0f};
    eng::Engine::Get().System<eng::ui::UiSystem>().ScreenPointToLocal(rect, screenPoint, local);
    return local;
}
