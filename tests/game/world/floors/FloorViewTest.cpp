// Photo floors and photographers: camera speed, equipment and camera models, the waiting shot
// and its top tip, a tap or a photographer starting it, the clip's events and their timer,
// the payout, clearing mid-shot, and which floor a photographer takes.
#include "../rooms/RoomsFixture.h"
#include "economy/FloorInfo.h"
#include "economy/RestRoomInfo.h"
#include "engine/anim/AnimEventRelay.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "missions/TutorialMgr.h"
#include "world/WorldStats.h"
#include "world/floors/CameraRender.h"
#include "world/floors/FloorView.h"
#include "world/floors/PhotographerProxy.h"
#include "world/rooms/AreaTapRouter.h"
#include "world/rooms/RestRoomView.h"

namespace {

class FloorViewTest : public RoomsFixture {
  protected:
    FloorView& Floor(int index) {
        eng::GameObject* area =
            Make(shopRoot, "PhotographArea/PhotoStudio_" + std::to_string(index + 1));
        area->SetPosition({10.0f * index, 0, 0});
        AreaBase(area);
        for (const char* p : {"Root/Camera/Canvas/Root", "Root/Camera/progressUI/Root/btnTake",
                              "Root/Camera/FX_light", "Root/StandPlace"})
            Make(area, p);
        Make(area, "Root/Camera/FPV")->AddComponent<eng::Camera>();
        Make(area, "Root/Camera/TakePlace", {10.0f * index, 0, 4});
        for (int i = 1; i <= 5; ++i) {
            Make(area, "Root/Item/Item_" + std::to_string(i));
            Make(area, "Root/Camera/CameraLv/Lv_" + std::to_string(i));
        }
        auto* v = area->AddComponent<FloorView>();
        v->Init(index);
        return *v;
    }
    FloorInfo& Model(int index, int rank = 1) {
        FloorInfo& f = *Shop(1).floorDic.at(index);
        f.SetLv(rank);
        f.State = rank > 0 ? RoomState::Unlock : RoomState::Lock;
        f.Gain = 200.0 * (index + 1);
        return f;
    }
    FloorView& Bound(int index, int rank = 1) {
        FloorView& v = Floor(index);
        v.SetData(nullptr, &Model(index, rank));
        return v;
    }
    RestRoomView& Lounge(int chairs = 4, int rank = 1) {
        eng::GameObject* area = Make(shopRoot, "RestRoom");
        AreaBase(area);
        for (int c = 1; c <= chairs; ++c)
            Make(area, "Root/Chair/Chair_" + std::to_string(c), {-3.0f * c, 0, -5});
        Make(area, "Root/aiParent");
        auto* v = area->AddComponent<RestRoomView>();
        v->Init(0);
        RestRoomInfo& info = *Shop(1).restRoomInfo;
        info.SetLv(rank);
        info.State = rank > 0 ? RoomState::Unlock : RoomState::Lock;
        v->SetData(nullptr, &info);
        return *v;
    }
    // A couple posing on the floor, reserved the way the journey reserves it.
    Couple& Pose(FloorView& floor) {
        Couple& g = NewCouple();
        g.ChangeState(CustomerState::ToGivenTips, true);
        floor.InUse = true;
        floor.SetCustomer(g);
        return g;
    }
    static eng::AnimEventRelay& Relay(FloorView& f) {
        return *f.gameObject()->Find("Root/Camera")->GetComponent<eng::AnimEventRelay>();
    }
    void Tick(RestRoomView& lounge, int frames) {
        for (int i = 0; i < frames; ++i) {
            lounge.OnUpdate(0.02f);
            Frames(1);
        }
    }
};

TEST_F(FloorViewTest, CameraSpeedEquipmentAndCameraModel) {
    // Both floors get the same speed level, so the bonus is a factor of 1.1 for each. Floor 2 must
    // come out at 1.1 * 2.25 = 2.475, while floor 5 keeps the plain 1.1.
    for (int i : {2, 5})
        Shop(1).floorDic.at(i)->GetData(FloorType::Speed)->SetLv(10);  // value 0.1
    FloorInfo& two = Model(2, 2);
    two.GetData(FloorType::AddEquipment)->SetLv(3);
    FloorView& indoor = Floor(2);
    indoor.SetData(nullptr, &two);
    FloorView& outdoor = Bound(5, 0);
    EXPECT_FLOAT_EQ(indoor.cameraSpeed, 1.1f * 2.25f);
    EXPECT_FLOAT_EQ(outdoor.cameraSpeed, 1.1f);
    EXPECT_EQ(indoor.EquipmentShown(), 3);
    // Camera models count from 0, so rank 2 shows model 1; the floor of rank 0 shows none and
    // reports -1.
    EXPECT_EQ(indoor.CameraModelShown(), 1);
    EXPECT_EQ(outdoor.CameraModelShown(), -1);

    // A new piece bounces and settles at its size.
    two.GetData(FloorType::AddEquipment)->SetLv(4);
    indoor.Refresh(-1);
    EXPECT_EQ(indoor.EquipmentShown(), 4);
    eng::GameObject* piece = indoor.gameObject()->Find("Root/Item/Item_4");
    // At 0.1 s the piece must be above its final size, and by 0.5 s back at it. The second
    // comparison is exact, so the bounce has to end on the size itself and not merely near it.
    Seconds(0.1);
    EXPECT_GT(piece->localScale().x, 1.1f);
    Seconds(0.4);
    EXPECT_EQ(piece->localScale(), glm::vec3(1.0f));
}

TEST_F(FloorViewTest, ATapStartsAWaitingShotElseOpensTheWindow) {
    bus->Watch(SendType::AddTopTips);
    bus->Watch(SendType::RemoveTopTips);
    FloorView& floor = Bound(1);
    // With no couple on the floor the tap goes to the seam that stands in for the window, carrying
    // the floor's centre and its model.
    floor.ClickTarget(false);
    ASSERT_EQ(tapSeam.taps.size(), 1u);
    EXPECT_EQ(tapSeam.taps[0].first, floor.Center());
    EXPECT_EQ(tapSeam.taps[0].second, floor.FloorInfo);

    Pose(floor);
    EXPECT_TRUE(floor.NeedPhoto);
    EXPECT_TRUE(floor.TakeButtonShown());
    ASSERT_EQ(bus->Count(SendType::AddTopTips), 1);
    const Payload& add = bus->Last(SendType::AddTopTips);
    EXPECT_EQ(add[0].AsObject<eng::GameObject>(), floor.Center());
    EXPECT_NE(add[1].AsString().find(" requires photography"), std::string::npos);

    floor.ClickTarget(false);
    EXPECT_EQ(tapSeam.taps.size(), 1u);  // no window
    EXPECT_TRUE(floor.ShotRunning());
    EXPECT_FALSE(floor.TakeButtonShown());
    ASSERT_EQ(bus->Count(SendType::RemoveTopTips), 1);
    // One identity for the tip: the same centre object.
    EXPECT_EQ(bus->Last(SendType::RemoveTopTips)[0].AsObject<eng::GameObject>(), floor.Center());
}

// A studio left alone keeps moving: a waiting shot is taken by itself after a while; a player
// tapping away at photos is not thrown the upgrade window by a tap that finds the floor busy.
TEST_F(FloorViewTest, AWaitingShotTakesItselfAndPhotoTapsNeverOpenTheWindow) {
    FloorView& floor = Bound(1);
    Pose(floor);
    EXPECT_NEAR(floor.SelfTimerLeft(), FloorView::kSelfTimerSeconds, 0.05f);
    Seconds(FloorView::kSelfTimerSeconds - 0.5f);
    EXPECT_TRUE(floor.NeedPhoto);
    Seconds(1.0f);
    EXPECT_TRUE(floor.ShotRunning());
    EXPECT_TRUE(tapSeam.taps.empty());

    // The guide waits for the player's own first photo: no self-timer shot meanwhile.
    FloorView& guided = Bound(2);
    TutorialMgr::Instance().CurTutorial = TutorialType::BaseTutorial;
    Pose(guided);
    Seconds(3.0f * FloorView::kSelfTimerSeconds);
    EXPECT_TRUE(guided.NeedPhoto);
    TutorialMgr::Instance().CurTutorial = TutorialType::Null;

    // A photo tap, then a tap while the next couple is on its way: no window, and that couple
    // is shot the moment it poses.
    FloorView& tapped = Bound(3);
    Pose(tapped);
    tapped.ClickTarget(false);
    ASSERT_TRUE(tapped.ShotRunning());
    tapped.ClickTarget(false);
    EXPECT_TRUE(tapSeam.taps.empty());
    EXPECT_TRUE(tapped.TapAhead());
    Seconds(FloorView::kDefaultClipSeconds + FloorView::kEventMargin + 0.5f);
    ASSERT_FALSE(tapped.ShotRunning());
    Pose(tapped);
    EXPECT_TRUE(tapped.ShotRunning());
    EXPECT_FALSE(tapped.NeedPhoto);

    // Long after the last photo tap, a tap on the busy floor is for its window.
    Seconds(FloorView::kTapAheadSeconds + 1.0);
    tapped.ClickTarget(false);
    EXPECT_EQ(tapSeam.taps.size(), 1u);
}

TEST_F(FloorViewTest, ThePhotoEventPaysFreesTheFloorAndMovesTheCoupleOn) {
    bus->Watch(SendType::MissionValueAdd);
    FloorView& floor = Bound(3);
    SetCash(0);
    // Events with no couple on the floor pay nothing and touch nothing.
    Relay(floor).ValueEvent(2);
    Relay(floor).Event();
    EXPECT_DOUBLE_EQ(Gold(), 0);

    Couple& g = Pose(floor);
    floor.ClickTarget(false);
    Relay(floor).ValueEvent(1);
    EXPECT_GE(g.curPoseID, 1);
    EXPECT_EQ(g.state(), CustomerState::ToGivenTips);
    Relay(floor).ValueEvent(2);
    EXPECT_DOUBLE_EQ(Gold(), 800);
    EXPECT_EQ(g.state(), CustomerState::Out);
    EXPECT_FALSE(floor.InUse);
    EXPECT_FALSE(floor.curCustomer);
    // The preview camera draws once, into its texture, and is otherwise off.
    EXPECT_EQ(floor.Render()->renderRequests(), 1);
    auto* cam = floor.gameObject()->Find("Root/Camera/FPV")->GetComponent<eng::Camera>();
    EXPECT_FALSE(cam->enabled());
    EXPECT_TRUE(cam->renderRequested());
    EXPECT_EQ(cam->targetTexture(), floor.Render()->Texture());
    EXPECT_EQ(WorldStats::Instance().photos_by_tap, 1);
    EXPECT_EQ(bus->Missions(MissionType::FloorCustomer),
              (std::vector<std::vector<double>>{{1.0, 3.0, 1.0}}));
    // A late event of the same clip finds no couple.
    Relay(floor).ValueEvent(2);
    EXPECT_DOUBLE_EQ(Gold(), 800);
    // The preview shows, then shrinks away.
    eng::GameObject* preview = floor.gameObject()->Find("Root/Camera/Canvas/Root");
    EXPECT_TRUE(preview->activeSelf());
    Seconds(3.2);
    EXPECT_FALSE(preview->activeSelf());
}

TEST_F(FloorViewTest, WithoutThePhotoEventTheTimerTakesThePhoto) {
    FloorView& floor = Bound(0);
    SetCash(0);
    Couple& g = Pose(floor);
    floor.ClickTarget(false);
    Seconds(floor.ShotSeconds() + FloorView::kEventMargin - 0.1);
    EXPECT_EQ(g.state(), CustomerState::ToGivenTips);
    Seconds(0.2);
    EXPECT_EQ(g.state(), CustomerState::Out);
    EXPECT_DOUBLE_EQ(Gold(), 200);
    EXPECT_TRUE(log.Contains("the camera clip's photo event did not come"));
}

TEST_F(FloorViewTest, ClearingMidShotPaysNothingLater) {
    FloorView& floor = Bound(0);
    SetCash(0);
    Pose(floor);
    floor.ClickTarget(false);
    // The clear comes while the shot is running. Both ways to a late payout are then tried, first
    // the photo event and then the passing of time.
    floor.ClearData();
    EXPECT_FALSE(floor.InUse);
    Relay(floor).ValueEvent(2);
    Seconds(floor.ShotSeconds() + 2.0);
    EXPECT_DOUBLE_EQ(Gold(), 0);
    // Rebound, it is free and open for the next couple.
    floor.SetData(nullptr, &Model(0));
    EXPECT_FALSE(floor.InUse);
    EXPECT_FALSE(floor.NeedPhoto);
}

TEST_F(FloorViewTest, APhotographerTakesTheFirstWaitingFloorThenTheNext) {
    FloorView& second = Bound(2);
    FloorView& first = Bound(1);
    RestRoomView& lounge = Lounge();
    ASSERT_EQ(lounge.AICount(), 1);  // Hire starts at level 1
    PhotographerProxy& p = *lounge.GetAI(0);
    EXPECT_EQ(p.state(), PhotographerState::Idle);
    Couple& a = Pose(second);
    Couple& b = Pose(first);

    Tick(lounge, 15);  // looks for work every 0.2 s, placed at the floor when it cannot walk
    EXPECT_EQ(p.state(), PhotographerState::Photh);
    EXPECT_EQ(p.TargetFloor(), &first);  // the lower Index first, whatever the binding order
    EXPECT_TRUE(first.ShotRunning());
    EXPECT_TRUE(second.IsNeedPhotographer());

    Relay(first).ValueEvent(2);
    EXPECT_EQ(b.state(), CustomerState::Out);
    EXPECT_EQ(p.state(), PhotographerState::ToIdle);
    // On the way back it takes the other floor, and that job is not overwritten by Idle.
    Tick(lounge, 15);
    EXPECT_EQ(p.TargetFloor(), &second);
    EXPECT_EQ(p.state(), PhotographerState::Photh);
    Relay(second).ValueEvent(2);
    EXPECT_EQ(a.state(), CustomerState::Out);
    EXPECT_EQ(WorldStats::Instance().photos_by_photographer, 2);
    Tick(lounge, 30);
    EXPECT_EQ(p.state(), PhotographerState::Idle);
}

TEST_F(FloorViewTest, ALockedLoungeDoesNotSendItsPhotographers) {
    FloorView& floor = Bound(0);
    RestRoomView& lounge = Lounge(4, 0);
    Pose(floor);
    // Several search intervals pass with a couple waiting, and the floor must still be asking for
    // a photographer at the end.
    Tick(lounge, 30);
    EXPECT_TRUE(floor.IsNeedPhotographer());
    for (int i = 0; i < lounge.AICount(); ++i)
        EXPECT_EQ(lounge.GetAI(i)->state(), PhotographerState::Idle);
}

TEST_F(FloorViewTest, APooledPhotographerStartsOverAndHiringIsClampedToTheChairs) {
    FloorView& floor = Bound(0);
    RestRoomView& lounge = Lounge(2);
    Pose(floor);
    Tick(lounge, 15);
    PhotographerProxy* p = lounge.GetAI(0);
    // The photographer has to be in the middle of a job before the clear, otherwise the checks on
    // its fresh state below would prove nothing.
    ASSERT_EQ(p->state(), PhotographerState::Photh);
    lounge.ClearData();
    floor.ClearData();
    EXPECT_EQ(lounge.AICount(), 0);

    // Hire level 3 asks for three photographers but the lounge was built with two chairs, so two
    // appear and the shortfall is logged. No tick runs before the checks, so they see the state
    // straight after binding.
    Shop(1).restRoomInfo->GetData(RestRoomType::Hire)->SetLv(3);
    lounge.SetData(nullptr, Shop(1).restRoomInfo.get());
    EXPECT_EQ(lounge.AICount(), 2);
    EXPECT_TRUE(log.Contains("the tables ask for 3 photographers (chairs), the scene has 2"));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(lounge.GetAI(i)->state(), PhotographerState::Idle);
        EXPECT_EQ(lounge.GetAI(i)->TargetFloor(), nullptr);
    }
}

TEST_F(FloorViewTest, TheAreaColliderRoutesATapButNotADrag) {
    FloorView& floor = Bound(4, 0);  // locked: its Root is hidden, the collider is not in it
    // Floor 4 stands at x = 40, so the collider lies over its centre and spans x from 38 to 42.
    eng::GameObject* click = Make(floor.gameObject(), "ClickArea", {40, 0, 0});
    click->SetLayer(Scene().LayerFromName("WorldUI"));
    click->AddComponent<eng::BoxCollider>()->size = {4, 1, 4};
    auto& input = eng::Engine::Get().System<eng::InputSystem>();
    eng::CameraParams cam;
    // The camera is 20 above and 20 behind the target and looks along (0, -20, 20), so its view
    // axis meets the ground exactly at (40, 0, 0).
    cam.position = {40, 20, -20};
    cam.rotation = glm::quatLookAtLH(glm::normalize(glm::vec3(0, -20, 20)), glm::vec3(0, 1, 0));
    // The lambda holds its own copy of the camera, so the provider does not refer to a local that
    // has gone when the test returns.
    input.SetCameraProvider([cam] { return cam; });
    const glm::vec2 at(cam.WorldToScreenPoint({40, 0, 0}));
    ASSERT_EQ(AreaTapRouter::HitArea(at), &floor);

    input.PointerDown(0, at, true);
    Frames(1);
    input.PointerUp(0, at);
    Frames(1);
    ASSERT_EQ(tapSeam.taps.size(), 1u);  // the locked floor's build window
    EXPECT_EQ(tapSeam.taps[0].second, floor.FloorInfo);

    input.PointerDown(0, at, true);
    Frames(1);
    // Moving 30 pixels between press and release makes this a drag. The count of 1 below is still
    // the first tap.
    input.PointerMove(0, at + glm::vec2(30, 0));
    Frames(1);
    input.PointerUp(0);
    Frames(1);
    EXPECT_EQ(tapSeam.taps.size(), 1u);
}

}  // namespace
