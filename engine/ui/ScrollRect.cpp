/*
 * Moves a content rectangle inside a viewport by changing its anchored position, from drags, wheel
 * notches and leftover speed. Bounds measures both rectangles in the viewport's space, and Offset
 * turns that into the shift that closes a gap at an edge; dragging, scrolling and Tick build on
 * it. A drag runs OnBeginDrag, OnDrag, OnEndDrag, while Tick samples the speed that later feeds
 * inertia. Bounds fails until both rectangles are laid out, so edge limits have no effect before
 * then.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiJson.h"
#include "engine/ui/UiSystem.h"

namespace eng::ui {
namespace {

// Shrinks an overshoot so that the pull gets stiffer with distance and stays below viewSize. With
// over 100 and viewSize 400 the result is about 48; the sign of over is kept.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1.0f - 1.0f / (std::abs(over) * 0.55f / viewSize + 1.0f)) * viewSize *
           (over < 0 ? -1.0f : 1.0f);
}

// Steps a critically damped spring, with e standing in for exp(-x). From a gap of 50 at rest,
// smoothTime 0.1 and dt 1/60 leave a gap of about 47.8. The caller keeps velocity between steps,
// and dt must be above 0 because it is a divisor below.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the step reached or passed the target from either side; snapping there prevents
    // oscillation and leaves the velocity at 0.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        velocity = (out - target) / dt;
    }
    return out;
}

}  // namespace

RectTransform* ScrollRect::content() const {
    GameObject* go = gameObject()->Find(contentPath);
    return go ? go->GetComponent<RectTransform>() : nullptr;
}

RectTransform* ScrollRect::viewport() const {
    GameObject* go = viewportPath.empty() ? nullptr : gameObject()->Find(viewportPath);
    if (!go) go = gameObject();
    return go->GetComponent<RectTransform>();
}

// Takes a trial position, so callers can test a move before applying it. On false the outputs must
// not be used.
bool ScrollRect::Bounds(glm::vec2 pos, Rect& view, Rect& cb) const {
    RectTransform* c = content();
    RectTransform* v = viewport();
    if (!c || !v || !c->laidOut() || !v->laidOut()) return false;
    // Content bounds in the viewport's space (the content is expected to be its child).
    view = v->rect();
    const glm::vec2 pivotPos = c->anchorReference() + pos;
    cb = {pivotPos + c->rect().min, pivotPos + c->rect().max};
    if (c->gameObject()->parent() != v->gameObject()) {
        // Multiplying by the inverse local matrix leaves the content's parent space, which the
        // viewport's inverse then maps into viewport space. The corners are sorted again below
        // because the mapping may flip an axis.
        const Affine2 toView =
            v->worldMatrix().Inverse() * (c->worldMatrix() * c->localMatrix().Inverse());
        const glm::vec2 a = toView.Apply(cb.min), b = toView.Apply(cb.max);
        cb = {glm::min(a, b), glm::max(a, b)};
    }
    // Content smaller than the view counts as filling it, pinned at its pivot.
    const glm::vec2 excess = view.size() - cb.size();
    const glm::vec2 piv = c->pivot;
    // A view 400 wide with content 100 wide and pivot.x 0 has an excess of 300, all added on the
    // right, so the content's left edge is held to the view's left edge.
    if (excess.x > 0) {
        cb.min.x -= excess.x * piv.x;
        cb.max.x += excess.x * (1 - piv.x);
    }
    if (excess.y > 0) {
        cb.min.y -= excess.y * piv.y;
        cb.max.y += excess.y * (1 - piv.y);
    }
    return true;
}

glm::vec2 ScrollRect::Offset(glm::vec2 pos) const {
    glm::vec2 off(0.0f);
    if (movementType == MovementType::Unrestricted) return off;
    Rect view, cb;
    if (!Bounds(pos, view, cb)) return off;
    for (int i = 0; i < 2; ++i) {
        if ((i == 0 && !horizontal) || (i == 1 && !vertical)) continue;
        // For a view of 0..400 and content at 50..1050, minOff is -50 and moves the content back
        // to 0..1000. Since Bounds makes the content at least as large as the view, a gap can open
        // on one side at a time; the 0.001 tolerance ignores rounding noise.
        const float minOff = view.min[i] - cb.min[i];
        const float maxOff = view.max[i] - cb.max[i];
        if (minOff < -0.001f)
            off[i] = minOff;
        else if (maxOff > 0.001f)
            off[i] = maxOff;
    }
    return off;
}

float ScrollRect::verticalNormalizedPosition() const {
    RectTransform* c = content();
    Rect view, cb;
    if (!c || !Bounds(c->anchoredPosition(), view, cb)) return 1.0f;
    const float range = cb.height() - view.height();
    // Nothing to scroll, so the result is picked as 0 or 1 instead of dividing by a range near
    // zero.
    if (range <= 0.001f) return view.min.y > cb.min.y ? 1.0f : 0.0f;
    return std::clamp((view.min.y - cb.min.y) / range, 0.0f, 1.0f);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    RectTransform* c = content();
    Rect view, cb;
    if (!c || !Bounds(c->anchoredPosition(), view, cb)) return;
    const float range = cb.height() - view.height();
    if (range <= 0) return;
    // With view.min.y 0 and a range of 600, value 1 puts the content's bottom at -600 and value
    // 0.25 puts it at -150. The difference from the present bottom is then added to the anchored
    // position.
    const float newMin = view.min.y - std::clamp(value, 0.0f, 1.0f) * range;
    glm::vec2 p = c->anchoredPosition();
    p.y += newMin - cb.min.y;
    c->SetAnchoredPosition(p);
    m_velocity = glm::vec2(0.0f);
}

bool ScrollRect::PointerLocal(glm::vec2 screen, glm::vec2& local) const {
    RectTransform* v = viewport();
    return v && Engine::Get().System<UiSystem>().ScreenPointToLocal(*v, screen, local);
}

void ScrollRect::OnBeginDrag(const PointerEvent& e) {
    RectTransform* c = content();
    // When the pointer cannot be mapped, m_dragging stays unset and OnDrag ignores the moves that
    // follow.
    if (!c || !PointerLocal(e.position, m_pointerStart)) return;
    m_contentStart = c->anchoredPosition();
    m_dragging = true;
    m_velocity = glm::vec2(0.0f);
}

void ScrollRect::OnDrag(const PointerEvent& e) {
    RectTransform* c = content();
    glm::vec2 local;
    if (!m_dragging || !c || !PointerLocal(e.position, local)) return;
    const glm::vec2 cur = c->anchoredPosition();
    // The target is computed from the drag's starting points, not from the last position, so the
    // rubber-band reduction does not build up from event to event. Mask leaves a disabled axis at
    // its current value.
    glm::vec2 pos = cur + Mask(m_contentStart + (local - m_pointerStart) - cur);
    const glm::vec2 off = Offset(pos);
    // Adding off puts the content exactly at the edge; in Elastic mode part of the overshoot is
    // then given back. A pull 100 past the edge of a 400 view shows as about 48.
    pos += off;
    if (movementType == MovementType::Elastic) {
        Rect view, cb;
        if (Bounds(cur, view, cb))
            for (int i = 0; i < 2; ++i)
                if (off[i] != 0) pos[i] -= RubberDelta(off[i], view.size()[i]);
    }
    c->SetAnchoredPosition(pos);
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
    m_dragging = false;
}

void ScrollRect::OnScroll(glm::vec2 notches) {
    RectTransform* c = content();
    if (!c) return;
    glm::vec2 d(notches.x, -notches.y);  // wheel up shows what is above
    // In a vertical-only view a stronger sideways notch is used as vertical movement, so
    // horizontal wheels work too.
    if (vertical && !horizontal) {
        if (std::abs(d.x) > std::abs(d.y)) d.y = d.x;
        d.x = 0;
    }
    glm::vec2 pos = c->anchoredPosition() + Mask(d) * scrollSensitivity;
    // Wheel movement stops at the edge even in Elastic mode, without a rubber band.
    if (movementType != MovementType::Unrestricted) pos += Offset(pos);
    c->SetAnchoredPosition(pos);
    m_velocity = glm::vec2(0.0f);
}

void ScrollRect::Tick(float dt) {
    RectTransform* c = content();
    if (!c || dt <= 0) return;
    glm::vec2 pos = c->anchoredPosition();
    if (m_dragging) {
        // The first tick has no earlier position, and measuring from the zero default would give a
        // false speed. The blend smooths uneven pointer moves: at 60 frames per second each tick
        // takes in about a sixth of the new speed.
        if (inertia && m_hasPrev) {
            const glm::vec2 v = (pos - m_prevPos) / dt;
            m_velocity += (v - m_velocity) * std::min(1.0f, dt * 10.0f);
        }
    } else {
        const glm::vec2 off = Offset(pos);
        if (off != glm::vec2(0.0f) || m_velocity != glm::vec2(0.0f)) {
            for (int i = 0; i < 2; ++i) {
                if ((i == 0 && !horizontal) || (i == 1 && !vertical)) {
                    m_velocity[i] = 0;
                    continue;
                }
                // Past an edge the spring takes over from inertia and starts with the current
                // speed, so a fling runs on smoothly into the return.
                if (movementType == MovementType::Elastic && off[i] != 0) {
                    float speed = m_velocity[i];
                    pos[i] = SmoothDamp(pos[i], pos[i] + off[i], speed, elasticity, dt);
                    if (std::abs(speed) < 1) speed = 0;
                    m_velocity[i] = speed;
                } else if (inertia) {
                    // Raising the rate to dt makes the slowdown independent of frame rate: 0.135
                    // at dt 1/60 keeps about 97% per frame. Speeds under 1 unit per second become
                    // 0 so that the motion ends.
                    m_velocity[i] *= std::pow(decelerationRate, dt);
                    if (std::abs(m_velocity[i]) < 1) m_velocity[i] = 0;
                    pos[i] += m_velocity[i] * dt;
                } else {
                    m_velocity[i] = 0;
                }
            }
            if (movementType == MovementType::Clamped) pos += Offset(pos);
            c->SetAnchoredPosition(pos);
        }
    }
    // Stored while idle as well, so the first speed sample of a drag covers one tick and not the
    // whole pause before it.
    m_prevPos = pos;
    m_hasPrev = true;
}

void ScrollRect::Configure(const nlohmann::json& j) {
    contentPath = UiJson::String(j, "content", contentPath);
    viewportPath = UiJson::String(j, "viewport", viewportPath);
    vertical = UiJson::Bool(j, "vertical", vertical);
    horizontal = UiJson::Bool(j, "horizontal", horizontal);
    const std::string m = UiJson::String(j, "movementType", "");
    // An unknown or absent name matches none of these and leaves the current mode in place.
    if (m == "Unrestricted") movementType = MovementType::Unrestricted;
    if (m == "Elastic") movementType = MovementType::Elastic;
    if (m == "Clamped") movementType = MovementType::Clamped;
    elasticity = UiJson::Float(j, "elasticity", elasticity);
    inertia = UiJson::Bool(j, "inertia", inertia);
    decelerationRate =
        std::clamp(UiJson::Float(j, "decelerationRate", decelerationRate), 0.0f, 1.0f);
    scrollSensitivity = UiJson::Float(j, "scrollSensitivity", scrollSensitivity);
    clipContent = UiJson::Bool(j, "clipContent", clipContent);
}

// The target must be a ScrollRect, as the cast is unchecked. Only settings are copied; drag state
// and velocity stay the target's own.
void ScrollRect::CopyTo(Component& target) const {
    auto& t = static_cast<ScrollRect&>(target);
    t.contentPath = contentPath;
    t.viewportPath = viewportPath;
    t.vertical = vertical;
    t.horizontal = horizontal;
    t.movementType = movementType;
    t.elasticity = elasticity;
    t.inertia = inertia;
    t.decelerationRate = decelerationRate;
    t.scrollSensitivity = scrollSensitivity;
    t.clipContent = clipContent;
}

}  // namespace eng::ui
