#include "engine/platform/BrowserHost.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/platform/WindowHost.h"

namespace eng {

glm::ivec2 BrowserHost::CanvasSize(glm::vec2 css, float devicePixelRatio, float maxPixelRatio) {
    float ratio = devicePixelRatio > 0 && std::isfinite(devicePixelRatio) ? devicePixelRatio : 1.0f;
    if (maxPixelRatio > 0) ratio = std::min(ratio, maxPixelRatio);
    const auto side = [ratio](float points) {
        return std::max(1, static_cast<int>(std::lround(std::max(0.0f, points) * ratio)));
    };
    return {side(css.x), side(css.y)};
}

}  // namespace eng

#ifdef __EMSCRIPTEN__
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/base/Guard.h"
#include "engine/base/Log.h"

namespace eng {
namespace {

// The page's hook: copies the save folder to IndexedDB (page.js). Absent in other pages.
EM_JS(void, bs_page_flush_save, (), {
    if (Module["flushSave"]) Module["flushSave"]();
});

using PageHideFn = void (*)(void*);  // EM_JS reads its parameters' names as text
EM_JS(void, bs_listen_pagehide, (void* self, PageHideFn fn), {
    window.addEventListener(
        "pagehide", function() { dynCall("vi", fn, [self]); });
});

class BrowserLoop {
  public:
    BrowserLoop(WindowHost& host, BrowserHostOptions options)
        : m_host(host), m_options(std::move(options)) {}

    void Start() {
        m_last = emscripten_get_now();
        emscripten_set_visibilitychange_callback(this, false, &BrowserLoop::OnVisibility);
        bs_listen_pagehide(this, &BrowserLoop::OnPageHide);
        FitCanvas();
        // 0 fps: the browser's animation frames pace the loop (and stop in a hidden tab).
        emscripten_set_main_loop_arg(&BrowserLoop::Frame, this, 0, 0);
    }

  private:
    static void Frame(void* self) { static_cast<BrowserLoop*>(self)->RunFrame(); }

    static EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* self) {
        static_cast<BrowserLoop*>(self)->SetVisible(!e->hidden);
        return EM_FALSE;
    }

    static void OnPageHide(void* self) { static_cast<BrowserLoop*>(self)->SetVisible(false); }

    void RunFrame() {
        const double now = emscripten_get_now();
        // Cut like the desktop's long frames; the absence itself is counted by the focus events.
        const double dt = std::clamp((now - m_last) / 1000.0, 0.0, 0.25);
        m_last = now;
        FitCanvas();
        if (!m_host.Step(dt)) Stop();
    }

    void SetVisible(bool visible) {
        if (visible == m_visible || m_stopped) return;
        m_visible = visible;
        m_host.PostFocus(visible);
        if (visible) {
            Log::Info("browser: the page is shown again");
            m_last = emscripten_get_now();
            return;
        }
        // No frame runs while hidden: pause, stamp and save now, in a frame of no time.
        Log::Info("browser: the page is hidden; pausing and saving");
        if (!m_host.Step(0.0)) {
            Stop();
            return;
        }
        bs_page_flush_save();
    }

    void FitCanvas() {
        double cssW = 0, cssH = 0;
        if (emscripten_get_element_css_size("#canvas", &cssW, &cssH) != EMSCRIPTEN_RESULT_SUCCESS)
            return;
        const glm::ivec2 want = BrowserHost::CanvasSize(
            {static_cast<float>(cssW), static_cast<float>(cssH)},
            static_cast<float>(emscripten_get_device_pixel_ratio()), m_options.maxPixelRatio);
        SDL_Window* w = m_host.GetWindow().Handle();
        if (!w) return;
        int curW = 0, curH = 0;
        SDL_GetWindowSize(w, &curW, &curH);
        if (curW == want.x && curH == want.y) return;
        SDL_SetWindowSize(w, want.x, want.y);
        Log::Info("browser: canvas {}x{} for a page of {:.0f}x{:.0f}", want.x, want.y, cssW, cssH);
    }

    void Stop() {
        if (m_stopped) return;
        m_stopped = true;
        emscripten_cancel_main_loop();
        emscripten_set_visibilitychange_callback(nullptr, false, nullptr);
        bs_page_flush_save();
        Log::Info("browser: the game has ended");
        // The loop object stays (stopped): the page's pagehide listener may still call it.
        if (m_options.finished) Guard::Run("browser finish", m_options.finished);
    }

    WindowHost& m_host;
    BrowserHostOptions m_options;
    double m_last = 0;
    bool m_visible = true;
    bool m_stopped = false;
};

}  // namespace

void BrowserHost::Start(WindowHost& host, BrowserHostOptions options) {
    // Lives as long as the page: the browser's callbacks hold it.
    (new BrowserLoop(host, std::move(options)))->Start();
}

}  // namespace eng
#else
#include "engine/base/Guard.h"
#include "engine/base/Log.h"

namespace eng {

void BrowserHost::Start(WindowHost&, BrowserHostOptions options) {
    // Desktop builds have no browser loop; their hosts run their own (WindowHost::Run).
    Log::Error("browser host: not a web build");
    const std::function<void()> finished = std::move(options.finished);
    if (finished) Guard::Run("browser finish", finished);
}

}  // namespace eng
#endif
