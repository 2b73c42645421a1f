// CPU cost of one frame's draw data: the scene walk into per-camera mesh instances, particles
// and world-interface placements, and the ImGui vertex data of the world interface.
#include <benchmark/benchmark.h>

#include <imgui.h>

#include <cmath>

#include "engine/host/Engine.h"
#include "engine/host/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/WorldBar.h"
#include "engine/render/WorldLabel.h"
#include "engine/render/WorldUiPainter.h"
#include "engine/scene/Scene.h"

using namespace eng;

namespace {

// A shop-like scene: `objects` scene objects in rooms of ten (a parent and nine children), every
// tenth room with an effect, every fifth figure with a bar and a label.
void BuildScene(Scene& scene, int objects) {
    GameObject* rig = scene.CreateObject("CameraRig");
    // High enough to see the whole shop: nothing is culled.
    rig->SetPosition({-25, 80, -25});
    rig->SetEulerAngles({55, 45, 0});
    scene.CreateObject("Camera", rig)->AddComponent<Camera>()->SetFieldOfView(40);
    const PrimitiveType meshes[] = {PrimitiveType::Box, PrimitiveType::Cylinder,
                                    PrimitiveType::Sphere, PrimitiveType::Capsule,
                                    PrimitiveType::Cone};
    int made = 2;
    for (int room = 0; made < objects; ++room) {
        GameObject* parent = scene.CreateObject("Room");
        parent->SetPosition(
            {static_cast<float>(room % 8) * 6.0f, 0, static_cast<float>(room / 8) * 6.0f});
        parent->AddComponent<MeshRenderer>()->SetMesh(PrimitiveType::Plane);
        ++made;
        for (int i = 0; i < 9 && made < objects; ++i, ++made) {
            GameObject* o = scene.CreateObject("Item", parent);
            o->SetLocalPosition(
                {static_cast<float>(i % 3) * 1.5f, 0.5f, static_cast<float>(i / 3) * 1.5f});
            o->SetLocalEulerAngles({0, static_cast<float>(i * 40), 0});
            auto* mr = o->AddComponent<MeshRenderer>();
            mr->SetMesh(meshes[i % 5]);
            mr->SetColor({0.2f + 0.08f * static_cast<float>(i), 0.5f, 0.7f, i == 8 ? 0.5f : 1.0f});
            if (i == 4 && room % 10 == 0) {
                auto* ps = o->AddComponent<ParticleSystem>();
                ParticleSettings s;
                ParticleSettings::Preset("sparkles", s);
                ps->SetSettings(s);
                ps->Play();
            }
            if (i % 5 == 0) {
                o->AddComponent<WorldBar>()->SetFill(0.5f);
                auto* label = o->AddComponent<WorldLabel>();
                label->SetText("+1.25K");
                label->SetOffset({0, 2.5f, 0});
            }
        }
    }
}

class ImGuiFrame {
  public:
    ImGuiFrame() {
        m_context = ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(1280, 720);
        unsigned char* px = nullptr;
        int w = 0, h = 0;
        io.Fonts->GetTexDataAsRGBA32(&px, &w, &h);
    }
    ~ImGuiFrame() { ImGui::DestroyContext(m_context); }

  private:
    ImGuiContext* m_context;
};

void BM_SceneDrawData(benchmark::State& state) {
    Log::SetConsoleLevel(LogLevel::Error);
    Engine::Reset();
    Scene& scene = Engine::Get().GetScene();
    BuildScene(scene, static_cast<int>(state.range(0)));
    FrameBuilder builder;
    FrameData frame;
    FrameInput in;
    in.screenSize = {1280, 720};
    const RenderSettings settings;
    ImGuiFrame imgui;
    size_t instances = 0, particles = 0, ui = 0;
    for (auto _ : state) {
        in.time += 1.0 / 60.0;
        in.unscaledTime = in.time;
        builder.Build(scene, settings, in, frame);
        ImGui::GetIO().DeltaTime = 1.0f / 60.0f;
        ImGui::NewFrame();
        if (const CameraPass* pass = frame.FirstScreenPass())
            WorldUiPainter::Paint(*ImGui::GetBackgroundDrawList(), *pass);
        ImGui::Render();
        benchmark::DoNotOptimize(ImGui::GetDrawData()->TotalVtxCount);
        const CameraPass& p = frame.passes[0];
        instances = p.MeshCount();
        particles = p.additive.size() + p.blended.size();
        ui = p.worldUi.size();
    }
    state.counters["objects"] = static_cast<double>(scene.ObjectCount());
    state.counters["drawn"] = static_cast<double>(instances);
    state.counters["particles"] = static_cast<double>(particles);
    state.counters["worldUi"] = static_cast<double>(ui);
    Engine::Reset();
}
BENCHMARK(BM_SceneDrawData)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
