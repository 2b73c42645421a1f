#pragma once
// The camera on its own rig in an empty scene, fed by the engine's input as a player would
// touch the screen (1280 x 720), one frame at a time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Send.h"
#include "core/Subscription.h"
#include "economy/BaseAreaInfo.h"
#include "engine/core/Engine.h"
#include "engine/host/EngineComponents.h"
#include "engine/input/ColliderPointer.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "game/GameFixture.h"
#include "game/SeamDoubles.h"
#include "missions/TutorialMgr.h"
#include "world/camera/CameraViewMgr.h"
#include "world/camera/NullAreaWindowSeam.h"

// Records the windows a tap opens; the open-window count is the test's to set.
class RecordingAreaWindows : public SeamDouble<IAreaWindowSeam> {
  public:
    int OpenWindowCount() override { return openCount; }
    void OpenBuildWindow(BaseAreaInfo* info, AreaType) override { Add("BuildWindow", info); }
    void OpenVaultWindow(BaseAreaInfo* info) override { Add("VaultUpgradeWindow", info); }
    void OpenRoomUpgradeWindow(BaseAreaInfo* info, AreaType) override {
        Add("RoomUpgradeWindow", info);
    }
    void OpenTipJarWindow(FactoryInfo*) override { opened.push_back("TipJarWindow"); }
    int openCount = 2;  // the main window and the top bar
    std::vector<std::string> opened;
    std::vector<BaseAreaInfo*> areas;

  private:
    void Add(const char* w, BaseAreaInfo* info) {
        opened.push_back(w);
        areas.push_back(info);
    }
};

struct ScreenClickCounter {
    int clicks = 0;
    void OnClick(const Payload&) { ++clicks; }
};

class CameraFixture : public GameFixture {
  protected:
    static constexpr float kDt = 1.0f / 60.0f;
    static constexpr glm::vec2 kScreen{1280.0f, 720.0f};

    void SetUp() override {
        GameFixture::SetUp();
        eng::RegisterEngineComponents();
        windows = std::make_unique<RecordingAreaWindows>();
        input().SetScreenSize(kScreen);
        cam().Init();
        clickSub = Subscription::Of<&ScreenClickCounter::OnClick>(SendType::ScreenClick, &clicks);
    }
    void TearDown() override {
        clickSub.Reset();
        windows.reset();
        GameFixture::TearDown();
    }
    static SampleView::CameraViewMgr& cam() { return SampleView::CameraViewMgr::Instance(); }
    static eng::InputSystem& input() { return eng::Engine::Get().System<eng::InputSystem>(); }
    // One frame: the game's step reads what the systems took in during the last one.
    void Frame(float dt = kDt) {
        cam().Update(dt);
        eng::Engine::Get().Time().deltaTime = dt;
        eng::Engine::Get().Time().unscaledDeltaTime = dt;
        eng::Engine::Get().System<eng::TweenManager>().Update(dt, dt);
        input().Commit();
        eng::Engine::Get().System<eng::ColliderPointer>().Update(eng::Engine::Get().Time());
    }
    void Frames(int n, float dt = kDt) {
        for (int i = 0; i < n; ++i)
            Frame(dt);
    }
    // A finger pressed at from, moved to to over a few frames and held there.
    void DragTo(glm::vec2 from, glm::vec2 to, int steps = 4) {
        input().PointerDown(0, from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            input().PointerMove(0, from + (to - from) * (static_cast<float>(i) / steps));
            Frame();
        }
        Frame();
    }
    void Release() {
        input().PointerUp(0);
        Frames(2);
    }
    static void Tutorial(BaseTutorialState step) {
        TutorialMgr::Instance().CurTutorial = TutorialType::BaseTutorial;
        TutorialMgr::Instance().baseTutorialState = step;
    }

    std::unique_ptr<RecordingAreaWindows> windows;
    ScreenClickCounter clicks;
    Subscription clickSub;
};
