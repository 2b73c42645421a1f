#pragma once
// The sample's UI window: a title, rich text, a radially filled image, a scrolling list of 30
// rows and buttons, on the Normal canvas of a four-canvas root.
//
// Hooking it into the window host:
//   host.Open(...);
//   ConnectUiDemo(host, assetDir);                    // UI fonts and sprites, SDL input
//   GameObject* win = BuildUiDemo(scene, assetDir);   // the objects
//   host.SetUiBuilder([] { eng::Engine::Get().System<eng::ui::UiSystem>().DrawImGui(); });
#include <string>

namespace eng {
class GameObject;
class Scene;
class WindowHost;
}  // namespace eng

// Builds "UIRoot" (unless it exists) and "UIRoot/NormalPanel/Win_UiDemo"; returns the window.
// Sprites come from <assetDir>/Atlas.
eng::GameObject* BuildUiDemo(eng::Scene& scene, const std::string& assetDir);
// Bakes the UI atlas into ImGui's font atlas (before the first frame) and feeds the host's SDL
// events to the input system.
void ConnectUiDemo(eng::WindowHost& host, const std::string& assetDir);
