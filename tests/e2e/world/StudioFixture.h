#pragma once
// The whole game, booted headless on the shipped tables and templates over a memory store,
// as a second start (the tutorial is over), with helpers to open a shop fully and to tap the
// floors whose shot waits.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "boot/GameApp.h"
#include "boot/HeadlessStudio.h"
#include "core/GameStateMgr.h"
#include "core/LocalSave.h"
#include "core/Send.h"
#include "core/SubscriptionSet.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Engine.h"
#include "engine/host/EngineComponents.h"
#include "engine/host/Host.h"
#include "game/GameFixture.h"
#include "missions/TutorialMgr.h"
#include "refdata/MissionType.h"
#include "world/FactoryViewMgr.h"
#include "world/ReceptionArea.h"
#include "world/WorldStats.h"
#include "world/floors/FloorView.h"
#include "world/floors/PhotographerProxy.h"

class StudioFixture : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        // A second start: the first-run tutorial was offered before.
        HeadlessStudio::PrepareSecondStart();
        host.SetApp(&app);
    }
    void TearDown() override {
        m_msgs.Clear();
        GameFixture::TearDown();
    }
    // Boots until the game plays.
    void BootToMain() {
        HeadlessStudio::RunToMain(host, 60 * 10);
        ASSERT_EQ(GameStateMgr::Instance().curState, GameState::Main);
        ASSERT_FALSE(TutorialMgr::Instance().InBaseTutorial());
    }
    // Every area of the shop open at rank `rank` with every line at its cap, then the studio
    // bound again from scratch.
    static void OpenShop(FactoryInfo& shop, int rank) { HeadlessStudio::OpenShop(shop, rank); }
    // Taps every floor whose shot waits and whose Index passes `which`.
    template <typename Pred>
    void TapWaitingFloors(Pred which) {
        HeadlessStudio::TapWaitingFloors(which);
    }
    // Counts the MissionValueAdd reports of a type, by target id.
    void WatchMissions() {
        m_msgs.Add(SendType::MissionValueAdd,
                   BroadcastCallBack(this, &m_tag, [this](const Payload& p) {
                       if (p.size() == 4) ++missions[p[0].AsEnum<MissionType>()][p[2].AsInt()];
                   }));
    }
    static SampleView::FactoryViewMgr& World() { return SampleView::FactoryViewMgr::Instance(); }
    static ReceptionLogic& ReceptionOf() { return *World().GetReceptionArea()->logic(); }

    GameApp app;
    eng::HeadlessHost host{1.0 / 60.0};
    std::map<MissionType, std::map<int, int>> missions;

  private:
    SubscriptionSet m_msgs;
    char m_tag = 0;
};
