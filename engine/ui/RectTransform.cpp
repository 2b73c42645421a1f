/*
 * Places an element in its parent's rect and answers geometry questions from the result. Place
 * turns anchors, pivot, size delta and the object's local position into m_rect and m_local; the
 * corner and hit queries also need m_world, which is not set here. The setters only change the
 * inputs, so rect() shows them after the next Place.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/UiJson.h"

namespace eng::ui {

glm::vec2 RectTransform::anchoredPosition() const {
    const glm::vec3 p = gameObject()->localPosition();
    return {p.x, p.y};
}

void RectTransform::SetAnchoredPosition(glm::vec2 p) {
    const glm::vec3 old = gameObject()->localPosition();
    gameObject()->SetLocalPosition({p.x, p.y, old.z});
}

void RectTransform::SetStretch(float left, float right, float bottom, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {-(left + right), -(bottom + top)};
    // With insets of 10 left and 30 right and a centred pivot, sizeDelta.x is -40 and the position
    // -10; in a parent 200 wide that spans 10 to 170.
    SetAnchoredPosition({left - pivot.x * (left + right), bottom - pivot.y * (bottom + top)});
}

void RectTransform::SetSize(glm::vec2 size) {
    // Solves the size formula in Place for sizeDelta, using the parent size stored there. With
    // both anchors equal the parent size drops out.
    sizeDelta = size - (anchorMax - anchorMin) * m_parentSize;
}

void RectTransform::Place(const Rect& parent) {
    const glm::vec2 ps = parent.size();
    m_parentSize = ps;
    const glm::vec2 aMin = parent.min + anchorMin * ps;
    const glm::vec2 aMax = parent.min + anchorMax * ps;
    const glm::vec2 size = (aMax - aMin) + sizeDelta;
    m_anchorRef = aMin + (aMax - aMin) * pivot;
    const glm::vec2 pivotPos = m_anchorRef + anchoredPosition();
    // The pivot is the origin of the element's own space, so rotation and scale in m_local act
    // about it.
    m_rect.min = -pivot * size;
    m_rect.max = m_rect.min + size;
    const GameObject* go = gameObject();
    // Only the turn about the view axis means anything on a flat canvas.
    const glm::vec3 x = go->localRotation() * glm::vec3(1, 0, 0);
    const float angle = std::atan2(x.y, x.x);
    const glm::vec3 s = go->localScale();
    m_local = Affine2::Trs(pivotPos, angle, {s.x, s.y});
}

void RectTransform::GetCanvasCorners(glm::vec2 out[4]) const {
    out[0] = m_world.Apply(m_rect.min);
    out[1] = m_world.Apply({m_rect.min.x, m_rect.max.y});
    out[2] = m_world.Apply(m_rect.max);
    out[3] = m_world.Apply({m_rect.max.x, m_rect.min.y});
}

bool RectTransform::ContainsCanvasPoint(glm::vec2 p) const {
    // A scale of zero leaves nothing to hit and no inverse to map the point with.
    if (!m_world.Invertible()) return false;
    return m_rect.Contains(m_world.Inverse().Apply(p));
}

void RectTransform::Configure(const nlohmann::json& j) {
    anchorMin = UiJson::Vec2(j, "anchorMin", anchorMin);
    anchorMax = UiJson::Vec2(j, "anchorMax", anchorMax);
    pivot = UiJson::Vec2(j, "pivot", pivot);
    // "size" is another name for sizeDelta, which wins when both are given.
    sizeDelta = UiJson::Vec2(j, "sizeDelta", UiJson::Vec2(j, "size", sizeDelta));
    if (j.contains("anchoredPosition"))
        SetAnchoredPosition(UiJson::Vec2(j, "anchoredPosition", anchoredPosition()));
    // "stretch": [left, right, bottom, top] fills the parent with insets.
    if (auto it = j.find("stretch"); it != j.end()) {
        const glm::vec4 in = UiJson::Vec4(j, "stretch", glm::vec4(0.0f));
        // Comes last because it replaces the anchors, size delta and position, and it needs the
        // pivot read above. A value of false leaves them alone.
        if (it->is_boolean() ? it->get<bool>() : it->is_array()) SetStretch(in.x, in.y, in.z, in.w);
    }
}

void RectTransform::CopyTo(Component& target) const {
    auto& t = static_cast<RectTransform&>(target);
    // The anchored position lives in the game object, so it is not copied here.
    t.anchorMin = anchorMin;
    t.anchorMax = anchorMax;
    t.pivot = pivot;
    t.sizeDelta = sizeDelta;
}

}  // namespace eng::ui
