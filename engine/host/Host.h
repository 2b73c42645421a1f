#pragma once
// The frame loop. A frame: advance time, resume routines, the app's frame step, then tweens
// and engine systems, then (windowed hosts) render.
#include <cstdint>
#include <deque>

namespace eng {

class HostApp {
  public:
    virtual ~HostApp() = default;
    virtual void OnStart() {}  // before the first frame
    virtual void OnFrame() {}  // once per frame, after routines
    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    virtual void OnQuit() {}  // once, before the loop ends
};

class Host {
  public:
    // A host starts the engine: every engine component type is known from here on.
    Host();
    virtual ~Host() = default;

    void SetApp(HostApp* app) { m_app = app; }
    HostApp* App() const { return m_app; }

    void SetTimeScale(double scale);
    double TimeScale() const;

    // Events from the platform (or a test); delivered at the start of the next frame.
    void PostFocus(bool hasFocus);
    void RequestQuit();
    bool QuitRequested() const { return m_quitRequested; }

    // One frame with the given real duration.
    void RunFrame(double unscaledDt);
    uint64_t FramesRun() const { return m_frames; }

  protected:
    virtual void Render() {}
    void StartIfNeeded();
    void FinishQuit();

    HostApp* m_app = nullptr;
    bool m_started = false;
    bool m_quitRequested = false;
    bool m_quitDelivered = false;
    uint64_t m_frames = 0;
    std::deque<bool> m_focusEvents;
};

// No window: a fixed step, as fast as the machine goes.
class HeadlessHost : public Host {
  public:
    explicit HeadlessHost(double fixedStep = 1.0 / 60.0) : m_step(fixedStep) {}

    double Step() const { return m_step; }
    void SetStep(double step) { m_step = step > 0 ? step : m_step; }

    // Both stop early when a quit is requested; the quit is delivered before they return.
    void RunFrames(uint64_t frames);
    void RunSeconds(double seconds);
    // Delivers the quit notification if it has not been delivered yet.
    void Shutdown();

  private:
    double m_step;
};

}  // namespace eng
