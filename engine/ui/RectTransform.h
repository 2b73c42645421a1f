#pragma once
// Placement of a UI element inside its parent's rect: anchors and pivot in 0..1 of the
// parent, size delta and anchored position in canvas units, y up. The anchored position is
// the object's local position (x, y), so the usual move tweens move UI elements too; local
// scale scales about the pivot and a rotation about z turns the element.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/Affine2.h"

namespace eng::ui {

class Canvas;

class RectTransform : public Component {
  public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 sizeDelta{100.0f, 100.0f};

    glm::vec2 anchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 p);
    // Stretch to the parent's rect with the given insets.
    void SetStretch(float left = 0, float right = 0, float bottom = 0, float top = 0);
    // Size with the current anchors (the size delta that gives that size last frame).
    void SetSize(glm::vec2 size);

    // Results of the last layout pass.
    const Rect& rect() const { return m_rect; }             // in its own space, pivot at 0
    const Affine2& localMatrix() const { return m_local; }  // own space -> parent space
    const Affine2& worldMatrix() const { return m_world; }  // own space -> canvas space
    // Where the pivot sits in the parent when the anchored position is zero.
    glm::vec2 anchorReference() const { return m_anchorRef; }
    Canvas* canvas() const { return m_canvas; }
    bool laidOut() const { return m_canvas != nullptr; }
    float alpha() const { return m_alpha; }  // fade groups multiplied down to here
    bool interactableInHierarchy() const { return m_interactable; }
    bool blocksRaycasts() const { return m_blocks; }
    bool hasClip() const { return m_hasClip; }
    const Rect& clipRect() const { return m_clip; }  // canvas space
    // Corners in canvas space: bottom-left, top-left, top-right, bottom-right.
    void GetCanvasCorners(glm::vec2 out[4]) const;
    bool ContainsCanvasPoint(glm::vec2 canvasPoint) const;

    // Computes rect and local matrix from the parent's rect.
    void Place(const Rect& parentRect);

    void Configure(const nlohmann::json& settings) override;
    bool ConfigKeys(std::vector<std::string_view>& out) const override {
        out.insert(out.end(), {"anchorMin", "anchorMax", "pivot", "sizeDelta", "size",
                               "anchoredPosition", "stretch"});
        return true;
    }
    void CopyTo(Component& target) const override;

  private:
    friend class UiSystem;
    Rect m_rect;
    Affine2 m_local;
    Affine2 m_world;
    Canvas* m_canvas = nullptr;
    float m_alpha = 1;
    bool m_interactable = true;
    bool m_blocks = true;
    bool m_hasClip = false;
    Rect m_clip;
    glm::vec2 m_parentSize{0.0f};
    glm::vec2 m_anchorRef{0.0f};
};

}  // namespace eng::ui
