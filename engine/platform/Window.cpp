#include "engine/platform/Window.h"

#include <SDL.h>

#include <glm/common.hpp>

#include <iterator>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace eng {
namespace {

// One kind of context Open may ask for; the name is used only in the warning when the attempt
// fails.
struct ContextChoice {
    int profile;
    int major;
    int minor;
    const char* name;
};

// In order of preference; Open swaps the two entries in its own copy when preferGles is set.
constexpr ContextChoice kContexts[] = {
    {SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, "OpenGL 3.3 core"},
    {SDL_GL_CONTEXT_PROFILE_ES, 3, 0, "OpenGL ES 3.0"},
};

void SetContextAttributes(const ContextChoice& c, int samples) {
    // These must be set before SDL_CreateWindow, since the window's pixel format is chosen from
    // them. The reset keeps values from an earlier attempt out of this one.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, c.profile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, c.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, c.minor);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
}

}  // namespace

Window::~Window() {
    Close();
}

bool Window::Open(const WindowOptions& options) {
    Close();
    if (!m_videoInit && SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error("no video device: {}", SDL_GetError());
        return false;
    }
    // SDL video and the GL driver stay loaded until the process ends: unloading Mesa drops
    // allocations it never frees (reported as leaks), and loading it again per window is slow.
    if (!m_videoInit && SDL_GL_LoadLibrary(nullptr) != 0) {
        Log::Error("no OpenGL library: {}", SDL_GetError());
        return false;
    }
    m_videoInit = true;
    // A phone turns the game to whichever of these fits; desktops ignore the hint.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown LandscapeLeft LandscapeRight");

    int w = options.width > 0 ? options.width : 1280;
    int h = options.height > 0 ? options.height : 720;
    if (options.portrait != (h > w)) std::swap(w, h);

    Uint32 flags = SDL_WINDOW_OPENGL;
    if (options.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;

    std::vector<ContextChoice> order(std::begin(kContexts), std::end(kContexts));
    if (options.preferGles) std::swap(order[0], order[1]);
    for (const ContextChoice& c : order) {
        for (int samples : {options.msaaSamples, 0}) {
            if (samples < 0) continue;
            SetContextAttributes(c, samples);
            m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, w, h, flags);
            if (m_window) m_context = SDL_GL_CreateContext(m_window);
            if (m_context) break;
            Log::Warning("{} with {} samples not available: {}", c.name, samples, SDL_GetError());
            if (m_window) SDL_DestroyWindow(m_window);
            m_window = nullptr;
            if (samples == 0) break;
        }
        if (m_context) break;
    }
    if (!m_context) {
        Log::Error("no OpenGL context could be created");
        Close();
        return false;
    }
    SDL_GL_MakeCurrent(m_window, m_context);
    if (!m_gl.Load()) {
        Close();
        return false;
    }
    const auto* version = reinterpret_cast<const char*>(m_gl.GetString(GL_VERSION));
    const auto* renderer = reinterpret_cast<const char*>(m_gl.GetString(GL_RENDERER));
    const glm::ivec2 px = DrawableSize();
    Log::Info("window {}x{} ({}x{} pixels), {} on {}", w, h, px.x, px.y, version ? version : "?",
              renderer ? renderer : "?");
    SetVSync(options.vsync ? 1 : 0);
    return true;
}

// The context goes before the window it was made for. Fields are cleared as they are released, so
// closing twice, or closing after a half-finished Open, does nothing more.
void Window::Close() {
    if (m_context) SDL_GL_DeleteContext(m_context);
    m_context = nullptr;
    if (m_window) SDL_DestroyWindow(m_window);
    m_window = nullptr;
    m_gl = gl::Api{};
}

glm::ivec2 Window::DrawableSize() const {
    glm::ivec2 s(1, 1);
    if (m_window) SDL_GL_GetDrawableSize(m_window, &s.x, &s.y);
    // At least 1x1, also when no window is open, so PixelScale and ToScreenPoint never divide by
    // zero.
    return glm::max(s, glm::ivec2(1));
}

glm::ivec2 Window::WindowSize() const {
    glm::ivec2 s(1, 1);
    if (m_window) SDL_GetWindowSize(m_window, &s.x, &s.y);
    return glm::max(s, glm::ivec2(1));
}

float Window::PixelScale() const {
    return static_cast<float>(DrawableSize().x) / static_cast<float>(WindowSize().x);
}

// Adds half a window point to hit the middle, then scales. In an 800x600 window with a 1600x1200
// drawable, point (0, 0) becomes (1, 1199), near the top of the screen.
glm::vec2 Window::ToScreenPoint(int windowX, int windowY) const {
    const glm::vec2 win(WindowSize());
    const glm::vec2 px(DrawableSize());
    const glm::vec2 scale = px / win;
    return {(static_cast<float>(windowX) + 0.5f) * scale.x,
            (win.y - static_cast<float>(windowY) - 0.5f) * scale.y};
}

glm::vec2 Window::FingerToScreenPoint(float x, float y) const {
    const glm::vec2 px(DrawableSize());
    return {x * px.x, (1.0f - y) * px.y};
}

bool Window::SetVSync(int interval) {
    if (!m_context) return false;
    if (SDL_GL_SetSwapInterval(interval) != 0) {
        Log::Warning("vertical sync {} not available: {}", interval, SDL_GetError());
        // On refusal, keeps the interval really in force, so VSync() does not report the one asked
        // for.
        m_vsync = SDL_GL_GetSwapInterval();
        return false;
    }
    m_vsync = interval;
    return true;
}

void Window::SetScreenSleep(bool allowed) {
    if (allowed)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

void Window::SetTitle(const std::string& title) {
    if (m_window) SDL_SetWindowTitle(m_window, title.c_str());
}

void Window::Swap() {
    if (m_window) SDL_GL_SwapWindow(m_window);
}

}  // namespace eng
