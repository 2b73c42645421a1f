#pragma once
// A dimming cover over its whole rect with a round hole cut out of it: the hole is drawn clear
// and lets touches through to whatever lies below, the rest of the cover takes them.
#include <vector>

#include "engine/ui/Graphic.h"

namespace eng::ui {

class SpotlightMask : public Graphic {
  public:
    // The hole, in element space; a radius of 0 or less means no hole.
    glm::vec2 center{0.0f};
    float radius = 0.0f;

    bool InHole(glm::vec2 local) const;
    bool AcceptsPoint(glm::vec2 local) const override { return !InHole(local); }

    void Paint(const PaintContext& ctx) override;
    void Configure(const nlohmann::json& settings) override;
    bool ConfigKeys(std::vector<std::string_view>& out) const override {
        out.insert(out.end(), {"color", "raycastTarget", "center", "radius"});
        return true;
    }
    void CopyTo(Component& target) const override;

    // The covered part of r as convex polygons (element space), for the painter and tests.
    std::vector<std::vector<glm::vec2>> CoverPolygons(const Rect& r) const;

    static constexpr int kSegments = 64;  // a multiple of 8: the square's corners fall on edges
};

}  // namespace eng::ui
