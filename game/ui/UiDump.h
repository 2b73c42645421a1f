#pragma once
// What is on screen, for tests and tools: the open windows and their visible buttons (path
// from the window object, shown text, enabled state, screen rectangle in pixels from the
// bottom-left) as JSON:
//   {"screen": [w, h], "windows": [{"name": "MainWindow", "buttons": [{"path":
//    "Win_MainWindow/Root/Bottom/btnSpin", "text": "Spin", "enabled": true,
//    "rect": [x0, y0, x1, y1]}]}]}
#include <string>

class UiDump {
  public:
    static std::string ToJson();
    // Logs and returns false when the file cannot be written.
    static bool Write(const std::string& path);
};
