/*
 * Checks how Camera converts between world positions and screen pixels, in both directions, and
 * how Camera::main() chooses among several cameras. Each test starts from a reset engine with an
 * 800 x 600 screen and one camera with a 60-degree field of view, and the expected pixels follow
 * from those numbers.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Scene.h"

using namespace eng;

namespace {

class CameraFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        Engine::Get().System<Screen>().SetSize(800, 600);
        GameObject* o = Engine::Get().GetScene().CreateObject("Camera");
        cam = o->AddComponent<Camera>();
        cam->SetFieldOfView(60);
    }
    void TearDown() override { Engine::Reset(); }
    Camera* cam = nullptr;
};

bool Near(glm::vec3 a, glm::vec3 b, float eps) {
    return glm::all(glm::epsilonEqual(a, b, eps));
}

}  // namespace

TEST_F(CameraFixture, ProjectsLeftHandedWithTheOriginBottomLeft) {
    // Looking along +z from the origin: +x lands right of centre, +y above it.
    const glm::vec3 centre = cam->WorldToScreenPoint({0, 0, 10});
    // Half of 800 and of 600, with z carrying the distance from the camera.
    EXPECT_TRUE(Near(centre, {400, 300, 10}, 1e-3f));
    const glm::vec3 right = cam->WorldToScreenPoint({1, 0, 10});
    const glm::vec3 up = cam->WorldToScreenPoint({0, 1, 10});
    EXPECT_GT(right.x, 400);
    EXPECT_NEAR(right.y, 300, 1e-3f);
    EXPECT_GT(up.y, 300);
    // The top edge of the view at distance d is d * tan(fov / 2) up.
    const float top = 10.0f * std::tan(glm::radians(30.0f));
    EXPECT_NEAR(cam->WorldToScreenPoint({0, top, 10}).y, 600, 1e-2f);
    EXPECT_LT(cam->WorldToScreenPoint({0, 0, -5}).z, 0);  // behind
    // The view is about 11.55 units high at distance 10; spread over 600 pixels that is about
    // 0.019 units each.
    EXPECT_NEAR(cam->WorldUnitsPerPixel(10, 600), 2 * top / 600, 1e-6f);
}

TEST_F(CameraFixture, ScreenPointsAndRaysInvertTheProjection) {
    // Moved and turned, so the inverse has to undo both position and rotation.
    cam->gameObject()->SetPosition({3, 8, -6});
    cam->gameObject()->SetEulerAngles({50, -55, 0});
    for (glm::vec3 world : {glm::vec3(0, 0, 0), glm::vec3(4, 1, 2), glm::vec3(-3, 0.5f, 5)}) {
        SCOPED_TRACE(world.x);
        const glm::vec3 s = cam->WorldToScreenPoint(world);
        ASSERT_GT(s.z, 0);
        EXPECT_TRUE(Near(cam->ScreenToWorldPoint(s), world, 1e-3f));
        const Ray r = cam->ScreenPointToRay({s.x, s.y});
        EXPECT_NEAR(glm::length(r.direction), 1.0f, 1e-5f);
        // The ray passes through the point.
        const glm::vec3 to = world - r.origin;
        // With a direction of length 1, the length of this cross product is the point's distance
        // from the ray's line. The dot product then rules out a ray that points away from it.
        EXPECT_NEAR(glm::length(glm::cross(to, r.direction)), 0.0f, 1e-3f);
        EXPECT_GT(glm::dot(to, r.direction), 0);
    }
}

TEST_F(CameraFixture, MainIsTheLowestDepthEnabledScreenCamera) {
    Scene& scene = Engine::Get().GetScene();
    EXPECT_EQ(Camera::main(), cam);
    auto* ui = scene.CreateObject("UICamera")->AddComponent<Camera>();
    ui->SetDepth(5);
    auto* preview = scene.CreateObject("Preview")->AddComponent<Camera>();
    preview->SetDepth(-10);
    // At -10 this camera has the lowest depth, but drawing into a texture keeps it from being the
    // main one.
    preview->SetTargetTexture(std::make_shared<RenderTexture>(64, 64));
    EXPECT_EQ(Camera::main(), cam);
    cam->SetEnabled(false);
    EXPECT_EQ(Camera::main(), ui);
    // An inactive object rules its camera out just as disabling the component does. Only the
    // texture camera is left, so the result is null.
    ui->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // A texture camera measures in its texture.
    EXPECT_EQ(preview->pixelSize(), glm::vec2(64, 64));
    EXPECT_EQ(cam->pixelSize(), glm::vec2(800, 600));
}
