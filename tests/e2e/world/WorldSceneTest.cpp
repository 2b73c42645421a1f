// The world view in a real scene: binding, reuse by parity, switches, a broken shop scene,
// and couples walking on the navigation surface to the queue, the receptionist and the sofas.
#include "e2e/world/WorldSceneFixture.h"

namespace {
using S = CustomerState;
}

class WorldSceneTest : public WorldSceneFixture {};

TEST_F(WorldSceneTest, CouplesWalkToTheQueueAreServedAndSitDownWithNoFloorFree) {
    BootShops();
    ASSERT_NE(World().currentFactoryView, nullptr);
    ASSERT_EQ(Reception().aiList.size(), 1u);
    Seconds(1.0);
    ASSERT_EQ(Reception().inTaskCustomerList.size(), 1u);
    Couple* g = Reception().inTaskCustomerList[0];
    // The scene has no photo floors: each floor model is logged and left without a view.
    EXPECT_TRUE(log.Contains("shop 1: floor 0 has no scene floor; it gets no view"));
    // Placed 7 units along +x from the first spawn point, walking towards the queue.
    EXPECT_EQ(g->state(), S::ToGate);
    Seconds(20.0);
    // Served (a sofa reserved, then 5 s), and with no photo floor bound it waits on the sofa.
    EXPECT_EQ(g->state(), S::ToSofa);
    EXPECT_EQ(g->Bride().state(), S::WaitPhotoRoom);
    EXPECT_EQ(Reception().waitPhotoCustomerList.front(), g);
    EXPECT_EQ(Reception().sofaList[0].InUse, true);
    // Both figures sit at the sofa's sides.
    const glm::vec3 sofa = Reception().sofaList[0].spot.position;
    EXPECT_NEAR(glm::distance(g->Bride().Position(), sofa + glm::vec3(0.4f, 0, 0)), 0.0f, 0.05f);
    EXPECT_NEAR(glm::distance(g->Groom().Position(), sofa - glm::vec3(0.4f, 0, 0)), 0.0f, 0.05f);
}

TEST_F(WorldSceneTest, ViewsAreReusedByParityAndASwitchToTheShownShopIsIgnored) {
    BootShops();
    auto* first = World().currentFactoryView;
    ASSERT_NE(first, nullptr);
    Seconds(2.0);
    const size_t couples = Reception().inTaskCustomerList.size();
    ASSERT_GT(couples, 0u);
    World().ChangeFactor(1);  // shown already: nothing is cleared
    EXPECT_EQ(Reception().inTaskCustomerList.size(), couples);
    EXPECT_TRUE(log.Contains("which is shown already"));

    World().ChangeFactor(3);
    EXPECT_EQ(World().currentFactoryView, first);  // same parity
    EXPECT_EQ(Shops().CurFactoryID(), 3);
    EXPECT_TRUE(Reception().inTaskCustomerList.empty());
    EXPECT_FALSE(World().inChange);
    World().ChangeFactor(2);
    EXPECT_NE(World().currentFactoryView, first);
    EXPECT_EQ(World().factoryViewDic.size(), 2u);
    World().ChangeFactor(1);
    EXPECT_EQ(World().currentFactoryView, first);
    // The FactoryRefresh the switch sent bound nothing new.
    EXPECT_EQ(World().factoryViewDic.size(), 2u);
    // No shop 9.
    World().ChangeFactor(9);
    EXPECT_EQ(World().currentFactoryView, first);
    // Only the bound view is ticked: the cleared one's reception stays empty.
    Seconds(2.0);
    EXPECT_TRUE(
        World().factoryViewDic.at(2)->GetReceptionArea()->logic()->inTaskCustomerList.empty());
}

TEST_F(WorldSceneTest, AShopSceneMissingAnAreaLogsThePathAndRunsWithoutIt) {
    BootShops();
    World().ChangeFactor(2);
    EXPECT_TRUE(log.Contains("Factory_NoDining(Clone): missing child DiningRoom"));
    Seconds(1.0);
    EXPECT_EQ(Reception().inTaskCustomerList.size(), 1u);
}

TEST_F(WorldSceneTest, WorldChangeBindsTheCurrentShopAgain) {
    BootShops();
    Seconds(1.0);
    Send::SendMsg(SendType::WorldChange);
    ASSERT_NE(World().currentFactoryView, nullptr);
    EXPECT_EQ(World().currentFactoryView->State, ItemState::InUse);
    Seconds(11.0);
    EXPECT_FALSE(Reception().inTaskCustomerList.empty());
}

TEST_F(WorldSceneTest, CheatsSpawnACoupleFinishCountdownsAndLabelTheCrowd) {
    BootShops();
    Seconds(0.5);
    const size_t before = Reception().inTaskCustomerList.size();
    EXPECT_TRUE(WorldCheats::Instance().SpawnCoupleNow());
    EXPECT_EQ(Reception().inTaskCustomerList.size(), before + 1);

    (void)Wallet().ForceCredit(1e6);
    FloorInfo* floor = Shop(1).GetFloorInfoFromID(1);
    ASSERT_TRUE(floor->TryUnlock());
    ASSERT_EQ(floor->State, RoomState::WaitCutDownUnlock);
    EXPECT_EQ(WorldCheats::Instance().FinishAllCountdowns(), 1);
    EXPECT_TRUE(floor->IsUnlock());

    WorldCheats::Instance().ToggleCrowdDebug();
    Seconds(0.1);
    auto* body = dynamic_cast<ProxyFigureBody*>(Reception().inTaskCustomerList[0]->Bride().body());
    ASSERT_NE(body, nullptr);
    eng::GameObject* label = body->proxy()->gameObject()->Find("CrowdDebug");
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->activeSelf());
    WorldCheats::Instance().ToggleCrowdDebug();
    Seconds(0.1);
    EXPECT_FALSE(label->activeSelf());
}

TEST_F(WorldSceneTest, SpeedBoostTriplesTheAgentsAndTheReception) {
    BootShops();
    Shops().BoostOpen = true;
    Seconds(0.5);
    Couple* g = Reception().inTaskCustomerList[0];
    auto* body = dynamic_cast<ProxyFigureBody*>(g->Bride().body());
    ASSERT_NE(body, nullptr);
    FigureProxy* p = body->proxy();
    EXPECT_FLOAT_EQ(p->m_agent->speed(), p->baseSpeed * 3.0f);
    // The boost ends: back to the figure's own speed on the next frame.
    Shops().BoostOpen = false;
    Seconds(0.1);
    EXPECT_FLOAT_EQ(p->m_agent->speed(), p->baseSpeed);
    // Spawn clock: three couples in 10 s while boosted, one without.
    Shops().BoostOpen = true;
    Reception().clock.curTime = 0.0f;
    const int before = WorldStats::Instance().couples_spawned;
    Seconds(10.05);
    EXPECT_EQ(WorldStats::Instance().couples_spawned - before, 3);
}

TEST_F(WorldSceneTest, TheSceneCanGoDownWithCouplesInTheShop) {
    BootShops();
    Seconds(12.0);
    ASSERT_FALSE(Reception().inTaskCustomerList.empty());
    // As at the end of the process: the scene goes first, the managers after it.
    eng::Engine::Reset();
    EXPECT_EQ(World().GetReceptionArea(), nullptr);
}
