#pragma once
// Stacks the active children top to bottom with padding and spacing; each child keeps its own
// height. Optionally stretches them to the group's width and grows the group's own height to
// fit them (a scroll list's content).
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/Affine2.h"
#include "engine/ui/TextLayout.h"

namespace eng::ui {

class RectTransform;

class VerticalLayoutGroup : public Component {
  public:
    glm::vec4 padding{0.0f};  // left, right, top, bottom
    float spacing = 0.0f;
    TextAnchor childAlignment = TextAnchor::UpperLeft;  // only the column is used
    bool controlChildWidth = true;
    bool fitHeight = false;

    // Total height the children need, padding included.
    float PreferredHeight() const;
    // Before the group's own rect is placed: its height, when it fits its children.
    void FitOwnHeight(RectTransform& self, const Rect& parentRect) const;
    // Places the children inside the group's (already placed) rect.
    void Arrange(const RectTransform& self) const;

    void Configure(const nlohmann::json& settings) override;
    bool ConfigKeys(std::vector<std::string_view>& out) const override {
        out.insert(out.end(),
                   {"padding", "spacing", "childAlignment", "controlChildWidth", "fitHeight"});
        return true;
    }
    void CopyTo(Component& target) const override;
};

}  // namespace eng::ui
