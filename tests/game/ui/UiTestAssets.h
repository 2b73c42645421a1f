#pragma once
// An asset folder of the test's own: the shipped UI templates and atlas, plus whatever window
// templates the test writes. Removed with the object.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "boot/GameComponents.h"
#include "core/LocalAssetMgr.h"
#include "engine/core/Engine.h"
#include "engine/host/EngineComponents.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiSystem.h"

class UiTestAssets {
  public:
    UiTestAssets() {
        namespace fs = std::filesystem;
        dir = fs::temp_directory_path() /
              ("bs-ui-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        for (const char* sub : {"ui", "Atlas"})
            fs::copy(fs::path(BS_DEFAULT_ASSET_DIR) / sub, dir / sub,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    ~UiTestAssets() { std::filesystem::remove_all(dir); }
    UiTestAssets(const UiTestAssets&) = delete;
    UiTestAssets& operator=(const UiTestAssets&) = delete;

    // Points the game at the folder and sets up a 1080 x 1920 screen.
    void Use() const {
        LocalAssetMgr::Instance().SetRoot(dir.string());
        eng::Engine::Get().System<eng::InputSystem>().SetScreenSize({1080, 1920});
        eng::Engine::Get().System<eng::ui::UiSystem>().Sprites().SetRoot((dir / "Atlas").string());
        eng::RegisterEngineComponents();
        RegisterGameComponents();
    }
    void WriteTemplate(const std::string& name, const std::string& json) const {
        std::ofstream(dir / "ui" / ("Win_" + name + ".json")) << json;
    }
    std::string ReadTemplate(const std::string& name) const {
        std::ifstream in(dir / "ui" / ("Win_" + name + ".json"));
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path dir;
};
