#pragma once
// The browser's side of a windowed run. The browser owns the frame loop: each animation frame
// calls back into the host (emscripten's main loop), so main returns first and nothing the
// frames use may live on its stack. The canvas follows the page (size, orientation, full
// screen, devicePixelRatio up to a cap), and the tab's life reaches the game as focus changes:
// hidden and pagehide are delivered at once, with one frame of no time, because a hidden tab
// runs no frames; the page is then told to copy the save to browser storage.
#include <functional>

#include <glm/vec2.hpp>

namespace eng {

class WindowHost;

struct BrowserHostOptions {
    // A phone's devicePixelRatio of 3 costs more than twice the pixels of 2 for no visible gain
    // at the game's text sizes.
    float maxPixelRatio = 2.0f;
    std::function<void()> finished;  // the loop ended (a quit): the last call
};

class BrowserHost {
  public:
    // Starts the frames of an opened host and returns at once. The host and what it uses must
    // live until `finished` runs.
    static void Start(WindowHost& host, BrowserHostOptions options);

    // The canvas's drawable size for a page area of `css` points at `devicePixelRatio`.
    static glm::ivec2 CanvasSize(glm::vec2 css, float devicePixelRatio, float maxPixelRatio);
};

}  // namespace eng
