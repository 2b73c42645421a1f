#include "engine/platform/ErrorDialog.h"

#include <SDL.h>

namespace eng {

bool ErrorDialog::Show(const std::string& title, const std::string& message) {
    // With the video system up, SDL uses the running display's own dialog; before it, SDL
    // tries one helper (zenity) and gives up when that is missing.
    const bool wasUp = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    if (!wasUp && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;  // no display
    const bool shown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(),
                                                message.c_str(), nullptr) == 0;
    if (!wasUp) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return shown;
}

}  // namespace eng
