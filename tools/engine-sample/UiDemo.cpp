/*
 * Builds a demo window out of UI elements and links the UI system to the window host. Element
 * makes a placed rectangle, Label and MakeButton put text and images on it, and BuildUiDemo
 * assembles these into a panel with a dial, a list and buttons. ConnectUiDemo comes first, once
 * the host is open, so that fonts and sprites are in ImGui's atlas before a frame is drawn. Both
 * functions set the sprite root if it is still empty.
 */
#include "UiDemo.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/SdlInput.h"
#include "engine/platform/WindowHost.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace eng;
using namespace eng::ui;

namespace {

// The parent must exist, since the layer comes from it. Size is added to the span between the
// anchors: with equal anchors it is the plain size, while with anchors {0, 0} and {1, 1} zero
// fills the parent and a negative size leaves a margin.
GameObject* Element(Scene& s, const std::string& name, GameObject* parent, glm::vec2 anchorMin,
                    glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 pos, glm::vec2 size) {
    GameObject* go = s.CreateObject(name, parent);
    go->SetLayer(parent->layer());
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->pivot = pivot;
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(pos);
    return go;
}

// Fills its parent and lets the pointer through, so a caption does not take the press meant for
// the button beneath it.
Text* Label(Scene& s, const std::string& name, GameObject* parent, const std::string& text,
            float size, TextAnchor align, glm::vec4 color = {0.2f, 0.16f, 0.22f, 1}) {
    GameObject* go = Element(s, name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* t = go->AddComponent<Text>();
    t->SetText(text);
    t->fontSize = size;
    t->alignment = align;
    t->color = color;
    t->raycastTarget = false;
    return t;
}

Button* MakeButton(Scene& s, const std::string& name, GameObject* parent, glm::vec2 pos,
                   glm::vec2 size, const char* sprite, const std::string& caption) {
    GameObject* go = Element(s, name, parent, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, pos, size);
    go->AddComponent<Image>()->SetSprite("UI", sprite);
    auto* b = go->AddComponent<Button>();
    Label(s, "Text", go, caption, 34, TextAnchor::MiddleCenter, {1, 1, 1, 1});
    return b;
}

}  // namespace

GameObject* BuildUiDemo(Scene& scene, const std::string& assetDir) {
    UiSystem& ui = Engine::Get().System<UiSystem>();
    if (ui.Sprites().Root().empty()) ui.Sprites().SetRoot(assetDir + "/Atlas");
    GameObject* root = scene.Find("UIRoot");
    // A root made earlier is kept with its own scaling; main.cpp creates one that fits the screen
    // shape before calling here.
    if (!root) root = ui.CreateLayeredRoot(scene, "UIRoot", {1280, 720}, 1.0f);
    GameObject* normal = root->Find("NormalPanel");

    // The window: a rounded panel on the right of the screen.
    GameObject* win =
        Element(scene, "Win_UiDemo", normal, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-24, 0}, {440, 680});
    win->AddComponent<CanvasGroup>();
    auto* bg = win->AddComponent<Image>();
    // CheckScreenshot in main.cpp compares a pixel with this colour times its alpha, so change
    // both together.
    bg->color = {1.0f, 0.97f, 0.95f, 0.96f};
    bg->cornerRadius = 28;

    GameObject* title = Element(scene, "title", win, {0, 1}, {1, 1}, {0.5f, 1}, {0, -14}, {0, 64});
    Label(scene, "Text", title, "Bridal Studio", 46, TextAnchor::MiddleCenter,
          {0.55f, 0.18f, 0.36f, 1});

    // In the 440 wide window this box runs from x 160 to 420, clear of the dial, which ends at
    // 118.
    GameObject* rich =
        Element(scene, "rich", win, {0, 1}, {1, 1}, {0.5f, 1}, {70, -84}, {-180, 96});
    Label(scene, "Text", rich,
          "<color=#E8344E>Rich</color> text in <size=34>sizes</size> and "
          "<color=#2F8CFF>colours</color>, wrapped to fit; a <broken tag> shows as written.",
          20, TextAnchor::UpperLeft);

    // A radial fill sweeping over the energy icon.
    GameObject* dial = Element(scene, "dial", win, {0, 1}, {0, 1}, {0, 1}, {22, -86}, {96, 96});
    auto* dialBg = dial->AddComponent<Image>();
    dialBg->SetSprite("UI", "energy");
    dialBg->color = {1, 1, 1, 0.25f};
    GameObject* fill = Element(scene, "fill", dial, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* fillImg = fill->AddComponent<Image>();
    fillImg->SetSprite("UI", "energy");
    fillImg->type = Image::Type::Filled;
    fillImg->fillMethod = Image::FillMethod::Radial360;
    fillImg->fillOrigin = 2;
    fillImg->SetFillAmount(0.0f);
    // Fills in 2 seconds, empties in the next 2, and repeats without end because of the -1.
    tw::DOFillAmount(fillImg, 1.0f, 2.0f)->SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);

    // The list: 30 rows in a masked, scrolling viewport.
    GameObject* list =
        Element(scene, "List", win, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -34}, {-40, -368});
    list->AddComponent<Image>()->color = {0.93f, 0.89f, 0.90f, 1};
    list->AddComponent<ScrollRect>();
    GameObject* viewport =
        Element(scene, "Viewport", list, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    viewport->AddComponent<RectMask>();
    GameObject* content =
        Element(scene, "Content", viewport, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto* vlg = content->AddComponent<VerticalLayoutGroup>();
    vlg->padding = {8, 8, 8, 8};
    vlg->spacing = 6;
    // The content starts with height 0 and is fitted to its rows: 30 * 56 + 29 * 6 + 16 of padding
    // = 1870, far more than the 312 high list, so there is something to scroll.
    vlg->fitHeight = true;
    const char* icons[] = {"money17", "diamond_33", "star01", "energy", "gemJar", "lock"};
    for (int i = 0; i < 30; ++i) {
        GameObject* row = Element(scene, "Row" + std::to_string(i + 1), content, {0, 1}, {1, 1},
                                  {0.5f, 0.5f}, {0, 0}, {0, 56});
        auto* rowBg = row->AddComponent<Image>();
        rowBg->color = i % 2 ? glm::vec4(1, 1, 1, 1) : glm::vec4(0.98f, 0.95f, 0.97f, 1);
        rowBg->cornerRadius = 10;
        GameObject* icon =
            Element(scene, "icon", row, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {8, 0}, {44, 44});
        icon->AddComponent<Image>()->SetSprite("UI", icons[i % 6]);
        // Starts at 62 and ends 88 short of the row's right edge; the button begins 84 short of
        // it, which leaves a gap of 4.
        GameObject* text =
            Element(scene, "label", row, {0, 0}, {1, 1}, {0, 0.5f}, {62, 0}, {-150, 0});
        Label(scene, "Text", text, "Row " + std::to_string(i + 1), 24, TextAnchor::MiddleLeft);
        GameObject* go =
            Element(scene, "btnGo", row, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-8, 0}, {76, 40});
        auto* goImg = go->AddComponent<Image>();
        goImg->SetSprite("UI", "btn_blue");
        auto* goBtn = go->AddComponent<Button>();
        Label(scene, "Text", go, "Go", 20, TextAnchor::MiddleCenter, {1, 1, 1, 1});
        // The listener runs after the loop has ended, so it takes its own copy of i.
        goBtn->AddListener([i] { Log::Info("UI demo: row {} clicked", i + 1); });
    }

    Button* ok = MakeButton(scene, "btnOK", win, {-104, 22}, {190, 74}, "btn_green", "OK");
    ok->AddListener([] { Log::Info("UI demo: OK clicked"); });
    Button* later = MakeButton(scene, "btnLater", win, {104, 22}, {190, 74}, "btn_orange", "Later");
    later->interactable = false;  // shows the disabled look
    return win;
}

// Without a current ImGui context the atlas step is skipped, but sprites and input are still
// connected. The listener captures nothing and looks SdlInput up for each event.
void ConnectUiDemo(WindowHost& host, const std::string& assetDir) {
    UiSystem& ui = Engine::Get().System<UiSystem>();
    if (ui.Sprites().Root().empty()) ui.Sprites().SetRoot(assetDir + "/Atlas");
    if (ImGui::GetCurrentContext()) ui.UseImGuiAtlas(*ImGui::GetIO().Fonts);
    host.AddEventListener([](const SDL_Event& e) { Engine::Get().System<SdlInput>().Handle(e); });
}
