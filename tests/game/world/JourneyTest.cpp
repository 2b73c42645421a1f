// The couples' road through a small shop of fakes: order of payments, queue, sofas, floors,
// receptionists, skipped services, the speed boost and the fallbacks.
#include <gtest/gtest.h>

#include "game/world/JourneyFixture.h"
#include "world/journey/ArrivalTest.h"
#include "world/journey/PoseCycle.h"
#include "world/journey/SpawnClock.h"

namespace {
using S = CustomerState;
}

TEST(ArrivalTestCases, NearOrSlowAndClose) {
    struct Case {
        glm::vec3 pos, vel;
        float d;
        bool arrived;
    } cases[] = {
        {{0.09f, 0, 0}, {3, 0, 0}, 0.1f, true},      // within d while walking
        {{0.15f, 0, 0}, {3, 0, 0}, 0.1f, false},     // beyond d, still walking
        {{0.15f, 0, 0}, {0.7f, 0, 0}, 0.1f, true},   // slow and within 2 d
        {{0.25f, 0, 0}, {0.0f, 0, 0}, 0.1f, false},  // slow but beyond 2 d
        {{0.05f, 3, 0}, {3, 0, 0}, 0.1f, true},      // height does not count
    };
    for (const auto& c : cases)
        EXPECT_EQ(ArrivalTest::CheckDis(c.pos, {0, 0, 0}, c.vel, c.d), c.arrived)
            << c.pos.x << "," << c.pos.y << " v " << c.vel.x;
}

TEST(ArrivalWatchdogTest, WarpsOnlyAfterNoHeadwayAndNoWalk) {
    ArrivalWatchdog w;
    float d = 10.0f;
    for (int i = 0; i < 100; ++i)
        EXPECT_FALSE(w.Tick(d -= 0.1f, {0, 0, 0}, 0.1f));  // steady headway never trips
    // A detour: the goal gets no nearer, but the figure walks on.
    for (int i = 0; i < 100; ++i)
        EXPECT_FALSE(w.Tick(d, {0.1f * static_cast<float>(i), 0, 0}, 0.1f));
    // Stuck, jostled on the spot.
    bool tripped = false;
    for (int i = 0; i < 80 && !tripped; ++i)
        tripped = w.Tick(d, {9.9f + (i % 2 ? 0.1f : 0.0f), 0, 0}, 0.1f);
    EXPECT_TRUE(tripped);
}

TEST(SpawnClockTest, PeriodAdvertisingBoostAndHoldBack) {
    struct Case {
        float advertising, boost;
        float period;
    } cases[] = {{0.0f, 1.0f, 10.0f}, {0.25f, 1.0f, 8.0f}, {0.0f, 3.0f, 10.0f / 3.0f}};
    for (const auto& c : cases) {
        SpawnClock clock;
        clock.SetSpawnSpeed(1.0f + c.advertising);
        EXPECT_EQ(clock.Tick(0.0f, c.boost, false), SpawnClock::Result::Spawn);  // starts full
        float t = 0.0f;
        while (clock.Tick(0.01f, c.boost, false) != SpawnClock::Result::Spawn)
            t += 0.01f;
        EXPECT_NEAR(t + 0.01f, c.period, 0.02f);
    }
    SpawnClock held;
    for (int i = 0; i < 1000; ++i)
        ASSERT_NE(held.Tick(0.1f, 1.0f, true), SpawnClock::Result::Spawn);
    float t = 0.0f;
    while (held.Tick(0.01f, 1.0f, false) != SpawnClock::Result::Spawn)
        t += 0.01f;
    EXPECT_LE(t, 0.5f);
}

TEST(PoseCycleTest, FivePosesBeforeAnyRepeat) {
    PoseCycle c;
    for (int round = 0; round < 3; ++round) {
        std::set<int> seen;
        for (int i = 0; i < 5; ++i)
            seen.insert(c.Next());
        EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5}));
    }
}

class JourneyTest : public JourneyFixture {};

TEST_F(JourneyTest, OneCoupleWalksTheWholeRoadAndEachServicePaysInOrder) {
    Frames(1);
    ASSERT_EQ(reception->inTaskCustomerList.size(), 1u);
    Couple* g = reception->inTaskCustomerList[0];
    // No other couple for this test.
    reception->clock.curTime = -1e9f;
    std::vector<S> seen;
    for (int i = 0; i < 30 * 120 && reception->waitUseCustomerList.empty(); ++i) {
        Frames(1);
        if (seen.empty() || seen.back() != g->state()) seen.push_back(g->state());
    }
    ASSERT_EQ(reception->waitUseCustomerList.size(), 1u) << "the couple never left";
    EXPECT_EQ(shop.paid,
              (std::vector<std::string>{"Reception", "Wedding", "BusinessSuit", "MakeUpRoom",
                                        "PhotoStudio", "DiningRoom", "DiningRoom"}));
    EXPECT_EQ(shop.tipGems, 1);
    // ToQueue lasts no frame: the queue is empty and the receptionist free.
    const std::vector<S> road = {S::ToGate,
                                 S::ToWaiter,
                                 S::WaitQueue,
                                 S::ToSelectClothes1,
                                 S::ToSelectClothes2,
                                 S::ToMakeup,
                                 S::Makeup,
                                 S::ToPhoto,
                                 S::Photo,
                                 S::ToDining,
                                 S::Dining,
                                 S::ToGivenTips,
                                 S::Out,
                                 S::Idle};
    EXPECT_EQ(seen, road);
    EXPECT_EQ(shop.bodies[0]->wedding, 0);
    EXPECT_TRUE(shop.bodies[0]->veil);
    EXPECT_EQ(WorldStats::Instance().couples_left, 1);
    // Every place is free again.
    for (auto& f : shop.floors)
        EXPECT_FALSE(f.inUse);
    for (auto& s : reception->sofaList)
        EXPECT_FALSE(s.InUse);
    EXPECT_FALSE(shop.makeups[0].inUse);
    EXPECT_FALSE(shop.tables[0].inUse);
    EXPECT_FALSE(shop.waits[0][0].inUse || shop.waits[1][0].inUse);
}

TEST_F(JourneyTest, TheSixthCoupleFindsTheQueueFullAndLeaves) {
    Build(0);  // nobody serves: couples pile up
    reception->clock.spawnTime = 1.0f;
    // Five walking up or queued fill the queue: no sixth comes while they hold it.
    Seconds(20.0f);
    EXPECT_EQ(reception->inTaskCustomerList.size(), 5u);
    EXPECT_TRUE(reception->QueueFullOnArrival());
    // One already on its way (spawned before the queue filled) leaves on finding it full.
    reception->clock.curTime = -1e9f;
    Couple* sixth = reception->GetCouple(false);
    Seconds(9.0f);
    EXPECT_EQ(sixth->state(), S::Out);
    EXPECT_EQ(reception->inQueueList.size(), 5u);
    EXPECT_EQ(WorldStats::Instance().couples_turned_away, 1);
    // The queued couples keep their places: front first, 1.2 apart.
    Seconds(3.0f);
    for (size_t i = 0; i < reception->inQueueList.size(); ++i) {
        Couple* g = reception->inQueueList[i];
        EXPECT_EQ(g->state(), S::WaitQueue);
        EXPECT_NEAR(g->Bride().Position().x, -1.2f * static_cast<float>(i), 0.05f);
    }
    EXPECT_EQ(WorldStats::Instance().max_queue, 5);
}

TEST_F(JourneyTest, TwoReceptionistsTakeTheFrontCoupleAndTheQueueMovesUp) {
    // Floors busy, so served couples sit on sofas.
    for (auto& f : shop.floors)
        f.unlocked = false;
    lines.hireValue = 2.0f;
    lines.speedLv = 1;
    reception->Refresh(lines);
    reception->clock.spawnTime = 1.5f;
    Seconds(9.0f);
    ASSERT_EQ(reception->aiList.size(), 2u);
    EXPECT_TRUE(reception->aiList[0]->inUse);
    EXPECT_TRUE(reception->aiList[1]->inUse);
    // Three sofas: three couples served in all, then the receptionists hold their couples.
    Seconds(40.0f);
    EXPECT_EQ(reception->waitPhotoCustomerList.size(), 3u);
    int paid = 0;
    for (auto& p : shop.paid)
        paid += p == "Reception";
    EXPECT_EQ(paid, 3);
    for (auto& w : reception->aiList)
        EXPECT_EQ(w->state(), WaiterState::CheckFloor);
    // A floor unlocks: the couple that sat down first gets it.
    Couple* first = reception->waitPhotoCustomerList[0];
    shop.floors[1].unlocked = true;
    reception->CheckSofaCustomer(1);
    EXPECT_EQ(first->targetFloor, 1);
    EXPECT_EQ(first->state(), S::ToSelectClothes1);
    EXPECT_EQ(first->targetSofa, -1);
    // Its sofa is free: one receptionist serves its couple within a second and the service.
    Seconds(6.5f);
    paid = 0;
    for (auto& p : shop.paid)
        paid += p == "Reception";
    EXPECT_EQ(paid, 4);
}

TEST_F(JourneyTest, HiringAddsAReceptionistWhoTakesTheFrontCoupleAtOnce) {
    Build(0, 4, 1);
    Seconds(12.0f);
    ASSERT_EQ(reception->inQueueList.size(), 1u);
    lines.hireValue = 3.0f;
    reception->Refresh(lines);
    ASSERT_EQ(reception->aiList.size(), 3u);
    EXPECT_EQ(reception->aiList[2]->spawnTr().position, glm::vec3(-4, 0, -4));
    EXPECT_TRUE(reception->inQueueList.empty());
    EXPECT_TRUE(reception->aiList[0]->inUse);
    // More receptionists than spots are clamped, with a log line.
    lines.hireValue = 9.0f;
    reception->Refresh(lines);
    EXPECT_EQ(reception->aiList.size(), 4u);
    EXPECT_TRUE(log.Contains("receptionist spots for 9 receptionists"));
}

TEST_F(JourneyTest, AFloorIsHeldByOneCoupleAtATimeAndFreedAfterItsPhoto) {
    shop.floors.resize(1);
    shop.makeups.clear();
    reception->clock.spawnTime = 4.0f;
    // CheckReservations runs every frame.
    Seconds(120.0f);
    EXPECT_GE(shop.photos, 3);
    EXPECT_EQ(WorldStats::Instance().max_wait_s, 0.0);
}

TEST_F(JourneyTest, ACoupleWithoutAFreeTableOrMakeUpPlaceSkipsThem) {
    shop.tables[0].unlocked = false;
    shop.makeups[0].unlocked = false;
    Frames(1);
    reception->clock.curTime = -1e9f;
    Seconds(90.0f);
    EXPECT_EQ(shop.paid,
              (std::vector<std::string>{"Reception", "Wedding", "BusinessSuit", "PhotoStudio"}));
    EXPECT_EQ(shop.tipGems, 1);
    EXPECT_FALSE(shop.bodies[0]->veil);
    EXPECT_EQ(reception->waitUseCustomerList.size(), 1u);
}

TEST_F(JourneyTest, ACoupleWaitsOnTheFloorUntilItIsTapped) {
    shop.autoTap = false;
    Frames(1);
    reception->clock.curTime = -1e9f;
    Seconds(60.0f);
    Couple* g = reception->inTaskCustomerList[0];
    EXPECT_EQ(g->state(), S::Photo);
    shop.Tap(g->targetFloor);
    Frames(2);
    EXPECT_EQ(g->state(), S::ToDining);
    EXPECT_EQ(g->targetFloor, -1);
}

TEST_F(JourneyTest, SpeedBoostTriplesWalkingServiceAndSpawning) {
    auto roadTime = [this](float boost) {
        reception.reset();
        shop = FakeShop();
        shop.boost = boost;
        Build();
        Frames(1);
        reception->clock.curTime = -1e9f;
        // Until the receptionist is paid.
        int frames = 0;
        while (shop.paid.empty() && frames < 30 * 120) {
            Frames(1);
            ++frames;
        }
        EXPECT_FLOAT_EQ(shop.bodies[0]->speedMul, boost);
        return frames / 30.0f;
    };
    const float normal = roadTime(1.0f);
    const float boosted = roadTime(3.0f);
    EXPECT_NEAR(boosted, normal / 3.0f, 0.25f);

    SpawnClock c;
    c.curTime = 0.0f;
    int n = 0;
    for (int i = 0; i < 310; ++i)
        n += c.Tick(0.1f, 3.0f, false) == SpawnClock::Result::Spawn;
    EXPECT_EQ(n, 9);  // 30 s at one couple per 10/3 s
}

TEST_F(JourneyTest, ABlockedFigureIsWarpedAfterABoundedWaitAndLogged) {
    Frames(1);
    reception->clock.curTime = -1e9f;
    shop.bodies[1]->blocked = true;  // the groom never moves
    Seconds(12.0f);
    Couple* g = reception->inTaskCustomerList[0];
    EXPECT_NE(g->state(), S::ToGate);
    EXPECT_TRUE(log.Contains("made no headway"));
}

TEST_F(JourneyTest, AdmiringEndsOnceEvenWithoutOrWithRepeatedEvents) {
    Frames(1);
    reception->clock.curTime = -1e9f;
    Couple* g = reception->inTaskCustomerList[0];
    int guard = 0;
    while (g->Bride().state() != S::EnjoyClothes && ++guard < 30 * 60)
        Frames(1);
    ASSERT_EQ(g->Bride().state(), S::EnjoyClothes);
    // Two events in a row and one on the partner: the couple moves on by one step only.
    g->Bride().AnimEvent();
    g->Bride().AnimEvent();
    g->Groom().AnimEvent();
    EXPECT_EQ(g->state(), S::ToSelectClothes2);
    // The groom's own admiring never raises its event: the timer moves the couple on.
    guard = 0;
    while (g->state() == S::ToSelectClothes2 && ++guard < 30 * 60)
        Frames(1);
    EXPECT_EQ(g->state(), S::ToMakeup);
    EXPECT_TRUE(log.Contains("groom's admiring pose sent no end event"));
}

TEST_F(JourneyTest, RecyclingGivesBackEveryPlaceAndLateEventsTouchNothing) {
    shop.autoTap = false;
    Frames(1);
    reception->clock.curTime = -1e9f;
    Seconds(60.0f);
    Couple* g = reception->inTaskCustomerList[0];
    ASSERT_EQ(g->state(), S::Photo);
    const int floor = g->targetFloor;
    CoupleRef ref = g->Ref();
    ASSERT_TRUE(ref);
    const size_t paidBefore = shop.paid.size();
    reception->ClearData();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(shop.floors[floor].inUse);
    EXPECT_FALSE(*shop.bodyAlive[0]);
    // The floor's shot ends after the shop was cleared: nothing happens.
    shop.Tap(floor);
    Frames(2);
    EXPECT_EQ(shop.paid.size(), paidBefore);
}

TEST_F(JourneyTest, TutorialHoldsCouplesBackAndTheFirstQueuedCoupleEndsWaitCustomer) {
    shop.tutorial = true;
    shop.step = BaseTutorialState::Welcome;
    Build();
    Seconds(30.0f);
    EXPECT_TRUE(reception->inTaskCustomerList.empty());
    shop.step = BaseTutorialState::WaitCustomer;
    Seconds(0.55f);
    ASSERT_EQ(reception->inTaskCustomerList.size(), 1u);
    EXPECT_EQ(shop.looks, 1);  // the camera follows the bride
    Seconds(10.0f);
    EXPECT_EQ(shop.step, BaseTutorialState::UnlockWedding);
}

TEST_F(JourneyTest, WaitingWhileAFreePlaceExistsIsMeasured) {
    for (auto& f : shop.floors)
        f.unlocked = false;
    Frames(1);
    reception->clock.curTime = -1e9f;
    Seconds(25.0f);
    Couple* g = reception->inTaskCustomerList[0];
    ASSERT_EQ(g->Bride().state(), S::WaitPhotoRoom);
    EXPECT_EQ(WorldStats::Instance().max_wait_s, 0.0);
    // A floor opens but nobody offers it to the sofa: the couple now waits with a free floor.
    shop.floors[0].unlocked = true;
    Seconds(4.0f);
    EXPECT_NEAR(WorldStats::Instance().max_wait_s, 4.0, 0.1);
    reception->CheckSofaCustomer(0);
    Frames(1);
    EXPECT_EQ(g->idleWithFreePlace, 0.0f);
}
