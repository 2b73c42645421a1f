#pragma once
// Escape (or a device's back button): closes the top window the player can close; at the main
// screen the first press says a second one quits, and a second press within kQuitSeconds does.
#include <string>

class BackKey {
  public:
    enum class Result { Closed, AskedToQuit, Quit, Ignored };
    static constexpr double kQuitSeconds = 3.0;
    inline static const char* kQuitTip = "Press Escape again to quit";

    // now: real seconds.
    Result Press(double now);
    // Windows that are part of the screen, or the guide's, which Escape leaves alone.
    static bool Closable(const std::string& window);

  private:
    double m_askedAt = -1e9;
};
