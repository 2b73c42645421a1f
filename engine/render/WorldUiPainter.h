#pragma once
// Paints a screen pass's world-space interface into an ImGui draw list, far elements first.
struct ImDrawList;
struct ImFont;

namespace eng {

struct CameraPass;

class WorldUiPainter {
  public:
    static void Paint(ImDrawList& list, const CameraPass& pass, ImFont* font = nullptr);
};

}  // namespace eng
