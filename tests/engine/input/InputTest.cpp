/*
 * Exercises the input system from raw pointer calls up to picking objects in the scene. Pointer
 * calls and script lines are queued up by a test and turn into touches, phases and deltas when
 * Frame advances the clock and updates the systems, so the tests alternate feeding and framing.
 * Further tests take a point through the camera to the screen and back, cast rays at box colliders
 * by layer and distance, and resolve an object's path to a screen point. Bad script lines are
 * checked through a log listener.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/base/SingletonRegistry.h"
#include "engine/core/Engine.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Physics.h"
#include "engine/scene/Scene.h"

using namespace eng;

class InputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SingletonRegistry::DestroyAll();
        Engine::Reset();
        // Fetched after the reset, so that it belongs to the engine the test will use.
        input = &Engine::Get().System<InputSystem>();
        input->SetScreenSize({800, 600});
    }
    void TearDown() override { Engine::Reset(); }
    // Advances time before the systems update, since scripted actions are timed and need the new
    // frame's time. Sixty calls make one second.
    void Frame() {
        Engine::Get().Time().Advance(1.0 / 60.0);
        Engine::Get().UpdateSystems();
    }
    InputSystem* input = nullptr;
};

// A tap shorter than a frame is spread over two, so code that polls once per frame sees both the
// press and the release. The touch is gone in the third.
TEST_F(InputTest, PressAndReleaseInOneFrameShowAsBeganThenEnded) {
    input->PointerDown(0, {10, 20});
    input->PointerUp(0, glm::vec2(10, 20));
    Frame();
    ASSERT_EQ(input->touchCount(), 1);
    EXPECT_EQ(input->GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(input->GetMouseButtonDown(0));
    Frame();
    ASSERT_EQ(input->touchCount(), 1);
    EXPECT_EQ(input->GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(input->GetMouseButtonUp(0));
    Frame();
    EXPECT_EQ(input->touchCount(), 0);
}

TEST_F(InputTest, MovesMergeAndIdleFramesAreStationary) {
    input->PointerDown(1, {0, 0});
    Frame();
    input->PointerMove(1, {5, 0});
    input->PointerMove(1, {9, 3});
    Frame();
    const Touch* t = input->FindTouch(1);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->phase, TouchPhase::Moved);
    // The two moves count as one step from the last frame's place: (0,0) to (5,0) to (9,3) gives a
    // delta of (9,3), not just the last (4,3).
    EXPECT_EQ(t->deltaPosition, glm::vec2(9, 3));
    EXPECT_EQ(t->pressPosition, glm::vec2(0, 0));
    Frame();
    EXPECT_EQ(input->FindTouch(1)->phase, TouchPhase::Stationary);
    input->PointerCancel(1);
    Frame();
    EXPECT_EQ(input->FindTouch(1)->phase, TouchPhase::Canceled);
}

// Three of the lines are bad: "oops" is no time, "jump" is no action and "press 5" lacks a
// coordinate. The comment line is not an error, and the script still loads because the tap and the
// drag are good.
TEST_F(InputTest, ScriptFeedsTimedActionsAndSkipsBadLines) {
    std::vector<std::string> errors;
    const int id = Log::AddListener([&](LogLevel l, std::string_view t) {
        if (l == LogLevel::Error) errors.emplace_back(t);
    });
    ASSERT_TRUE(
        input->LoadScript("# a tap, then a drag\n"
                          "0.0 tap 10 10\n"
                          "0.1 drag 0 0 100 0 0.1 finger 2\n"
                          "oops press 1 1\n"
                          "0.2 jump 1 1\n"
                          "0.3 press 5\n",
                          "t"));
    Log::RemoveListener(id);
    EXPECT_EQ(errors.size(), 3u);
    // Loading alone presses nothing; the action at 0.0 waits for the first frame.
    EXPECT_EQ(input->FindTouch(0), nullptr);
    Frame();
    ASSERT_NE(input->FindTouch(0), nullptr);
    EXPECT_EQ(input->FindTouch(0)->phase, TouchPhase::Began);
    Frame();
    EXPECT_EQ(input->FindTouch(0)->phase, TouchPhase::Ended);
    bool sawMove = false, sawEnd = false;
    // Thirty frames are half a second, enough for the drag that begins at 0.1 and lasts 0.1. The
    // touch is looked up anew in each frame, as it disappears after ending.
    for (int i = 0; i < 30; ++i) {
        Frame();
        if (const Touch* t = input->FindTouch(2)) {
            sawMove |= t->phase == TouchPhase::Moved;
            if (t->phase == TouchPhase::Ended) {
                sawEnd = true;
                EXPECT_EQ(t->position, glm::vec2(100, 0));
            }
        }
    }
    EXPECT_TRUE(sawMove);
    EXPECT_TRUE(sawEnd);
    EXPECT_FALSE(input->ScriptRunning());
}

// With no usable line the load fails. Only the first 5 of the 500 lines are logged, then one line
// with the totals: 5 + 1 = 6 errors, and 500 - 5 = 495 not shown.
TEST_F(InputTest, AScriptOfGarbageLogsItsFirstBadLinesAndACount) {
    std::vector<std::string> errors;
    const int id = Log::AddListener([&](LogLevel l, std::string_view t) {
        if (l == LogLevel::Error) errors.emplace_back(t);
    });
    std::string garbage;
    for (int i = 0; i < 500; ++i)
        garbage += std::string(300, static_cast<char>('a' + i % 26)) + "\n";
    EXPECT_FALSE(input->LoadScript(garbage, "junk"));
    Log::RemoveListener(id);
    ASSERT_EQ(errors.size(), 6u);
    // Each bad line is 300 characters long, so staying under 200 means its text is cut before it
    // is logged.
    EXPECT_LT(errors[0].size(), 200u);
    EXPECT_EQ(errors.back(), "input script junk: 500 bad lines in all, 495 more not shown");
}

TEST_F(InputTest, CameraRoundTripsScreenPoints) {
    CameraParams cam;
    cam.position = {1, 10, -5};
    cam.rotation = EulerToQuat({50, 20, 0});
    cam.viewport = {0, 0, 800, 600};
    const glm::vec3 world{2, 0, 3};
    const glm::vec3 s = cam.WorldToScreenPoint(world);
    // The z of a screen point is its depth, and it must be positive: a point behind the camera
    // would not lie on the ray cast back below.
    ASSERT_GT(s.z, 0);
    const Ray r = cam.ScreenPointToRay({s.x, s.y});
    const glm::vec3 toWorld = glm::normalize(world - r.origin);
    EXPECT_NEAR(glm::dot(toWorld, r.direction), 1.0f, 1e-5f);
    // Takes the whole screen point, depth included, which is what lets it return the one world
    // point rather than a direction.
    const glm::vec3 back = cam.ScreenToWorldPoint(s);
    EXPECT_NEAR(glm::length(back - world), 0.0f, 1e-3f);
}

TEST_F(InputTest, RaycastFromCameraHitsTheBoxUnderThePointerOnTheLayer) {
    Scene& scene = Engine::Get().GetScene();
    const int worldUi = scene.LayerFromName("WorldUI");
    // Makes a box 2 units wide in each direction, so its near face lies 1 in front of the position
    // given.
    auto makeBox = [&](const char* name, glm::vec3 pos, int layer) {
        GameObject* go = scene.CreateObject(name);
        go->SetLocalPosition(pos);
        go->SetLayer(layer);
        go->AddComponent<BoxCollider>()->size = {2, 2, 2};
        return go;
    };
    GameObject* marker = makeBox("Marker", {0, 0, 10}, worldUi);
    GameObject* wall = makeBox("Wall", {0, 0, 5}, 0);  // in front of the marker, other layer
    GameObject* side = makeBox("Side", {6, 0, 10}, worldUi);
    GameObject* hidden = makeBox("Hidden", {0, 0, 7}, worldUi);
    hidden->SetActive(false);

    CameraParams cam;
    cam.viewport = {0, 0, 800, 600};
    // The lambda holds its own copy of the camera, so later changes to the local one would not
    // reach the input system.
    input->SetCameraProvider([cam] { return cam; });
    const glm::vec3 markerScreen = cam.WorldToScreenPoint(marker->position());
    auto ray = input->PointerRay({markerScreen.x, markerScreen.y});
    ASSERT_TRUE(ray);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(scene, *ray, hit));
    EXPECT_EQ(hit.gameObject, wall);  // nearest of any layer
    // The wall's near face is at 5 - 1 = 4, and distance is counted from the ray's start on the
    // near plane, not from the camera's position.
    EXPECT_NEAR(hit.distance, 4.0f - cam.nearClip, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
    // The mask passes over the wall, and the hidden box at z 7 is skipped because it is inactive,
    // which leaves the marker behind them.
    ASSERT_TRUE(Physics::Raycast(scene, *ray, hit, Physics::Infinity, Physics::LayerMask(worldUi)));
    EXPECT_EQ(hit.gameObject, marker);
    // The marker's near face is at 10 - 1 = 9, out of reach of a ray of length 8. The hidden box's
    // face at 6 is within reach, so a hit here would mean inactive boxes count.
    EXPECT_FALSE(Physics::Raycast(scene, *ray, hit, 8.0f, Physics::LayerMask(worldUi)));

    const glm::vec3 sideScreen = cam.WorldToScreenPoint(side->position());
    ASSERT_TRUE(Physics::Raycast(scene, cam.ScreenPointToRay({sideScreen.x, sideScreen.y}), hit,
                                 Physics::Infinity, Physics::LayerMask(worldUi)));
    EXPECT_EQ(hit.gameObject, side);
    // A rotated, scaled box is hit in its own space.
    side->SetLocalEulerAngles({0, 45, 0});
    // Scaled to 0.2 wide and turned by 45 degrees, the box reaches only about 0.14 to either side
    // instead of 1, so a ray 30 pixels off its middle now misses.
    side->SetLocalScale({0.1f, 1, 0.1f});
    EXPECT_FALSE(Physics::Raycast(scene, cam.ScreenPointToRay({sideScreen.x + 30, sideScreen.y}),
                                  hit, Physics::Infinity, Physics::LayerMask(worldUi)));
}

TEST_F(InputTest, ScriptPinchesAndAimsAtAColliderMiddle) {
    Scene& scene = Engine::Get().GetScene();
    // A tap area whose box sits away from its object's origin, as the shops' ClickArea do.
    GameObject* area = scene.CreateObject("Area");
    GameObject* click = scene.CreateObject("ClickArea", area);
    click->SetLocalPosition({0, 0, 10});
    auto* box = click->AddComponent<BoxCollider>();
    box->center = {3, 0, 0};
    box->size = {1, 1, 1};
    CameraParams cam;
    cam.viewport = {0, 0, 800, 600};
    input->SetCameraProvider([cam] { return cam; });
    // The object's position plus the box's offset: (0,0,10) + (3,0,0). Aiming at the object's
    // origin instead would miss the box, which spans x from 2.5 to 3.5.
    const glm::vec3 middle = cam.WorldToScreenPoint({3, 0, 10});
    auto point = input->ResolveObjectPoint("Area/ClickArea");
    ASSERT_TRUE(point);
    EXPECT_NEAR(point->x, middle.x, 1e-3f);
    EXPECT_NEAR(point->y, middle.y, 1e-3f);
    EXPECT_FALSE(input->ResolveObjectPoint("Area/Nothing"));

    // Both actions are due at 0.0 and so arrive in the same frame, each through its own value.
    ASSERT_TRUE(input->LoadScript("0.0 pinch 0.25\n0.0 wheel -2\n", "t"));
    Frame();
    EXPECT_FLOAT_EQ(input->pinchDelta(), 0.25f);
    EXPECT_FLOAT_EQ(input->mouseScrollDelta().y, -2.0f);
    Frame();  // one frame's worth only
    EXPECT_FLOAT_EQ(input->pinchDelta(), 0.0f);
    EXPECT_FLOAT_EQ(input->mouseScrollDelta().y, 0.0f);
}
