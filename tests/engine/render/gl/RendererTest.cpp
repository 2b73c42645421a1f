#include <gtest/gtest.h>

#include <stb_image.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/platform/OffscreenHost.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/WorldBar.h"
#include "engine/scene/Scene.h"

using namespace eng;
using eng::test::kHeight;
using eng::test::kWidth;

namespace {

// In 8 bits 0.1 becomes 25.5, rounded to 26, so the tests look for an empty pixel as #1A1A1A.
const glm::vec4 kBackground(0.1f, 0.1f, 0.1f, 1.0f);

class Rendering : public eng::test::OffscreenHostTest {
  protected:
    void SetUp() override {
        OffscreenHostTest::SetUp();
        // A skip in the base SetUp ends just that function, so this one has to return by itself
        // before it touches the scene.
        if (IsSkipped()) return;
        GameObject* c = Scene().CreateObject("Camera");
        c->SetPosition({0, 0, -5});
        cam = c->AddComponent<Camera>();
        cam->SetBackgroundColor(kBackground);
    }
    eng::Scene& Scene() { return Engine::Get().GetScene(); }
    MeshRenderer* Mesh(const char* name, PrimitiveType type, glm::vec3 pos, const char* color,
                       bool unlit) {
        GameObject* o = Scene().CreateObject(name);
        o->SetPosition(pos);
        auto* mr = o->AddComponent<MeshRenderer>();
        mr->SetMesh(type);
        glm::vec4 c;
        ParseColor(color, c);
        mr->SetColor(c);
        mr->SetUnlit(unlit);
        return mr;
    }
    // Projects with the camera as it is now but samples the last captured frame, so call Frame()
    // after moving the camera. Give a point on the visible surface: for a unit box at the origin
    // that is z = -0.5, not its centre.
    glm::vec4 PixelOver(glm::vec3 world) {
        const glm::vec3 s = cam->WorldToScreenPoint(world);
        return PixelAt(s.x, s.y);
    }
    // Compares red, green and blue but not alpha. The tolerance allows for one 8-bit step of
    // rounding.
    static void ExpectColor(glm::vec4 got, const char* want, float tol = 1.5f / 255.0f) {
        glm::vec4 w;
        ASSERT_TRUE(ParseColor(want, w));
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(got[i], w[i], tol) << "channel " << i << " of " << FormatColor(got);
    }
    Camera* cam = nullptr;
};

// The sum of the three colour channels, from 0 for black to 3 for white; alpha does not count.
float Brightness(glm::vec4 c) {
    return c.x + c.y + c.z;
}

}  // namespace

TEST_F(Rendering, AnUnlitBoxShowsItsExactColourWhereTheCameraProjectsIt) {
    Mesh("Box", PrimitiveType::Box, {1.0f, 0.5f, 0}, "#3366CC", true);
    Frame();
    ASSERT_EQ(host->LastCaptureSize(), glm::ivec2(kWidth, kHeight));
    ExpectColor(PixelOver({1.0f, 0.5f, -0.5f}), "#3366CC");
    // Right of and above the centre, as the world's +x and +y are.
    const glm::vec3 s = cam->WorldToScreenPoint({1.0f, 0.5f, -0.5f});
    // Screen y grows upwards here, so a point above the centre has the larger y.
    EXPECT_GT(s.x, kWidth / 2.0f);
    EXPECT_GT(s.y, kHeight / 2.0f);
    ExpectColor(PixelAt(5, 5), "#1A1A1A");
    ExpectColor(PixelOver({-1.0f, -0.5f, -0.5f}), "#1A1A1A");  // the mirrored spot stays empty
}

TEST_F(Rendering, FacesTowardTheLightAreBrighterThanFacesAway) {
    Mesh("Box", PrimitiveType::Box, {0, 0, 0}, "#FFFFFF", false);
    GameObject* sun = Scene().CreateObject("Sun");
    auto* light = sun->AddComponent<Light>();
    sun->SetEulerAngles({0, 0, 0});  // travelling along +z: onto the face the camera sees
    Frame();
    const glm::vec4 lit = PixelOver({0, 0, -0.5f});
    sun->SetEulerAngles({0, 180, 0});  // from behind the box
    Frame();
    const glm::vec4 unlit = PixelOver({0, 0, -0.5f});
    // The margin of 0.9 is spread over three channels, 0.3 for each.
    EXPECT_GT(Brightness(lit), Brightness(unlit) + 0.9f);
    light->SetEnabled(false);  // no light left: the default one from above
    Frame();
    EXPECT_GT(Brightness(PixelOver({0, 0, -0.5f})), Brightness(unlit));
}

// The sun lights a flat face evenly (it is lit per vertex); a point light lights it per
// fragment, brightest nearest the lamp, and the unlit look ignores both.
TEST_F(Rendering, ThePointLightProgramLightsAFaceBrightestNearTheLamp) {
    MeshRenderer* wall = Mesh("Wall", PrimitiveType::Box, {0, 0, 1}, "#808080", false);
    // The box is 1 deep around z = 1, so the face toward the camera lies at z = 0.5, where the
    // samples are taken.
    wall->gameObject()->SetLocalScale({6, 4, 1});
    GameObject* sun = Scene().CreateObject("Sun");
    sun->AddComponent<Light>()->SetIntensity(0.3f);
    sun->SetEulerAngles({0, 0, 0});
    Frame();
    // Taken before the lamp exists and used again below to show that this end of the wall does not
    // change.
    const float left = Brightness(PixelOver({-2, 0, 0.5f}));
    EXPECT_NEAR(Brightness(PixelOver({2, 0, 0.5f})), left, 0.02f);  // even without a lamp
    GameObject* lamp = Scene().CreateObject("Lamp");
    lamp->SetPosition({2, 0, 0});
    auto* point = lamp->AddComponent<Light>();
    point->SetKind(LightKind::Point);
    // From the lamp it is 0.5 to the nearest sample and about 1.58 to the middle one. The left one
    // is about 4.03 away and so beyond the range of 3.
    point->SetRange(3.0f);
    point->SetIntensity(1.5f);
    Frame();
    const float nearLamp = Brightness(PixelOver({2, 0, 0.5f}));
    const float between = Brightness(PixelOver({0.5f, 0, 0.5f}));
    EXPECT_GT(nearLamp, between + 0.1f);
    EXPECT_GT(between, Brightness(PixelOver({-2, 0, 0.5f})) + 0.02f);
    EXPECT_NEAR(Brightness(PixelOver({-2, 0, 0.5f})), left, 0.02f);  // out of the lamp's range
    wall->SetUnlit(true);
    Frame();
    ExpectColor(PixelOver({2, 0, 0.5f}), "#808080");
}

TEST_F(Rendering, OnlyActiveObjectsOnTheCameraLayersAppear) {
    MeshRenderer* box = Mesh("Box", PrimitiveType::Box, {0, 0, 0}, "#FF0000", true);
    // The box sits on layer 9, so a mask with just bit 0 hides it and one with bit 9 shows it.
    box->gameObject()->SetLayer(9);
    cam->SetCullingMask(1u << 0);
    Frame();
    ExpectColor(PixelOver({0, 0, -0.5f}), "#1A1A1A");
    cam->SetCullingMask(1u << 9);
    Frame();
    ExpectColor(PixelOver({0, 0, -0.5f}), "#FF0000");
    box->gameObject()->SetActive(false);
    Frame();
    ExpectColor(PixelOver({0, 0, -0.5f}), "#1A1A1A");
}

TEST_F(Rendering, APlaneShowsOnlyFromAbove) {
    Mesh("Floor", PrimitiveType::Plane, {0, 0, 0}, "#00FF00", true)
        ->gameObject()
        ->SetLocalScale({4, 1, 4});
    GameObject* c = cam->gameObject();
    c->SetPosition({0, 5, 0});
    c->SetEulerAngles({90, 0, 0});  // looking down
    Frame();
    ExpectColor(PixelAt(kWidth / 2.0f, kHeight / 2.0f), "#00FF00");
    // The floor still covers the image centre at the same distance, so the background can appear
    // there only because the back is culled.
    c->SetPosition({0, -5, 0});
    c->SetEulerAngles({-90, 0, 0});  // looking up at its back
    Frame();
    ExpectColor(PixelAt(kWidth / 2.0f, kHeight / 2.0f), "#1A1A1A");
}

TEST_F(Rendering, ASecondCameraRendersIntoItsTextureOnlyWhenAsked) {
    Mesh("Box", PrimitiveType::Box, {0, 0, 0}, "#FF8000", true);
    GameObject* p = Scene().CreateObject("Preview");
    p->SetPosition({0, 0, 3});
    p->SetEulerAngles({0, 180, 0});  // looking back at the box from the other side
    auto* preview = p->AddComponent<Camera>();
    auto rt = std::make_shared<RenderTexture>(64, 48);
    preview->SetTargetTexture(rt);
    preview->SetBackgroundColor({0, 0, 1, 1});
    // A disabled camera is passed over by Frame(). Render() then asks for a single picture, and
    // the later Frame() must leave the count at 1.
    preview->SetEnabled(false);
    Frame();
    EXPECT_EQ(rt->renderCount(), 0u);
    preview->Render();
    Frame();
    EXPECT_EQ(rt->renderCount(), 1u);
    EXPECT_NE(rt->textureId(), 0u);
    const std::vector<uint8_t> px = host->GetRenderer()->ReadTexture(*rt);
    ASSERT_EQ(px.size(), 64u * 48u * 4u);
    // Row 24, column 32 of an image 64 pixels wide with 4 bytes each: byte 6272. The first pixel,
    // checked below, is a corner and shows the blue background.
    const uint8_t* centre = &px[(24u * 64u + 32u) * 4u];
    EXPECT_EQ(FormatColor({centre[0] / 255.0f, centre[1] / 255.0f, centre[2] / 255.0f, 1}),
              "#FF8000");
    EXPECT_EQ(FormatColor({px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f, 1}), "#0000FF");
    Frame();
    EXPECT_EQ(rt->renderCount(), 1u);
    ExpectColor(PixelOver({0, 0, -0.5f}), "#FF8000");  // the main view is unchanged
}

TEST_F(Rendering, WorldBarsAndParticlesDrawOverTheScene) {
    GameObject* figure = Scene().CreateObject("Figure");
    auto* bar = figure->AddComponent<WorldBar>();
    bar->SetSize({2.0f, 0.4f});
    bar->SetFill(0.5f);
    bar->SetOffset({0, 1, 0});
    Frame();
    const float unitsPerPixel = cam->WorldUnitsPerPixel(5, kHeight);
    const glm::vec3 c = cam->WorldToScreenPoint({0, 1, 0});
    // The bar is 2 units wide, so half of it is 1 unit, turned into pixels at the camera distance
    // of 5. At 0.01 units per pixel that would be 100 pixels, with samples 50 to either side of
    // the middle: one in the filled half, one in the empty half.
    const float halfWidth = 1.0f / unitsPerPixel;
    ExpectColor(PixelAt(c.x - halfWidth * 0.5f, c.y), FormatColor(bar->fillColor()).c_str(),
                3 / 255.0f);
    const glm::vec4 back = PixelAt(c.x + halfWidth * 0.5f, c.y);
    EXPECT_LT(Brightness(back), 0.5f);  // the dark, half-clear back plate over the background

    GameObject* fx = Scene().CreateObject("FX_light");
    fx->SetPosition({0, -1, 0});
    auto* flash = fx->AddComponent<ParticleSystem>();
    ParticleSettings s;
    ParticleSettings::Preset("flash", s);
    flash->SetSettings(s);
    const glm::vec3 f = cam->WorldToScreenPoint({0, -1, 0});
    Frame();
    // Measured with the effect present but not yet playing, so the gain below comes from the flash
    // alone.
    const float before = Brightness(PixelAt(f.x, f.y));
    flash->Play();
    Frame();
    EXPECT_GT(Brightness(PixelAt(f.x, f.y)), before + 1.5f);
}

namespace {

class Screenshot : public eng::test::OffscreenHostTest {
  protected:
    // The path is set when the fixture is constructed, so it is ready before SetUp runs. The frame
    // count of 3 is also what ends Run() and what the app's counter is checked against.
    WindowHostOptions Options() const override {
        WindowHostOptions o = eng::test::OffscreenOptions();
        o.screenshotPath = path.string();
        o.screenshotFrames = 3;
        return o;
    }
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / "bs-render-screenshot-test.png";
};

// Counts the host's calls, to show that start and quit come once and the frame call once per
// frame.
struct CountingApp : HostApp {
    int starts = 0, frames = 0, quits = 0;
    void OnStart() override { ++starts; }
    void OnFrame() override { ++frames; }
    void OnQuit() override { ++quits; }
};

}  // namespace

TEST_F(Screenshot, WritesTheLastOfNFramesAsAnImage) {
    // A picture left by an earlier run would let the test pass even if nothing were written.
    std::filesystem::remove(path);
    Scene& scene = Engine::Get().GetScene();
    scene.CreateObject("Camera")->AddComponent<Camera>()->gameObject()->SetPosition({0, 0, -5});
    GameObject* box = scene.CreateObject("Box");
    auto* mr = box->AddComponent<MeshRenderer>();
    mr->SetUnlit(true);
    mr->SetColor({0, 0.8f, 0.4f, 1});
    CountingApp app;
    // The host gets the address of a local object, which has to stay alive until Run() has
    // returned.
    host->SetApp(&app);
    EXPECT_EQ(host->Run(), 0);
    EXPECT_EQ(app.starts, 1);
    EXPECT_EQ(app.frames, 3);
    EXPECT_EQ(app.quits, 1);
    int w = 0, h = 0, n = 0;
    // Asking for 4 channels fixes the stride at 4 bytes per pixel, whatever number the file itself
    // has and reports in n.
    unsigned char* img = stbi_load(path.string().c_str(), &w, &h, &n, 4);
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(w, kWidth);
    EXPECT_EQ(h, kHeight);
    const unsigned char* centre = img + ((h / 2) * w + w / 2) * 4;
    // Of 255, 0.8 is 204 (CC) and 0.4 is 102 (66). FormatColor adds an alpha part when it is not
    // full, so this also proves the image opaque.
    EXPECT_EQ(FormatColor(
                  {centre[0] / 255.0f, centre[1] / 255.0f, centre[2] / 255.0f, centre[3] / 255.0f}),
              "#00CC66");
    // The pixels belong to the caller of stbi_load, and centre points into them, so they are freed
    // after the last read.
    stbi_image_free(img);
    std::filesystem::remove(path);
}

TEST_F(Rendering, WhatStandsStillIsNotUploadedAgainAndWhatMovesIs) {
    std::vector<GameObject*> boxes;
    for (int i = 0; i < 40; ++i)
        boxes.push_back(Mesh("Box", PrimitiveType::Box, {0.1f * static_cast<float>(i) - 2.0f, 0, 0},
                             "#3366CC", false)
                            ->gameObject());
    Frame();
    const RenderStats first = host->GetRenderer()->Stats();
    EXPECT_EQ(first.meshInstances, 40);
    EXPECT_GE(first.uploadedBytes, static_cast<int64_t>(40 * sizeof(MeshInstance)));
    Frame();
    EXPECT_EQ(host->GetRenderer()->Stats().uploadedBytes, 0) << "nothing moved";
    EXPECT_EQ(host->GetRenderer()->Stats().drawCalls, first.drawCalls);
    // One box moves: its block goes up again, not the whole list.
    boxes[30]->SetPosition({1.0f, 0.5f, 0});
    Frame();
    const int64_t moved = host->GetRenderer()->Stats().uploadedBytes;
    EXPECT_GT(moved, 0);
    EXPECT_LT(moved, first.uploadedBytes);
    EXPECT_GT(Brightness(PixelOver({1.0f, 0.5f, -0.5f})), Brightness(kBackground));
}

TEST_F(Rendering, SeeThroughNeighboursOfOneMeshShareADrawAndKeepTheirOrder) {
    // Back to front: two boxes, a sphere, a box. Three runs, three draws.
    Mesh("Far", PrimitiveType::Box, {0, 0, 3}, "#FF000080", true);
    Mesh("Farther", PrimitiveType::Box, {0, 0, 4}, "#FF000080", true);
    Mesh("Middle", PrimitiveType::Sphere, {0, 0, 2}, "#00FF0080", true);
    Mesh("Near", PrimitiveType::Box, {0, 0, 1}, "#0000FF80", true);
    Frame();
    EXPECT_EQ(host->GetRenderer()->Stats().drawCalls, 3);
    // The nearest, blue, is blended last: it shows most.
    const glm::vec4 c = PixelOver({0, 0, 0.5f});
    EXPECT_GT(c.z, c.x);
    EXPECT_GT(c.z, c.y);
}
