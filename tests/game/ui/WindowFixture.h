#pragma once
// A fresh game world with the UI toolkit on a 1080 x 1920 screen and an asset folder of its
// own: the shipped UI templates plus the test's window templates.
#include <memory>
#include <string>

#include "UiTestAssets.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/GameFixture.h"
#include "ui/UIRootTwoD.h"
#include "ui/WindowMgr.h"

// Real seconds pass; the game's time scale applies to scaled time only.
inline void UiFrames(int n, double dt = 1.0 / 60.0) {
    for (int i = 0; i < n; ++i) {
        eng::Engine::Get().Time().Advance(dt);
        WindowMgr::Instance().Update(static_cast<float>(dt));
        eng::Engine::Get().UpdateSystems();
    }
}

class WindowFixture : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        assets = std::make_unique<UiTestAssets>();
        assets->Use();
        dir = assets->dir;
        input = &eng::Engine::Get().System<eng::InputSystem>();
        ui = &eng::Engine::Get().System<eng::ui::UiSystem>();
    }
    void TearDown() override {
        GameFixture::TearDown();
        assets.reset();
    }
    void WriteTemplate(const std::string& name, const std::string& json) {
        assets->WriteTemplate(name, json);
    }
    void Frames(int n, double dt = 1.0 / 60.0) { UiFrames(n, dt); }

    std::unique_ptr<UiTestAssets> assets;
    std::filesystem::path dir;
    eng::InputSystem* input = nullptr;
    eng::ui::UiSystem* ui = nullptr;
};
