// One frame's draw data on the CPU (the scene walk into per-camera mesh instances, particles
// and world-interface placements, and the ImGui vertex data of the world interface), and the
// GL renderer drawing it in an offscreen window with a tenth of the objects moving: its draw
// calls, the bytes it uploads and the triangles it sends, per frame.
#include <benchmark/benchmark.h>

#include <imgui.h>

#include <cmath>
#include <vector>

#include "bench/harness/BenchHarness.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/WorldBar.h"
#include "engine/render/WorldLabel.h"
#include "engine/render/WorldUiPainter.h"
#include "engine/render/gl/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace eng;

namespace {

// A shop-like scene: `objects` scene objects in rooms of ten (a parent and nine children), every
// tenth room with an effect, every fifth figure with a bar and a label.
void BuildScene(Scene& scene, int objects) {
    GameObject* rig = scene.CreateObject("CameraRig");
    // High enough to see the whole shop: nothing is culled.
    rig->SetPosition({-25, 80, -25});
    rig->SetEulerAngles({55, 45, 0});
    // A child of the rig, so it takes over the rig's position and tilt.
    scene.CreateObject("Camera", rig)->AddComponent<Camera>()->SetFieldOfView(40);
    const PrimitiveType meshes[] = {PrimitiveType::Box, PrimitiveType::Cylinder,
                                    PrimitiveType::Sphere, PrimitiveType::Capsule,
                                    PrimitiveType::Cone};
    // The rig and the camera already count. For 1000 objects, rooms 0 to 98 take ten each (992 in
    // total) and room 99 gets its floor and seven items.
    int made = 2;
    for (int room = 0; made < objects; ++room) {
        GameObject* parent = scene.CreateObject("Room");
        // Eight rooms to a line, 6 units apart: room 11 stands at x = 18, z = 6.
        parent->SetPosition(
            {static_cast<float>(room % 8) * 6.0f, 0, static_cast<float>(room / 8) * 6.0f});
        parent->AddComponent<MeshRenderer>()->SetMesh(PrimitiveType::Plane);
        ++made;
        // The second bound stops inside a room, so the total is exactly `objects`.
        for (int i = 0; i < 9 && made < objects; ++i, ++made) {
            GameObject* o = scene.CreateObject("Item", parent);
            // A 3 x 3 grid within the room: item 7 sits at x = 1.5, z = 3.
            o->SetLocalPosition(
                {static_cast<float>(i % 3) * 1.5f, 0.5f, static_cast<float>(i / 3) * 1.5f});
            o->SetLocalEulerAngles({0, static_cast<float>(i * 40), 0});
            auto* mr = o->AddComponent<MeshRenderer>();
            mr->SetMesh(meshes[i % 5]);
            // Red rises from 0.2 to 0.84 over the nine items; item 8 alone is half transparent, so
            // a full room has one translucent mesh.
            mr->SetColor({0.2f + 0.08f * static_cast<float>(i), 0.5f, 0.7f, i == 8 ? 0.5f : 1.0f});
            // With 1000 objects this hits rooms 0, 10, ... 90: ten effects.
            if (i == 4 && room % 10 == 0) {
                auto* ps = o->AddComponent<ParticleSystem>();
                ParticleSettings s;
                ParticleSettings::Preset("sparkles", s);
                ps->SetSettings(s);
                ps->Play();
            }
            // Items 0 and 5 of a room; 1000 objects give 200 bars and 200 labels.
            if (i % 5 == 0) {
                o->AddComponent<WorldBar>()->SetFill(0.5f);
                auto* label = o->AddComponent<WorldLabel>();
                label->SetText("+1.25K");
                label->SetOffset({0, 2.5f, 0});
            }
        }
    }
}

// 100 rows of a panel, each an image, a rich-text label and a radial fill: 300 widgets.
void BuildWidgets(Scene& scene, int rows) {
    ui::UiSystem& ui = Engine::Get().System<ui::UiSystem>();
    // Set before any image names its sprite.
    ui.Sprites().SetRoot(BS_DEFAULT_ASSET_DIR "/Atlas");
    GameObject* root = ui.CreateLayeredRoot(scene, "UIRoot", {1280, 720}, 1.0f);
    GameObject* panel = scene.CreateObject("Panel", root->Find("NormalPanel"));
    panel->AddComponent<ui::RectTransform>()->SetStretch();
    // Rows 6 high with gaps of 1 take 100 * 6 + 99 = 699 units, so all of them fit the 720 of the
    // screen.
    panel->AddComponent<ui::VerticalLayoutGroup>()->spacing = 1;
    for (int i = 0; i < rows; ++i) {
        GameObject* row = scene.CreateObject("row", panel);
        row->AddComponent<ui::RectTransform>()->sizeDelta = {0, 6};
        row->AddComponent<ui::Image>()->SetSprite("UI", i % 2 ? "btn_blue" : "money17");
        GameObject* label = scene.CreateObject("label", row);
        label->AddComponent<ui::RectTransform>()->SetStretch(40, 40, 0, 0);
        auto* t = label->AddComponent<ui::Text>();
        t->fontSize = 6;
        t->SetText("Row <color=#FF0000>" + std::to_string(i) + "</color> earns $1.25K");
        GameObject* fill = scene.CreateObject("fill", row);
        auto* frt = fill->AddComponent<ui::RectTransform>();
        // Both anchors on one point, the middle of the right edge, so sizeDelta is the plain size.
        frt->anchorMin = frt->anchorMax = {1, 0.5f};
        frt->sizeDelta = {6, 6};
        auto* img = fill->AddComponent<ui::Image>();
        img->type = ui::Image::Type::Filled;
        img->SetFillAmount(0.6f);
    }
}

// Owns an ImGui context for the length of a benchmark. It must be built after the engine reset,
// since its constructor hands the font atlas to the current UiSystem.
class ImGuiFrame {
  public:
    ImGuiFrame() {
        m_context = ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        // Keeps ImGui from reading or writing a settings file.
        io.IniFilename = nullptr;
        // No platform backend fills this in, and NewFrame needs it; it matches the frame input's
        // screen size.
        io.DisplaySize = ImVec2(1280, 720);
        // As the windowed host's OpenGL 3.3 backend: draw lists past 64k vertices split.
        io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
        // The interface's fonts and sprites share ImGui's atlas, as in the windowed host.
        Engine::Get().System<ui::UiSystem>().UseImGuiAtlas(*io.Fonts);
    }
    ~ImGuiFrame() { ImGui::DestroyContext(m_context); }

  private:
    ImGuiContext* m_context;
};

void BM_FrameDrawData(benchmark::State& state) {
    Log::SetConsoleLevel(LogLevel::Error);
    Engine::Reset();
    Scene& scene = Engine::Get().GetScene();
    BuildScene(scene, static_cast<int>(state.range(0)));
    const size_t sceneObjects = scene.ObjectCount();
    BuildWidgets(scene, 100);
    FrameBuilder builder;
    FrameData frame;
    FrameInput in;
    in.screenSize = {1280, 720};
    const RenderSettings settings;
    ImGuiFrame imgui;
    size_t instances = 0, particles = 0, worldUi = 0;
    ui::UiSystem& ui = Engine::Get().System<ui::UiSystem>();
    for (auto _ : state) {
        Engine::Get().Time().Advance(1.0 / 60.0);
        Engine::Get().UpdateSystems();
        in.time = Engine::Get().Time().time;
        in.unscaledTime = in.time;
        builder.Build(scene, settings, in, frame);
        ImGui::GetIO().DeltaTime = 1.0f / 60.0f;
        ImGui::NewFrame();
        if (const CameraPass* pass = frame.FirstScreenPass())
            WorldUiPainter::Paint(*ImGui::GetBackgroundDrawList(), *pass);
        ui.DrawImGui();
        ImGui::Render();
        benchmark::DoNotOptimize(ImGui::GetDrawData()->TotalVtxCount);
        const CameraPass& p = frame.passes[0];
        instances = p.MeshCount();
        particles = p.additive.size() + p.blended.size();
        worldUi = p.worldUi.size();
    }
    bench::Require(state, instances > 0, "nothing in view");
    state.counters["objects"] = static_cast<double>(sceneObjects);
    state.counters["vertices"] = static_cast<double>(ImGui::GetDrawData()->TotalVtxCount);
    state.counters["drawn"] = static_cast<double>(instances);
    state.counters["particles"] = static_cast<double>(particles);
    state.counters["worldUi"] = static_cast<double>(worldUi);
    Engine::Reset();
}
BENCHMARK(BM_FrameDrawData)
    ->ArgName("objects")
    ->Arg(250)
    ->Arg(1000)
    ->Arg(4000)

    ->Unit(benchmark::kMicrosecond);

void BM_RendererDraw(benchmark::State& state) {
    Log::SetConsoleLevel(LogLevel::Error);
    Engine::Reset();
    Window window;
    WindowOptions wo;
    wo.hidden = true;
    wo.vsync = false;
    wo.msaaSamples = 0;
    if (!bench::Require(state, window.Open(wo), "no OpenGL window (SDL_VIDEODRIVER=offscreen?)"))
        return;
    Renderer renderer(window.Gl());
    if (!bench::Require(state, renderer.Init(), "the renderer did not start")) return;
    Scene& scene = Engine::Get().GetScene();
    BuildScene(scene, static_cast<int>(state.range(0)));
    // Every tenth item walks, as the figures do among the furniture.
    std::vector<GameObject*> walkers;
    for (GameObject* room : scene.roots())
        for (GameObject* item : room->children())
            if (walkers.size() * 10 < scene.ObjectCount() && item->name() == "Item")
                walkers.push_back(item);
    FrameBuilder builder;
    FrameData frame;
    FrameInput in;
    in.screenSize = window.DrawableSize();
    const RenderSettings settings;
    double calls = 0, bytes = 0, triangles = 0, frames = 0;
    for (auto _ : state) {
        Engine::Get().Time().Advance(1.0 / 60.0);
        const float t = static_cast<float>(Engine::Get().Time().time);
        for (size_t i = 0; i < walkers.size(); ++i)
            walkers[i]->SetLocalPosition({std::sin(t + static_cast<float>(i)), 0.5f, 1.0f});
        in.time = t;
        builder.Build(scene, settings, in, frame);
        renderer.Draw(frame, in.screenSize);
        window.Gl().Finish();  // the software rasterizer's work counts too
        const RenderStats& rs = renderer.Stats();
        calls += rs.drawCalls;
        bytes += static_cast<double>(rs.uploadedBytes);
        triangles += static_cast<double>(rs.triangles);
        ++frames;
    }
    bench::Require(state, calls > 0, "the renderer drew nothing");
    if (frames > 0) {
        state.counters["draw_calls"] = calls / frames;
        state.counters["uploaded_kb"] = bytes / frames / 1024.0;
        state.counters["triangles"] = triangles / frames;
    }
    state.counters["moving"] = static_cast<double>(walkers.size());
    Engine::Reset();
}
BENCHMARK(BM_RendererDraw)
    ->ArgName("objects")
    ->Arg(250)
    ->Arg(1000)
    ->Arg(4000)

    ->Unit(benchmark::kMicrosecond);

}  // namespace
