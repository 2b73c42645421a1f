/*
 * Lays out the wheel's segments and animates the turn that the wheel model orders. A press only
 * goes to the model; the turn starts when the model calls onTurn with the degrees to add. OnUpdate
 * then eases the wheel object to its end angle and reports back through FinishTurn. The buttons
 * stay locked until the model, the animation and the ad request are all idle.
 */
#include "ui/SpinWindow.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
// The inner fmod keeps the sign of a, so 360 is added before the second one: -90 gives 270, and
// 360 gives 0.
float Wrap360(float a) {
    return std::fmod(std::fmod(a, 360.0f) + 360.0f, 360.0f);
}
}  // namespace

void SpinWindow::InitCtrl() {
    m_wheel = FindChild("Root/Wheel");
    m_segPrefab = FindChild("Root/Wheel/seg");
    if (m_segPrefab) m_segPrefab->SetActive(false);
    m_spin = BindButton("Root/btnSpin", [this] { OnSpin(); });
    m_close = BindButton("Root/btnClose", [this] { CloseWindow(); });
    wheel.onTurn = [this](float add) {
        m_turning = true;
        m_turnT = 0.0f;
        // The animation starts from the angle the object really has, while m_end comes from the
        // model's rotation, so both agree at the stop even if they differed at the start.
        m_from = m_wheel ? m_wheel->localEulerAngles().z : 0.0f;
        m_add = add;
        // Where the model stops the wheel: its rotation before the turn plus the turn.
        m_end = Wrap360(wheel.rotation + add);
    };
}

void SpinWindow::OnPreOpen() {
    Layout();
    SetButtons();
}

void SpinWindow::Layout() {
    const std::vector<SpinSegment> segs = wheel.Layout();
    for (size_t i = 0; i < segs.size(); ++i) {
        // Views are cloned only when there are fewer than segments, and surplus ones are hidden
        // below, so a later layout reuses them.
        if (i >= views.size()) {
            if (!m_segPrefab || !m_segPrefab->parent()) break;
            views.push_back({m_segPrefab->CloneUnder(m_segPrefab->parent())});
        }
        SpinView& v = views[i];
        v.index = segs[i].index;
        v.angle = segs[i].angle;
        v.go->SetActive(true);
        // The whole segment is turned, so the line's angle below is relative to it: half a
        // segment, 22.5 degrees with 8 segments.
        v.go->SetLocalEulerAngles({0.0f, 0.0f, v.angle});
        // The separator runs between this segment and the next, not through its reward.
        if (eng::GameObject* line = v.go->Find("line"))
            line->SetLocalEulerAngles({0.0f, 0.0f, 180.0f / static_cast<float>(segs.size())});
        if (eng::GameObject* icon = v.go->Find("icon"))
            if (auto* img = icon->GetComponent<eng::ui::Image>())
                img->SetSprite("UI", segs[i].icon);
        if (eng::GameObject* t = v.go->Find("txtValue"))
            if (auto* text = t->GetComponent<eng::ui::Text>()) text->SetText(segs[i].valueText);
    }
    for (size_t i = segs.size(); i < views.size(); ++i)
        views[i].go->SetActive(false);
    if (segs.empty()) eng::Log::Warning("SpinWindow: the spin table has no rows");
}

float SpinWindow::WheelAngle() const {
    return m_wheel ? Wrap360(m_wheel->localEulerAngles().z) : wheel.rotation;
}

void SpinWindow::OnSpin() {
    if (wheel.IsTurning() || m_turning || m_request.Busy()) return;
    wheel.PressSpin();
    m_request.Watch();
    SetButtons();
}

void SpinWindow::CloseWindow() {
    // A close is dropped, not queued, while the model forbids it or the wheel is still being drawn
    // turning.
    if (!wheel.CanClose() || m_turning) return;
    BaseWindow::CloseWindow();
}

void SpinWindow::SetButtons() {
    const bool busy = m_turning || wheel.IsTurning() || m_request.Busy();
    if (m_spin) m_spin->interactable = !busy;
    if (m_close) m_close->interactable = !busy;
}

void SpinWindow::OnUpdate(float dt) {
    if (m_turning) {
        // Clamped so that the ease input ends at exactly 1, even when the last frame is long.
        m_turnT = std::min(SpinWheel::kTurnSeconds, m_turnT + dt);
        const float k = eng::EaseValue(eng::Ease::OutCubic, m_turnT / SpinWheel::kTurnSeconds);
        if (m_wheel) m_wheel->SetLocalEulerAngles({0.0f, 0.0f, m_from + m_add * k});
        if (m_turnT >= SpinWheel::kTurnSeconds) {
            m_turning = false;
            // Exactly on the drawn segment, whatever the frame steps added up to.
            if (m_wheel) m_wheel->SetLocalEulerAngles({0.0f, 0.0f, m_end});
            // Reported only once the wheel stands at its end angle; the window's position stands
            // in when there is no wheel object.
            wheel.FinishTurn(m_wheel ? m_wheel->position() : gameObject()->position());
        }
    }
    // Polled every frame, as nothing calls this window when the ad request stops being busy.
    SetButtons();
}
