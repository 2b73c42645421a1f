#pragma once
// The SDL2 window with its OpenGL context: resizable, high-DPI aware, portrait or landscape.
// Also turns SDL's top-left window points into screen points (pixels, origin bottom-left, y up).
#include <glm/vec2.hpp>

#include <string>

#include "engine/render/gl/GlApi.h"

struct SDL_Window;

namespace eng {

struct WindowOptions {
    std::string title = "Bridal Studio";
    int width = 1280;  // window points; swapped when portrait asks for it
    int height = 720;
    bool portrait = false;  // taller than wide
    bool resizable = true;
    bool hidden = false;  // tests and screenshot runs need no visible window
    int msaaSamples = 4;  // falls back to none when the driver refuses
    bool vsync = true;
    bool preferGles = false;  // try OpenGL ES 3.0 first (checks the renderer stays portable)
    // Drawable pixels follow the display's scale. The browser host sizes the canvas itself
    // (devicePixelRatio capped), so there window points are drawable pixels.
    bool highDpi = true;
};

class Window {
  public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Creates the window and an OpenGL 3.3 core context (ES 3.0 where desktop GL is missing).
    // False, with the reason in the log, when there is no video device or no GL.
    bool Open(const WindowOptions& options);
    void Close();
    bool IsOpen() const { return m_window != nullptr; }

    SDL_Window* Handle() const { return m_window; }
    void* GlContext() const { return m_context; }
    const gl::Api& Gl() const { return m_gl; }

    // Drawable size in pixels (larger than the window size on high-DPI displays).
    glm::ivec2 DrawableSize() const;
    glm::ivec2 WindowSize() const;
    float PixelScale() const;

    // A mouse point in window coordinates (top-left origin) to a screen point at the centre
    // of that pixel (bottom-left origin, drawable pixels).
    glm::vec2 ToScreenPoint(int windowX, int windowY) const;
    // SDL finger coordinates (0..1, top-left origin) to a screen point.
    glm::vec2 FingerToScreenPoint(float x, float y) const;

    // Vertical blanks per swap (0 = off); false when the driver cannot do it.
    bool SetVSync(int interval);
    int VSync() const { return m_vsync; }
    // Whether the screen may dim and sleep while the game runs.
    void SetScreenSleep(bool allowed);
    void SetTitle(const std::string& title);
    void Swap();

  private:
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    gl::Api m_gl;
    int m_vsync = 0;
    bool m_videoInit = false;
};

}  // namespace eng
