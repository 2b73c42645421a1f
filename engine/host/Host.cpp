/*
 * Runs the app and the engine services in a fixed order each frame. Flags on the host make OnStart
 * and OnQuit run at most once, and app callbacks go through Guard. HeadlessHost repeats RunFrame
 * with a fixed step.
 */
#include "engine/host/Host.h"

#include <cmath>

#include "engine/base/Guard.h"
#include "engine/core/Engine.h"
#include "engine/host/EngineComponents.h"

namespace eng {

Host::Host() {
    RegisterEngineComponents();
}

void Host::SetTimeScale(double scale) {
    Engine::Get().Time().timeScale = scale < 0 ? 0 : scale;
}

double Host::TimeScale() const {
    return Engine::Get().Time().timeScale;
}

void Host::PostFocus(bool hasFocus) {
    m_focusEvents.push_back(hasFocus);
}

void Host::RequestQuit() {
    m_quitRequested = true;
}

void Host::StartIfNeeded() {
    if (m_started) return;
    m_started = true;
    if (m_app) Guard::Run("app start", [this] { m_app->OnStart(); });
}

void Host::FinishQuit() {
    if (m_quitDelivered) return;
    m_quitDelivered = true;
    if (m_app) Guard::Run("app quit", [this] { m_app->OnQuit(); });
}

void Host::RunFrame(double unscaledDt) {
    StartIfNeeded();
    Engine& e = Engine::Get();
    while (!m_focusEvents.empty()) {
        bool f = m_focusEvents.front();
        // Removed before delivery; an event posted by the callback itself is still delivered in
        // this loop.
        m_focusEvents.pop_front();
        if (m_app) Guard::Run("app focus", [this, f] { m_app->OnFocusChanged(f); });
    }
    e.Time().Advance(unscaledDt);
    // Advance comes first because routines tick on the deltaTime of this frame.
    e.Routines().Tick(e.Time().deltaTime);
    if (m_app) Guard::Run("app frame", [this] { m_app->OnFrame(); });
    e.UpdateSystems();
    Render();
    e.EndFrame();
    ++m_frames;
}

void HeadlessHost::RunFrames(uint64_t frames) {
    for (uint64_t i = 0; i < frames && !m_quitRequested; ++i)
        RunFrame(m_step);
    if (m_quitRequested) FinishQuit();
}

void HeadlessHost::RunSeconds(double seconds) {
    // Rounded, since a quotient just under 60 would otherwise lose a frame.
    const auto frames = static_cast<uint64_t>(std::llround(seconds / m_step));
    RunFrames(frames);
}

void HeadlessHost::Shutdown() {
    // Even if no frame ran, OnStart comes before OnQuit.
    StartIfNeeded();
    FinishQuit();
}

}  // namespace eng
