/*
 * Drives the camera singleton with pointer, wheel and message input and checks where its rig,
 * target and zoom end up. A press or drag goes into the input system, a frame commits it, and the
 * next frame's camera step reads it, so the tests run an extra frame before they check. Panning
 * moves targetPos and the rig follows later, while taps, glides and follows are started by direct
 * calls. The open-window count, the tutorial step and any running glide decide whether input is
 * obeyed, and the tests set them by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "economy/BaseAreaInfo.h"
#include "engine/render/Camera.h"
#include "game/world/camera/CameraFixture.h"
#include "missions/IGuideWindowSeam.h"
#include "missions/NullGuideWindowSeam.h"

using SampleView::CameraViewMgr;

namespace {

// Compares axis by axis with non-fatal checks, so one failure still reports the other two axes.
// The default tolerance suits computed targets; positions reached by easing need a wider one.
void ExpectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Stands in for the guide window and keeps the target and radius of a focus call, dropping the
// other arguments. The camera is never handed this object: building one is enough for the focus
// calls to reach it.
class RecordingGuide : public SeamDouble<IGuideWindowSeam, NullGuideWindowSeam> {
  public:
    void FocusTarget(bool, glm::vec3 target, float radius, bool, glm::vec3, float) override {
        focus.push_back({target, radius});
    }
    std::vector<std::pair<glm::vec3, float>> focus;
};

// An area model the tests lock and unlock by hand.
struct Area {
    // The level decides which window a tap opens, with 0 standing for an area not built yet.
    explicit Area(AreaType t, int lv) {
        info.AreaType = t;
        info.SetLv(lv);
        centre = eng::Engine::Get().GetScene().CreateObject("Centre");
        // The glide test works out its expected look point from this position, so moving it means
        // changing the numbers there too.
        centre->SetPosition({10.0f, 0.0f, -5.0f});
    }
    BaseAreaInfo info;
    // Created in the engine's scene and not deleted here, so an Area built in a loop leaves its
    // object behind in the scene.
    eng::GameObject* centre;
};

}  // namespace

class CameraTest : public CameraFixture {};

TEST_F(CameraTest, TheRigLooksDownAtTheStudioAndCameraDirAimsAtTheGround) {
    ASSERT_NE(cam().rig(), nullptr);
    ASSERT_NE(cam().camera(), nullptr);
    EXPECT_EQ(cam().camera()->gameObject()->parent(), cam().rig());
    EXPECT_NEAR(cam().cameraDir.y, CameraViewMgr::kRigHeight, 1e-4f);
    ExpectNear(cam().LookPoint(), CameraViewMgr::kDefaultLookPoint);
    // The rig looking from P + cameraDir sees P in the middle of the screen.
    const glm::vec3 p{7.0f, 0.0f, 3.0f};
    // RigFor turns a ground point into the rig position that looks at it. Setting the rig directly
    // skips the follow easing, so the projection can be checked without running a frame.
    cam().rig()->SetPosition(cam().RigFor(p));
    const glm::vec3 s = cam().camera()->WorldToScreenPoint(p, kScreen);
    EXPECT_NEAR(s.x, 640.0f, 0.5f);
    EXPECT_NEAR(s.y, 360.0f, 0.5f);
}

TEST_F(CameraTest, ATallScreenSeesAsMuchAcrossAsTheRigDoesUpAndDown) {
    EXPECT_FLOAT_EQ(CameraViewMgr::FieldOfViewFor(16.0f / 9.0f), 40.0f);
    const float tall = CameraViewMgr::FieldOfViewFor(9.0f / 16.0f);
    const float across =
        2.0f * glm::degrees(std::atan(std::tan(glm::radians(tall * 0.5f)) * 9.0f / 16.0f));
    EXPECT_NEAR(across, 40.0f, 1e-3f);
    // Widening without a limit would give about 122 degrees at an aspect of 0.2, so this checks
    // the cap of 70.
    EXPECT_LE(CameraViewMgr::FieldOfViewFor(0.2f), 70.0f);
    input().SetScreenSize({720.0f, 1280.0f});
    // The camera takes up the new screen size in its frame step, not when the size is set.
    Frame();
    EXPECT_FLOAT_EQ(cam().camera()->fieldOfView(), tall);
}

TEST_F(CameraTest, DragGainShrinksWithTheZoom) {
    struct Case {
        float zoom;
        float units;
    };
    // The three points fit 25 / (1 + zoom / 10): 25 / 1 = 25, 25 / 2.5 = 10 and 25 / 1.6 = 15.625.
    // The middle zoom is there to rule out a straight line, which would give 19 at zoom 6.
    for (Case c : {Case{0.0f, 25.0f}, Case{15.0f, 10.0f}, Case{6.0f, 15.625f}}) {
        const glm::vec3 v = CameraViewMgr::DragVector({1280.0f, 0.0f}, kScreen, c.zoom);
        // The sign is negative because the target moves against the finger, which makes the ground
        // seem to stick to it. The vector is still in screen axes; the rotation comes later.
        EXPECT_NEAR(v.x, -c.units, 1e-4f) << c.zoom;
        EXPECT_EQ(v.z, 0.0f);
        // A drag of the full height moves twice as far along the other axis.
        EXPECT_NEAR(CameraViewMgr::DragVector({0.0f, 720.0f}, kScreen, c.zoom).z, -2 * c.units,
                    1e-4f);
    }
}

TEST_F(CameraTest, AFullWidthDragMovesTheTargetTwentyFiveUnitsRotatedAtZoomZero) {
    const glm::vec3 start = cam().targetPos;
    DragTo({100.0f, 360.0f}, {1380.0f, 360.0f});
    // The screen axes are turned by -55 degrees on the ground, so 25 units to the left become
    // about -14.3 in x and +20.5 in z.
    const float a = glm::radians(-55.0f);
    const glm::vec3 expected = start + glm::vec3(-25.0f * std::cos(a), 0.0f, -25.0f * std::sin(a));
    ExpectNear(cam().targetPos, expected);
    EXPECT_TRUE(cam().inDrag);
    // The rig catches up with its target while the finger rests.
    Frames(90);
    // The target jumps with the finger but the rig eases towards it, hence 1.5 s of frames and a
    // wider tolerance.
    ExpectNear(cam().rig()->position(), expected, 0.01f);
    Release();
    EXPECT_FALSE(cam().inDrag);
}

TEST_F(CameraTest, AtZoomFifteenTheSameDragMovesTenUnits) {
    cam().ZoomTo(15.0f);
    // Half a second lets the zoom finish first; a drag during the zoom would be scaled by values
    // in between.
    Frames(30);
    ASSERT_NEAR(cam().zoom(), 15.0f, 1e-4f);
    const glm::vec3 start = cam().targetPos;
    DragTo({100.0f, 360.0f}, {1380.0f, 360.0f});
    // Only the length is compared, since the rotation on the ground does not change it.
    EXPECT_NEAR(glm::length(cam().targetPos - start), 10.0f, 1e-3f);
}

TEST_F(CameraTest, DraggingFarIsClampedToTheLimits) {
    struct Case {
        glm::vec2 to;
        float x, z;  // NaN: not at a limit on that axis
    };
    // Far right drags push the target left and down the screen (negative x), far up drags
    // towards positive x and z.
    DragTo({640.0f, 360.0f}, {640.0f + 20000.0f, 360.0f});
    // Exact equality is intended: a clamped value is the limit itself, not something computed near
    // it.
    EXPECT_EQ(cam().targetPos.x, CameraViewMgr::LIMIT_POS_LEFT);
    EXPECT_EQ(cam().targetPos.z, CameraViewMgr::LIMIT_POS_DOWN);
    Release();
    DragTo({640.0f, 360.0f}, {640.0f - 20000.0f, 360.0f});
    EXPECT_EQ(cam().targetPos.x, CameraViewMgr::LIMIT_POS_RIGHT);
    EXPECT_EQ(cam().targetPos.z, CameraViewMgr::LIMIT_POS_UP);
    Release();
    // Both points lie outside on x and z at once, at opposite corners. The height must come
    // through untouched, because the clamp works on the ground axes alone.
    for (const glm::vec3 p : {glm::vec3(-100, 30, 100), glm::vec3(100, 30, -100)}) {
        const glm::vec3 c = CameraViewMgr::ClampRig(p);
        EXPECT_TRUE(c.x >= -40.0f && c.x <= 32.0f && c.z >= -42.0f && c.z <= 15.0f);
        EXPECT_EQ(c.y, 30.0f);
    }
}

TEST_F(CameraTest, WithFourWindowsOpenAPressOnlyAnnouncesItself) {
    Area floor(AreaType::PhotoStudio, 1);
    windows->openCount = 4;
    const glm::vec3 start = cam().targetPos;
    DragTo({100.0f, 360.0f}, {900.0f, 360.0f});
    EXPECT_EQ(clicks.clicks, 1);
    EXPECT_FALSE(cam().CanCtrlCam);
    ExpectNear(cam().targetPos, start);
    // The third argument forces the tap, and even a forced tap opens nothing while four windows
    // are open.
    cam().ClickObj(floor.centre, &floor.info, true, false);
    Release();
    EXPECT_TRUE(windows->opened.empty());
    // Three windows are still too many for the camera; two let it pan again.
    windows->openCount = 3;
    DragTo({100.0f, 360.0f}, {900.0f, 360.0f});
    ExpectNear(cam().targetPos, start);
    Release();
    windows->openCount = 2;
    DragTo({100.0f, 360.0f}, {900.0f, 360.0f});
    EXPECT_GT(glm::length(cam().targetPos - start), 1.0f);
    // Three presses were made under three different window counts and each sent its ScreenClick,
    // so the announcement does not depend on whether the camera may pan.
    EXPECT_EQ(clicks.clicks, 3);
}

TEST_F(CameraTest, ATapOpensTheAreasWindowAndGlidesItToTheTopOfTheScreen) {
    struct Case {
        AreaType type;
        int lv;
        const char* window;
    };
    // Level 0 leads to the build window whatever the type, the vault included. From level 1 on,
    // the vault has a window of its own and the other types share the room upgrade window.
    for (Case c :
         {Case{AreaType::MakeUpRoom, 0, "BuildWindow"},
          Case{AreaType::Vault, 2, "VaultUpgradeWindow"}, Case{AreaType::Vault, 0, "BuildWindow"},
          Case{AreaType::Reception, 1, "RoomUpgradeWindow"},
          Case{AreaType::PhotoStudio, 3, "RoomUpgradeWindow"}}) {
        windows->opened.clear();
        Area a(c.type, c.lv);
        cam().ClickObj(a.centre, &a.info, false, false);
        ASSERT_EQ(windows->opened, std::vector<std::string>{c.window}) << EnumName(c.type);
        EXPECT_EQ(windows->areas.back(), &a.info);
        EXPECT_TRUE(cam().gliding());
        Frames(70);  // a glide never takes more than 1 s
        EXPECT_FALSE(cam().gliding());
        // The glide aims 4 units short of the area on both axes, so the area at (10, 0, -5) ends
        // up off-centre with (6, 0, -9) in the middle.
        ExpectNear(cam().LookPoint(), {10.0f - 4.0f, 0.0f, -5.0f - 4.0f}, 1e-3f);
        EXPECT_NEAR(cam().zoom(), 0.0f, 1e-4f);
    }
}

TEST_F(CameraTest, ADraggedPressOrATouchOnTheInterfaceOpensNothing) {
    Area floor(AreaType::PhotoStudio, 1);
    // The finger is not released, so the camera still counts the press as a drag when the tap
    // arrives.
    DragTo({100.0f, 360.0f}, {300.0f, 360.0f});
    cam().ClickObj(floor.centre, &floor.info, false, false);
    EXPECT_TRUE(windows->opened.empty());
    // Forced taps (missions) go through a drag.
    cam().ClickObj(floor.centre, &floor.info, true, false);
    EXPECT_EQ(windows->opened.size(), 1u);
}

TEST_F(CameraTest, AFewPixelsOfJitterStillCountAsATap) {
    Area floor(AreaType::PhotoStudio, 1);
    // The finger travels about 3.6 pixels, too little to turn the press into a drag.
    DragTo({400.0f, 300.0f}, {403.0f, 298.0f});
    EXPECT_FALSE(cam().inDrag);
    cam().ClickObj(floor.centre, &floor.info, false, false);
    EXPECT_EQ(windows->opened.size(), 1u);
}

TEST_F(CameraTest, TheTutorialLetsOnlyItsOwnAreaReact) {
    RecordingGuide guide;
    Area reception(AreaType::Reception, 1);
    Area floor(AreaType::PhotoStudio, 0);
    Area makeup(AreaType::MakeUpRoom, 1);
    // In this step the photo studio is the one area that may react, so the taps on the reception
    // and the make-up room must leave no trace.
    Tutorial(BaseTutorialState::UnlockFloor);
    windows->openCount = 3;  // the guide window is open too
    cam().ClickObj(reception.centre, &reception.info, false, false);
    cam().ClickObj(makeup.centre, &makeup.info, false, false);
    EXPECT_TRUE(windows->opened.empty());
    EXPECT_TRUE(guide.focus.empty());
    // The floor opens even after a drag: the tutorial's tap goes through what lies over it.
    DragTo({100.0f, 360.0f}, {300.0f, 360.0f});
    cam().ClickObj(floor.centre, &floor.info, false, false);
    EXPECT_EQ(windows->opened, std::vector<std::string>{"BuildWindow"});
    ASSERT_EQ(guide.focus.size(), 1u);  // the world spotlight is cleared
    EXPECT_EQ(guide.focus[0].first, glm::vec3(0.0f));
    Release();

    windows->opened.clear();
    Tutorial(BaseTutorialState::FastToTask);
    cam().ClickObj(floor.centre, &floor.info, false, false);
    cam().ClickObj(reception.centre, &reception.info, false, false);
    EXPECT_EQ(windows->opened, std::vector<std::string>{"RoomUpgradeWindow"});
    // The tutorial's own area gets past three open windows but not past four.
    windows->openCount = 4;
    cam().ClickObj(reception.centre, &reception.info, false, false);
    EXPECT_EQ(windows->opened.size(), 1u);

    // This step belongs to neither of the two areas, so both taps are refused although the window
    // count would allow them.
    Tutorial(BaseTutorialState::TakePhoto);
    windows->openCount = 2;
    cam().ClickObj(floor.centre, &floor.info, false, false);
    cam().ClickObj(reception.centre, &reception.info, false, false);
    EXPECT_EQ(windows->opened.size(), 1u);
}

TEST_F(CameraTest, SpreadingFingersRestartsAZoomStepEveryFrameUpToFifteen) {
    input().PointerDown(0, {500.0f, 360.0f});
    input().PointerDown(1, {700.0f, 360.0f});
    Frame();
    // The distance of 200 pixels taken here is what later distances are compared with: 300 zooms
    // in, 20 zooms out.
    Frame();  // the pinch takes its start touches
    EXPECT_NEAR(cam().zoom(), 0.0f, 1e-4f);
    input().PointerMove(0, {450.0f, 360.0f});
    input().PointerMove(1, {750.0f, 360.0f});
    Frame();
    Frames(3);
    const float afterFew = cam().zoom();
    EXPECT_GT(afterFew, 0.0f);
    // Restarting the step each frame must not pile up targets. After these few frames the zoom can
    // be at most one step of 3 from where it began.
    EXPECT_LE(afterFew, 3.0f + 1e-4f);  // never more than one step ahead of where it is
    Frames(120);
    EXPECT_NEAR(cam().zoom(), 15.0f, 1e-4f);
    // Closing in zooms out again.
    input().PointerMove(0, {590.0f, 360.0f});
    input().PointerMove(1, {610.0f, 360.0f});
    Frames(120);
    EXPECT_NEAR(cam().zoom(), 0.0f, 1e-4f);
    // A pinch pans nothing.
    EXPECT_FALSE(cam().inDrag);
}

TEST_F(CameraTest, TwoFingersHeldStillAtTheirStartDistanceKeepZoomingIn) {
    input().PointerDown(0, {500.0f, 360.0f});
    input().PointerDown(1, {700.0f, 360.0f});
    Frames(2);
    // Nothing moves after the press, yet the zoom climbs to its end: a distance equal to the start
    // distance counts as spreading.
    Frames(90);
    EXPECT_NEAR(cam().zoom(), 15.0f, 1e-2f);
}

TEST_F(CameraTest, TheWheelZoomsOneStepPerNotchAndObeysTheWindowLimit) {
    input().Scroll({0.0f, 1.0f});
    Frame();
    Frames(30);
    EXPECT_NEAR(cam().zoom(), 3.0f, 1e-4f);
    // Two quick notches add up.
    input().Scroll({0.0f, 1.0f});
    Frame();
    input().Scroll({0.0f, 1.0f});
    // The second notch arrives before the first step has finished, so it must add to the zoom
    // being aimed for, 3 + 3 + 3 = 9, and not to the zoom reached so far.
    Frames(30);
    EXPECT_NEAR(cam().zoom(), 9.0f, 1e-4f);
    input().Scroll({0.0f, -2.0f});
    Frames(31);
    EXPECT_NEAR(cam().zoom(), 3.0f, 1e-4f);
    // Many notches stop at the ends.
    input().Scroll({0.0f, 10.0f});
    Frames(40);
    EXPECT_NEAR(cam().zoom(), 15.0f, 1e-4f);
    windows->openCount = 3;
    input().Scroll({0.0f, -3.0f});
    Frames(31);
    EXPECT_NEAR(cam().zoom(), 15.0f, 1e-4f);
    // A touchpad pinch zooms through the same steps.
    windows->openCount = 2;
    // Two and a half steps outwards count as two whole ones: 15 - 2 * 3 = 9.
    input().Pinch(-CameraViewMgr::kPadPinchPerStep * 2.5f);
    Frames(31);
    EXPECT_NEAR(cam().zoom(), 9.0f, 1e-4f);
}

TEST_F(CameraTest, GlidesTakeBetweenHalfASecondAndOne) {
    // The values fit distance / 100 held between 0.5 and 1: 10 would give 0.1 and is raised, 75
    // gives 0.75, and 5000 is cut to 1.
    EXPECT_FLOAT_EQ(CameraViewMgr::GlideTime(10.0f), 0.5f);
    EXPECT_FLOAT_EQ(CameraViewMgr::GlideTime(75.0f), 0.75f);
    EXPECT_FLOAT_EQ(CameraViewMgr::GlideTime(5000.0f), 1.0f);
    bool done = false;
    cam().SetCameraLookPos({1000.0f, 0.0f, 1000.0f}, [&] { done = true; });
    ASSERT_NE(cam().tweener, nullptr);
    EXPECT_FLOAT_EQ(cam().tweener->Duration(), 1.0f);
    // 59 frames stop just short of the one second; the two after them leave room for rounding in
    // the summed frame times.
    Frames(59);
    EXPECT_FALSE(done);
    Frames(2);
    EXPECT_TRUE(done);
    // The point lies far outside the pan limits, so a glide is not clamped the way a drag is.
    ExpectNear(cam().LookPoint(), {1000.0f, 0.0f, 1000.0f}, 1e-2f);
    // Dragging waits for the glide to end.
    cam().SetCameraLookPos({0.0f, 0.0f, 0.0f}, nullptr);
    const glm::vec3 target = cam().targetPos;
    // Two steps keep the drag to four frames, well inside the shortest glide of half a second.
    DragTo({100.0f, 360.0f}, {700.0f, 360.0f}, 2);
    ExpectNear(cam().targetPos, target);
}

TEST_F(CameraTest, FollowingKeepsTheFigureCentredUntilAGlideOrTheTutorialsEnd) {
    eng::GameObject* bride = eng::Engine::Get().GetScene().CreateObject("Bride");
    bride->SetPosition({2.0f, 0.0f, 2.0f});
    Tutorial(BaseTutorialState::LookMale);
    ASSERT_TRUE(cam().LookAtTarget(bride, 8.0f, false));
    EXPECT_FALSE(cam().LookAtTarget(nullptr, 0.0f, false));  // already following
    Frames(60);
    ExpectNear(cam().LookPoint(), {2.0f, 0.0f, 2.0f}, 0.02f);
    EXPECT_NEAR(cam().zoom(), 8.0f, 1e-4f);
    bride->SetPosition({6.0f, 0.0f, -1.0f});
    const glm::vec3 before = cam().targetPos;
    DragTo({100.0f, 360.0f}, {900.0f, 360.0f});  // no panning while following
    Release();
    // The target has to match the figure's new place exactly, which shows that following set it
    // and the drag added nothing.
    ExpectNear(cam().targetPos, cam().RigFor({6.0f, 0.0f, -1.0f}));
    EXPECT_NE(before, cam().targetPos);

    // A glide (a mission, a notice) takes the camera away.
    cam().SetCameraLookPos({-3.0f, 0.0f, -3.0f}, nullptr);
    EXPECT_FALSE(cam().following());

    // The tutorial's floor follow ends with the tutorial.
    ASSERT_TRUE(cam().LookAtPoint(glm::vec3(5.0f, 0.0f, 5.0f), 10.0f, true));
    EXPECT_TRUE(cam().following());
    // The tutorial type is set before the message goes out, so that whoever handles the message
    // already sees the new state.
    TutorialMgr::Instance().CurTutorial = TutorialType::ClickVip;
    Send::SendMsg(SendType::TutorialChange);
    EXPECT_FALSE(cam().following());
    // A figure that is gone ends following by itself.
    ASSERT_TRUE(cam().LookAtTarget(bride, 0.0f, true));
    eng::Engine::Get().GetScene().Destroy(bride);
    // The destroyed figure is noticed in the camera's own step; the engine's EndFrame is not
    // called here.
    Frame();
    EXPECT_FALSE(cam().following());
}

TEST_F(CameraTest, APendingDismissRunsOnTheNextPressOrWhenAnotherReplacesIt) {
    int first = 0, second = 0;
    const int ownerA = 0, ownerB = 0;
    // Two lambdas cannot be compared, so a callback is recognised by the address of its owner. The
    // second call passes a new lambda with the same owner and counts as the same callback.
    cam().LookToBuild({0, 0, 0}, false, 0, nullptr, CameraAction(&ownerA, [&] { ++first; }));
    EXPECT_TRUE(cam().HasPendingDismiss());
    // Handing over the same callback again does not fire it.
    cam().LookToBuild({0, 0, 0}, false, 0, nullptr, CameraAction(&ownerA, [&] { ++first; }));
    EXPECT_EQ(first, 0);
    cam().LookToBuild({0, 0, 0}, false, 0, nullptr, CameraAction(&ownerB, [&] { ++second; }));
    // Replacing the pending callback with one from another owner runs the old one once, so a
    // window waiting to be dismissed is not forgotten.
    EXPECT_EQ(first, 1);
    Frames(70);
    input().PointerDown(0, {640.0f, 360.0f});
    Frames(2);
    Release();
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(cam().HasPendingDismiss());
    // Off-centre glide: the area sits right of and below the middle.
    ExpectNear(cam().LookPoint(), {4.76f, 0.0f, 2.4f}, 1e-3f);
}

TEST_F(CameraTest, AShopChangePutsTheRigBackAndZoomsOut) {
    const glm::vec3 home = cam().defaultPos;
    DragTo({100.0f, 360.0f}, {900.0f, 500.0f});
    Release();
    cam().ZoomTo(12.0f);
    Frames(60);
    Send::SendMsg(SendType::FactoryRefresh);
    // Checked before any frame has run: the message moves the rig at once instead of letting it
    // ease home. Target and last position must move with it, or the next frames would pull the rig
    // away again.
    ExpectNear(cam().rig()->position(), home);
    ExpectNear(cam().targetPos, home);
    ExpectNear(cam().lastPos, home);
    Frames(20);
    // Unlike the position, the zoom eases back from 12 and needs its frames.
    EXPECT_NEAR(cam().zoom(), 0.0f, 1e-4f);
    ExpectNear(cam().rig()->position(), home);
}

TEST_F(CameraTest, ASwitchedOffCameraBlocksPanning) {
    Send::SendMsg(SendType::ChengeMainCameraState, {SendValue(false)});
    EXPECT_FALSE(cam().camera()->enabled());
    const glm::vec3 start = cam().targetPos;
    DragTo({100.0f, 360.0f}, {900.0f, 360.0f});
    Release();
    ExpectNear(cam().targetPos, start);
    // The press is still announced although the camera is off; only the panning is blocked.
    EXPECT_EQ(clicks.clicks, 1);
    Send::SendMsg(SendType::ChengeMainCameraState, {SendValue(true)});
    EXPECT_TRUE(cam().camera()->enabled());
    Send::SendMsg(SendType::ChengeMainCameraState);  // no payload: logged, nothing changes
    EXPECT_TRUE(cam().camera()->enabled());
    eng::Engine::Get().GetScene().Destroy(cam().camera()->gameObject());
    // Destroy alone leaves the object until the end of the frame; this makes the camera really
    // gone before ShowCamera looks for it.
    eng::Engine::Get().EndFrame();
    cam().ShowCamera(false);
    EXPECT_TRUE(log.Has("m_camera is not find"));
    Frame();  // no camera: the step does nothing
}
