#pragma once
// A fresh game world with the UI toolkit on a 1080 x 1920 screen and an asset folder of its
// own: the shipped UI templates plus the test's window templates.
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "core/LocalAssetMgr.h"
#include "engine/input/InputSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"
#include "game/GameFixture.h"
#include "ui/UIRootTwoD.h"
#include "ui/UiRegistration.h"
#include "ui/WindowMgr.h"

class WindowFixture : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        namespace fs = std::filesystem;
        dir = fs::temp_directory_path() /
              ("bs-ui-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "ui");
        fs::copy(fs::path(BS_DEFAULT_ASSET_DIR) / "ui", dir / "ui",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::create_directories(dir / "Atlas");
        fs::copy(fs::path(BS_DEFAULT_ASSET_DIR) / "Atlas", dir / "Atlas",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        LocalAssetMgr::Instance().SetRoot(dir.string());
        input = &eng::Engine::Get().System<eng::InputSystem>();
        ui = &eng::Engine::Get().System<eng::ui::UiSystem>();
        input->SetScreenSize({1080, 1920});
        ui->Sprites().SetRoot((dir / "Atlas").string());
        RegisterUiComponents();
    }
    void TearDown() override {
        GameFixture::TearDown();
        std::filesystem::remove_all(dir);
    }
    void WriteTemplate(const std::string& name, const std::string& json) {
        std::ofstream(dir / "ui" / ("Win_" + name + ".json")) << json;
    }
    // Real seconds pass; the game's time scale applies to scaled time only.
    void Frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) {
            eng::Engine::Get().Time().Advance(dt);
            WindowMgr::Instance().Update(static_cast<float>(dt));
            eng::Engine::Get().UpdateSystems();
        }
    }
    std::filesystem::path dir;
    eng::InputSystem* input = nullptr;
    eng::ui::UiSystem* ui = nullptr;
};
