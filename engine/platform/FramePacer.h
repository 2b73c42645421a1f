#pragma once
// How often the window draws. At the full rate while the player acts or the view moves; once
// only the studio's own life plays on (walking couples, idle animation) it steps down to a
// calm rate and later to an idle rate, and far lower while the window is in the background.
// The simulation keeps its fixed step whatever the rate. Plain arithmetic on seconds, no SDL,
// so the policy is tested without a window.
#include <chrono>

namespace eng {

struct FramePacerSettings {
    double calmFps = 30;
    double idleFps = 10;
    double calmAfter = 3;  // seconds after the last activity
    double idleAfter = 8;  // seconds after the last activity
    double backgroundFps = 4;
};

class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(FramePacerSettings s = {}) : m_settings(s) {}
    const FramePacerSettings& settings() const { return m_settings; }

    // Input arrived, the view moved, a window opened: back to the full rate.
    void Activity(double now) { m_lastActivity = now; }
    void SetBackground(bool background) { m_background = background; }
    bool background() const { return m_background; }

    // Frames a second to draw at `now`, given the full rate (the display's or --fps).
    double Fps(double now, double fullFps) const;

    // The end of the frame that starts at `frameStart`: one interval after the previous end, so
    // the rate holds on average with no rounding; a frame that ran late starts a new count.
    Clock::time_point NextDeadline(Clock::time_point frameStart, double fps);
    // Sleeps until the deadline (nothing when it has passed).
    static void WaitUntil(Clock::time_point deadline);

  private:
    FramePacerSettings m_settings;
    double m_lastActivity = 0;
    bool m_background = false;
    Clock::time_point m_deadline{};
    bool m_haveDeadline = false;
};

}  // namespace eng
