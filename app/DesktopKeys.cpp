#include "DesktopKeys.h"

#include <SDL.h>

#include <memory>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/platform/WindowHost.h"
#include "ui/BackKey.h"

namespace {
void RequestQuit() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

void ToggleFullscreen(Uint32 windowId) {
    SDL_Window* w = SDL_GetWindowFromID(windowId);
    if (!w) return;
    const bool full = (SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(w, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        eng::Log::Warning("full screen could not be toggled: {}", SDL_GetError());
}
}  // namespace

void InstallDesktopKeys(eng::WindowHost& host) {
    auto back = std::make_shared<BackKey>();
    host.AddEventListener([back](const SDL_Event& e) {
        if (e.type != SDL_KEYDOWN || e.key.repeat) return;
        const SDL_Keycode key = e.key.keysym.sym;
        const Uint16 mod = e.key.keysym.mod;
        if (key == SDLK_F11 || ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (mod & KMOD_ALT))) {
            ToggleFullscreen(e.key.windowID);
        } else if (key == SDLK_q && (mod & KMOD_CTRL)) {
            RequestQuit();
        } else if (key == SDLK_ESCAPE) {
            if (back->Press(eng::Engine::Get().Time().unscaledTime) == BackKey::Result::Quit)
                RequestQuit();
        }
    });
}
