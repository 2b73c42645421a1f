#pragma once
// The studio in a real scene without a window: a small fixture shop and figures, the
// navigation crowd and the animators, run by the headless host at 60 Hz.
#include <gtest/gtest.h>

#include <string>

#include "core/CoDelegator.h"
#include "core/LocalAssetMgr.h"
#include "core/ObjectPool.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Engine.h"
#include "engine/host/EngineComponents.h"
#include "engine/host/Host.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSystem.h"
#include "engine/scene/Scene.h"
#include "game/economy/EconomyFixture.h"
#include "world/FactoryViewMgr.h"
#include "world/FigureProxy.h"
#include "world/ProxyFigureBody.h"
#include "world/ReceptionArea.h"
#include "world/WorldCheats.h"
#include "world/WorldStats.h"

class WorldApp : public eng::HostApp {
  public:
    void OnFrame() override {
        const float dt = static_cast<float>(eng::Engine::Get().Time().deltaTime);
        // Rounds to whole milliseconds: at 1/60 s, 16.67 + 0.5 is cut to 17, so sixty frames move
        // the clock by 1020 ms.
        if (clock) clock->AdvanceMs(static_cast<int64_t>(dt * 1000.0 + 0.5));
        FactoryMgr::Instance().Update(dt);
        SampleView::FactoryViewMgr::Instance().Update(dt);
    }
    eng::ManualClock* clock = nullptr;
};

class WorldSceneFixture : public EconomyFixture {
  protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        eng::RegisterEngineComponents();
        LocalAssetMgr::Instance().SetRoot(std::string(BS_TEST_DATA_DIR) + "/world");
        eng::Engine::Get().System<eng::AnimatorSystem>().SetAssetRoot(BS_DEFAULT_ASSET_DIR);
        eng::Engine::Get().System<eng::NavSystem>();
        auto* boot = eng::Engine::Get().GetScene().CreateObject("Boot");
        boot->AddComponent<CoDelegator>();
        ObjectPool::Instance().Init();
        app.clock = clock;
        host.SetApp(&app);
    }
    // Shops 1 to 3 on the fixture scene (shop 2 without a dining room).
    void BootShops(const std::string& prefab = "Factory_T") {
        // The prefab names are patched after the tables exist and before Boot and the view's Init
        // run.
        StandardTables(3);
        for (auto& [key, row] : RefFactory::cacheMap())
            const_cast<RefFactory&>(*row).PrefabName = key == 2 ? "Factory_NoDining" : prefab;
        Boot();
        SampleView::FactoryViewMgr::Instance().Init();
    }
    void Seconds(double s) { host.RunSeconds(s); }
    static SampleView::FactoryViewMgr& World() { return SampleView::FactoryViewMgr::Instance(); }
    // Follows two pointers without a check, so call it after BootShops has bound a shop.
    ReceptionLogic& Reception() { return *World().GetReceptionArea()->logic(); }

    WorldApp app;
    eng::HeadlessHost host{1.0 / 60.0};
};
