/*
 * Translates SDL mouse, touch and window events into InputSystem's pointers, in pixels with y up.
 * Handle is the entry point: mouse positions go through FromSdlPoint, which first brings the
 * Screen's size and scale up to date, while touches are scaled from their 0..1 range. The mouse is
 * pointer 0, and m_fingers maps SDL's finger ids to small indices from press to release.
 */
#include "engine/platform/SdlInput.h"

#include <set>

#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"

namespace eng {
namespace {

// Fingers on a touchpad move the pointer, not touches on the screen.
bool IsTouchpad(SDL_TouchID id) {
    if (id == 0 || SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;  // synthetic events
    const SDL_TouchDeviceType t = SDL_GetTouchDeviceType(id);
    return t == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || t == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

}  // namespace

SdlInput::SdlInput()
    : m_input(&Engine::Get().System<InputSystem>()), m_screen(&Engine::Get().System<Screen>()) {}

void SdlInput::RefreshWindowMetrics(Uint32 windowId) {
    SDL_Window* w = SDL_GetWindowFromID(windowId);
    if (!w) return;  // synthetic events: keep the screen as it is
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(w, &ww, &wh);
    SDL_GL_GetDrawableSize(w, &dw, &dh);
    // Falls back to the window size when there is no drawable size, which makes the scale 1.
    if (dw <= 0 || dh <= 0) {
        dw = ww;
        dh = wh;
    }
    if (dw > 0 && dh > 0 && ww > 0)
        m_screen->SetSize(dw, dh, static_cast<float>(dw) / static_cast<float>(ww));
}

// Scales window units to pixels and flips y. At scale 2 and a screen height of 1200, (100, 50)
// becomes (200, 1100).
glm::vec2 SdlInput::FromSdlPoint(Uint32 windowId, float x, float y) {
    RefreshWindowMetrics(windowId);
    const float s = m_screen->pixelScale();
    return {x * s, m_input->ScreenSize().y - y * s};
}

// Gives a new finger the lowest free index: with 0 and 2 taken it gets 1. Without create, an
// unknown finger yields -1 and the map stays as it is.
int SdlInput::FingerFor(SDL_FingerID id, bool create) {
    if (auto it = m_fingers.find(id); it != m_fingers.end()) return it->second;
    if (!create) return -1;
    std::set<int> used;
    for (auto& [sdl, f] : m_fingers)
        used.insert(f);
    int f = 0;
    // InputSystem is asked as well because the mouse uses index 0 without an entry in m_fingers.
    while (used.count(f) || m_input->FingerInUse(f))
        ++f;
    m_fingers[id] = f;
    return f;
}

void SdlInput::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also report touches as mouse events under this id. The finger cases handle
            // them already, and one touch would otherwise press twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            m_input->PointerDown(0,
                                 FromSdlPoint(e.button.windowID, static_cast<float>(e.button.x),
                                              static_cast<float>(e.button.y)),
                                 true);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            m_input->PointerUp(0, FromSdlPoint(e.button.windowID, static_cast<float>(e.button.x),
                                               static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            const glm::vec2 p = FromSdlPoint(e.motion.windowID, static_cast<float>(e.motion.x),
                                             static_cast<float>(e.motion.y));
            // Hovering follows each motion; the pointer moves only while the left button is held.
            m_input->SetHoverPosition(p);
            if (e.motion.state & SDL_BUTTON_LMASK) m_input->PointerMove(0, p);
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            // A flipped direction means the system has reversed the wheel values; the sign turns
            // them back.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            m_input->Scroll(
                {static_cast<float>(e.wheel.x) * flip, static_cast<float>(e.wheel.y) * flip});
            break;
        }
        case SDL_MULTIGESTURE:
            // A touchpad's fingers are not on the screen: only their spread is used (zoom).
            if (IsTouchpad(e.mgesture.touchId)) m_input->Pinch(e.mgesture.dDist);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (IsTouchpad(e.tfinger.touchId)) break;
            // Finger coordinates are 0..1 of the window, y down.
            const glm::vec2 scr = m_input->ScreenSize();
            // On a 1000 by 800 screen, a touch at (0.25, 0.25) becomes (250, 600).
            const glm::vec2 p{e.tfinger.x * scr.x, (1.0f - e.tfinger.y) * scr.y};
            // Only a press may create an index. Motion or release of a finger forgotten on focus
            // loss gives -1 and is ignored until it is pressed again.
            const int f = FingerFor(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (f < 0) break;
            if (e.type == SDL_FINGERDOWN) {
                m_input->PointerDown(f, p);
            } else if (e.type == SDL_FINGERMOTION) {
                m_input->PointerMove(f, p);
            } else {
                m_input->PointerUp(f, p);
                // Erased after PointerUp, which still needs the index; from then on a new finger
                // may take it.
                m_fingers.erase(e.tfinger.fingerId);
            }
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                e.window.event == SDL_WINDOWEVENT_RESIZED) {
                RefreshWindowMetrics(e.window.windowID);
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // A press that never sees its release would stay down forever.
                m_input->CancelAll();
                m_fingers.clear();
            }
            break;
        default:
            break;
    }
}

}  // namespace eng
