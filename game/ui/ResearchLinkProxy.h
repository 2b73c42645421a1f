#pragma once
// A connector between two cells of the research tree (template "ui/Prefab/ResearchLinkProxy",
// on whose root it sits): an "out" piece leaving the first cell, a "line" across and an "in"
// piece entering the second, all in one colour.
#include <glm/glm.hpp>

#include <array>

#include "engine/scene/BoundChild.h"
#include "engine/scene/Component.h"

namespace eng::ui {
class Image;
}

class ResearchLinkProxy : public eng::Component {
  public:
    static constexpr const char* kTemplate = "ResearchLinkProxy";
    static constexpr eng::BoundChild kChildren[] = {
        {"out", "Image"}, {"line", "Image"}, {"in", "Image"}};
    std::span<const eng::BoundChild> BoundChildren() const override { return kChildren; }

    struct Segment {
        glm::vec2 center{0.0f};
        glm::vec2 size{0.0f};
    };
    // The three pieces (out, line, in) in the space the cell centres are given in. Cells
    // farther apart vertically than the first one's height plus the width are joined top to
    // bottom with the line across the middle of the gap; others side to side.
    static std::array<Segment, 3> Geometry(glm::vec2 from, glm::vec2 fromSize, glm::vec2 to,
                                           glm::vec2 toSize, float width);

    void Setup();
    void SetLink(glm::vec2 from, glm::vec2 fromSize, glm::vec2 to, glm::vec2 toSize, float width,
                 const glm::vec4& color);

    bool inUse = false;
    glm::vec4 color{1.0f};

  private:
    std::array<eng::ui::Image*, 3> m_parts{};
};
