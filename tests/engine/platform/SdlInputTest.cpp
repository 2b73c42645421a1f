/*
 * Feeds hand-made SDL events to the input adapter and checks the touches that the input system
 * reports after a frame. Events are handled first and show up as touches once the systems have
 * updated, so Frame has to run between sending and checking.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/SdlInput.h"

using namespace eng;

class SdlInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        input = &Engine::Get().System<InputSystem>();
        // The expected points rest on this size: mouse y 50 becomes 600 - 50 = 550, and the
        // finger's fractions 0.5 and 0.25 become 400 and 600 - 150 = 450.
        input->SetScreenSize({800, 600});
        sdl = &Engine::Get().System<SdlInput>();
    }
    void TearDown() override { Engine::Reset(); }
    void Frame() {
        Engine::Get().Time().Advance(1.0 / 60.0);
        Engine::Get().UpdateSystems();
    }
    InputSystem* input = nullptr;
    SdlInput* sdl = nullptr;
};

TEST_F(SdlInputTest, MouseAndFingersBecomeTouchesWithScreenPoints) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 50;  // from the top
    sdl->Handle(e);
    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    // SDL's finger id is not passed on; the finger gets the next free small number instead.
    f.tfinger.fingerId = 777;
    f.tfinger.x = 0.5f;
    f.tfinger.y = 0.25f;
    sdl->Handle(f);
    Frame();
    ASSERT_EQ(input->touchCount(), 2);
    const Touch* mouse = input->FindTouch(0);
    ASSERT_NE(mouse, nullptr);
    EXPECT_TRUE(mouse->fromMouse);
    EXPECT_EQ(mouse->position, glm::vec2(100, 550));  // bottom-left origin
    const Touch* finger = input->FindTouch(1);        // the mouse holds 0
    ASSERT_NE(finger, nullptr);
    EXPECT_EQ(finger->position, glm::vec2(400, 450));
    // Losing focus cancels what is held, so nothing stays pressed.
    SDL_Event w{};
    w.type = SDL_WINDOWEVENT;
    w.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    sdl->Handle(w);
    Frame();
    // Cancelled touches are still listed in this frame, so game code can react to the end of a
    // press.
    for (auto& t : input->touches())
        EXPECT_EQ(t.phase, TouchPhase::Canceled);
}
