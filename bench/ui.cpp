// CPU cost of one frame of UI: layout, hit-test bookkeeping and draw-list building for 300
// widgets (100 rows of a panel, image + label + button each), headless.
#include <benchmark/benchmark.h>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace eng;
using namespace eng::ui;

namespace {

// Builds a panel of rows and times the UI on it in two ways. One benchmark updates the UI and
// builds its draw lists each frame; the other updates it and then fires many raycasts, to show how
// many layouts a frame costs. Both start from a reset engine, call this builder, touch the atlas
// and only then enter the timed loop, where time advances before each Update.
void Build(int rows) {
    Scene& scene = Engine::Get().GetScene();
    UiSystem& ui = Engine::Get().System<UiSystem>();
    // The same size as the root's reference resolution below, so the interface is laid out at its
    // design size.
    Engine::Get().System<InputSystem>().SetScreenSize({1080, 1920});
    ui.Sprites().SetRoot(BS_DEFAULT_ASSET_DIR "/Atlas");
    GameObject* root = ui.CreateLayeredRoot(scene, "UIRoot", {1080, 1920}, 0.0f);
    GameObject* panel = scene.CreateObject("Panel", root->Find("NormalPanel"));
    panel->AddComponent<RectTransform>()->SetStretch();
    auto* vlg = panel->AddComponent<VerticalLayoutGroup>();
    // With rows 18 high, 100 of them take 100 * 18 + 99 = 1899 units and fit the 1920 of the
    // screen.
    vlg->spacing = 1;
    for (int i = 0; i < rows; ++i) {
        GameObject* row = scene.CreateObject("row", panel);
        row->AddComponent<RectTransform>()->sizeDelta = {0, 18};
        auto* bg = row->AddComponent<Image>();
        bg->SetSprite("UI", i % 2 ? "btn_blue" : "money17");
        row->AddComponent<Button>();
        GameObject* label = scene.CreateObject("label", row);
        label->AddComponent<RectTransform>()->SetStretch(40, 40, 0, 0);
        auto* t = label->AddComponent<Text>();
        t->fontSize = 16;
        t->SetText("Row <color=#FF0000>" + std::to_string(i) + "</color> earns $1.25K");
        GameObject* fill = scene.CreateObject("fill", row);
        auto* frt = fill->AddComponent<RectTransform>();
        // A single anchor point at the middle of the right edge, so the fill is exactly 18 x 18.
        frt->anchorMin = frt->anchorMax = {1, 0.5f};
        frt->sizeDelta = {18, 18};
        auto* img = fill->AddComponent<Image>();
        img->type = Image::Type::Filled;
        img->SetFillAmount(0.6f);
    }
}

void BM_UiFrameDrawData300Widgets(benchmark::State& state) {
    Log::SetConsoleLevel(LogLevel::Error);
    Engine::Reset();
    Build(100);  // 100 rows x (image, text, radial fill) = 300 widgets
    UiSystem& ui = Engine::Get().System<UiSystem>();
    // Called ahead of the loop so that any first-use work stays out of the timing.
    ui.Atlas();
    int vertices = 0;
    for (auto _ : state) {
        Engine::Get().Time().Advance(1.0 / 60.0);
        ui.Update(Engine::Get().Time());  // layout and pointer handling
        // Built after Update, so it draws this frame's layout; the count of the last frame is what
        // gets reported.
        vertices = ui.BuildDrawData().TotalVtxCount;
        benchmark::DoNotOptimize(vertices);
    }
    state.counters["vertices"] = vertices;
    Engine::Reset();
}
BENCHMARK(BM_UiFrameDrawData300Widgets)->Unit(benchmark::kMicrosecond);

// The frame's one layout of the same 300 widgets, however many hit tests the frame makes.
void BM_UiLayout300WidgetsOncePerFrame(benchmark::State& state) {
    Log::SetConsoleLevel(LogLevel::Error);
    Engine::Reset();
    Build(100);
    UiSystem& ui = Engine::Get().System<UiSystem>();
    ui.Atlas();
    // Layouts made so far are subtracted later, so setup does not count.
    const uint64_t before = ui.LayoutCount();
    for (auto _ : state) {
        Engine::Get().Time().Advance(1.0 / 60.0);
        ui.Update(Engine::Get().Time());
        // Twenty points from x = 540 to 559 at mid-height, starting at the screen's centre.
        for (int q = 0; q < 20; ++q)
            benchmark::DoNotOptimize(ui.Raycast({540.0f + q, 960.0f}));
    }
    // An average: 500 layouts over 500 iterations give 1, while a layout per raycast would push it
    // above 20.
    state.counters["layouts/frame"] =
        static_cast<double>(ui.LayoutCount() - before) / static_cast<double>(state.iterations());
    Engine::Reset();
}
BENCHMARK(BM_UiLayout300WidgetsOncePerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
