#pragma once
// Turns SDL mouse, finger, wheel and window events into the engine's input: pixels from the
// bottom-left, y up, the mouse as finger 0, and the screen size kept up to date from the window.
// Engine::Get().System<SdlInput>().Handle(event).
#include <SDL.h>

#include <glm/vec2.hpp>

#include <map>

#include "engine/core/Engine.h"

namespace eng {

class InputSystem;
class Screen;

class SdlInput : public EngineSystem {
  public:
    SdlInput();

    // Events that are not input are ignored.
    void Handle(const SDL_Event& e);

  private:
    glm::vec2 FromSdlPoint(Uint32 windowId, float x, float y);
    void RefreshWindowMetrics(Uint32 windowId);
    int FingerFor(SDL_FingerID id, bool create);

    InputSystem* m_input;
    Screen* m_screen;
    std::map<SDL_FingerID, int> m_fingers;
};

}  // namespace eng
