#pragma once
// Keeps a window directly above its dimming mask. A pooled mask reused from the same canvas
// is placed at the window's index after the window moved to the top, which puts the mask over
// the window (it then swallows every tap); until the pool places it right, the windows that
// open over a mask correct the order when they open and on every frame.
class BaseWindow;

class WindowAboveMask {
  public:
    static void Ensure(BaseWindow& window);
};
