// One route for a tap: a press and a release on an area's tap collider reach the area once each,
// with the camera and the collider pointer running as in the game; only a tap (not a drag)
// makes the area act.
#include "RoomsFixture.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/ColliderPointer.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "world/camera/CameraViewMgr.h"
#include "world/rooms/BaseRoomView.h"

namespace {

class CountingRoom : public BaseRoomView {
  public:
    void OnPointerDown(glm::vec2 p) override {
        ++downs;
        BaseRoomView::OnPointerDown(p);
    }
    void OnPointerUp(glm::vec2 p, bool overUi) override {
        ++ups;
        BaseRoomView::OnPointerUp(p, overUi);
    }
    void ClickTarget(bool) override { ++acts; }
    int downs = 0, ups = 0, acts = 0;
};

class AreaTapTest : public RoomsFixture {
  protected:
    void SetUp() override {
        RoomsFixture::SetUp();
        eng::GameObject* area = Make(shopRoot, "OfficeRoom");
        AreaBase(area);
        eng::GameObject* click = Make(area, "ClickArea", {5, 0, 0});
        click->SetLayer(Scene().LayerFromName("WorldUI"));
        click->AddComponent<eng::BoxCollider>()->size = {4, 1, 4};
        room = area->AddComponent<CountingRoom>();
        room->Init(0);
        eng::CameraParams cam;
        cam.position = {5, 20, -20};
        cam.rotation = glm::quatLookAtLH(glm::normalize(glm::vec3(0, -20, 20)), glm::vec3(0, 1, 0));
        input().SetCameraProvider([cam] { return cam; });
        at = glm::vec2(cam.WorldToScreenPoint({5, 0, 0}));
        // Everything that ever heard the pointer in the game is running.
        SampleView::CameraViewMgr::Instance().Init();
        eng::Engine::Get().System<eng::ColliderPointer>();
    }
    void TearDown() override {
        SampleView::CameraViewMgr::Instance().Clear();
        RoomsFixture::TearDown();
    }
    static eng::InputSystem& input() { return eng::Engine::Get().System<eng::InputSystem>(); }

    CountingRoom* room = nullptr;
    glm::vec2 at{0.0f};
};

TEST_F(AreaTapTest, ATapReachesTheRoomOnceAndADragReachesItButDoesNothing) {
    struct Case {
        const char* what;
        glm::vec2 releaseOffset;
        int acts;
    };
    int n = 0;
    for (Case c : {Case{"tap", {0, 0}, 1}, Case{"drag", {30, 0}, 0}}) {
        ++n;
        input().PointerDown(0, at, true);
        Frames(1);
        EXPECT_EQ(room->downs, n) << c.what;
        EXPECT_EQ(room->ups, n - 1) << c.what;
        if (c.releaseOffset != glm::vec2(0.0f)) {
            input().PointerMove(0, at + c.releaseOffset);
            Frames(1);
        }
        input().PointerUp(0, at + c.releaseOffset);
        Frames(2);
        EXPECT_EQ(room->downs, n) << c.what;
        EXPECT_EQ(room->ups, n) << c.what;
        EXPECT_EQ(room->acts, c.acts) << c.what;
        room->acts = 0;
    }
}

TEST_F(AreaTapTest, APressOnAColliderWithItsOwnHandlerIsNoAreaTap) {
    struct Button : eng::Component, eng::ColliderPointerHandler {};
    room->gameObject()->Find("ClickArea")->AddComponent<Button>();
    input().PointerDown(0, at, true);
    Frames(1);
    input().PointerUp(0, at);
    Frames(2);
    EXPECT_EQ(room->downs, 0);
    EXPECT_EQ(room->ups, 0);
}

}  // namespace
