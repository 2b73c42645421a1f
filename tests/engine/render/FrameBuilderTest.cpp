#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/WorldBar.h"
#include "engine/scene/Scene.h"

using namespace eng;

namespace {

// A camera at the origin looking along +z, an 800 x 600 screen.
class FrameBuilderFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        Engine::Get().System<Screen>().SetSize(800, 600);
        cam = Scene().CreateObject("Camera")->AddComponent<Camera>();
        // The same size goes to Screen, which the camera measures by, and to the frame input, so
        // both agree on the pixels.
        input.screenSize = {800, 600};
    }
    void TearDown() override { Engine::Reset(); }
    eng::Scene& Scene() { return Engine::Get().GetScene(); }
    GameObject* Box(const char* name, glm::vec3 pos, glm::vec4 color = glm::vec4(1.0f)) {
        GameObject* o = Scene().CreateObject(name);
        o->SetPosition(pos);
        o->AddComponent<MeshRenderer>()->SetColor(color);
        return o;
    }
    // The result refers into the shared frame, so the next Build changes what it shows. Read it
    // before building again.
    const CameraPass& Build() {
        builder.Build(Scene(), settings, input, frame);
        EXPECT_GE(frame.passCount, 1u);
        return frame.passes[0];
    }
    size_t Boxes(const CameraPass& p) {
        return p.opaque[static_cast<size_t>(PrimitiveType::Box)].size();
    }

    Camera* cam = nullptr;
    FrameBuilder builder;
    FrameData frame;
    FrameInput input;
    RenderSettings settings;
};

}  // namespace

TEST_F(FrameBuilderFixture, DrawsOnlyActiveEnabledVisibleObjectsOnTheCameraLayers) {
    Box("Seen", {0, 0, 5});
    GameObject* parent = Box("InactiveParent", {1, 0, 5});
    Box("UnderInactive", {1, 1, 5})->SetParent(parent);
    parent->SetActive(false);
    Box("Disabled", {-1, 0, 5})->GetComponent<MeshRenderer>()->SetEnabled(false);
    Box("Behind", {0, 0, -5});
    Box("FarOff", {100, 0, 5});
    Box("OtherLayer", {0, 1, 5})->SetLayer(9);
    // InactiveParent is switched off and takes UnderInactive with it, Disabled has its renderer
    // off, Behind is at z -5, and FarOff is 100 units sideways at a depth of only 5, outside the
    // view.
    EXPECT_EQ(Boxes(Build()), 2u);  // Seen and OtherLayer
    // Bit n of the mask lets layer n through: bit 0 leaves Seen, and bit 9 leaves OtherLayer.
    cam->SetCullingMask(1u << 0);
    EXPECT_EQ(Boxes(Build()), 1u);
    cam->SetCullingMask(1u << 9);
    const CameraPass& p = Build();
    ASSERT_EQ(Boxes(p), 1u);
    // The fourth column of the model matrix is the translation, which tells which box was kept.
    EXPECT_EQ(glm::vec3(p.opaque[0][0].model[3]), glm::vec3(0, 1, 5));
}

TEST_F(FrameBuilderFixture, SeeThroughMeshesGoLastFromFarToNear) {
    // An alpha of 0.5 makes a box see-through. The near one is created first, so the expected
    // order cannot come from creation order.
    Box("Near", {0, 0, 3}, {1, 0, 0, 0.5f});
    Box("Far", {0, 0, 9}, {0, 1, 0, 0.5f});
    Box("Solid", {0, 0, 6});
    const CameraPass& p = Build();
    EXPECT_EQ(Boxes(p), 1u);
    ASSERT_EQ(p.transparent.size(), 2u);
    // Green at distance 9 comes before red at 3: blending needs what lies behind to be drawn
    // already.
    EXPECT_EQ(p.transparent[0].instance.color, glm::vec4(0, 1, 0, 0.5f));
    EXPECT_EQ(p.transparent[1].instance.color, glm::vec4(1, 0, 0, 0.5f));
}

TEST_F(FrameBuilderFixture, AskedCamerasDrawOnceEvenInactiveAndBeforeTheScreen) {
    GameObject* holder = Scene().CreateObject("PreviewHolder");
    auto* preview = Scene().CreateObject("Preview", holder)->AddComponent<Camera>();
    preview->SetTargetTexture(std::make_shared<RenderTexture>(128, 96));
    // Disabled and under an inactive parent, so no pass appears unless one is asked for.
    preview->SetEnabled(false);
    holder->SetActive(false);
    Box("Seen", {0, 0, 5});

    builder.Build(Scene(), settings, input, frame);
    EXPECT_EQ(frame.passCount, 1u);
    // Only leaves a request; the next Build turns it into a pass and clears it, so the build after
    // that is back to one. The texture pass comes first, so the screen pass can show its picture
    // in the same frame.
    preview->Render();
    builder.Build(Scene(), settings, input, frame);
    ASSERT_EQ(frame.passCount, 2u);
    EXPECT_EQ(frame.passes[0].camera, preview);
    EXPECT_EQ(frame.passes[0].size, glm::ivec2(128, 96));
    EXPECT_EQ(frame.passes[1].camera, cam);
    EXPECT_FALSE(preview->renderRequested());
    builder.Build(Scene(), settings, input, frame);
    EXPECT_EQ(frame.passCount, 1u);
}

TEST_F(FrameBuilderFixture, WorldInterfaceLandsOverItsObjectInImGuiPoints) {
    GameObject* o = Scene().CreateObject("Figure");
    // Height -1 plus the bar's offset of 1 puts the bar on the camera's axis, at pixel (400, 300).
    // Divided by the pixel scale of 2, that is point (200, 150).
    o->SetPosition({0, -1, 10});
    auto* bar = o->AddComponent<WorldBar>();
    bar->SetOffset({0, 1, 0});
    Scene().CreateObject("Behind")->AddComponent<WorldBar>()->gameObject()->SetPosition({0, 0, -4});
    input.pixelScale = 2.0f;  // a high-DPI screen: ImGui works in points
    const CameraPass& p = Build();
    // The second bar is at z -4, behind the camera, and gets no placement.
    ASSERT_EQ(p.worldUi.size(), 1u);
    const WorldUiPlacement& at = p.worldUi[0].placement;
    EXPECT_NEAR(at.centre.x, 200, 1e-3f);
    EXPECT_NEAR(at.centre.y, 150, 1e-3f);
    EXPECT_NEAR(at.distance, 10, 1e-4f);
    // One over units per pixel gives pixels per unit, and halving it gives points per unit.
    EXPECT_NEAR(at.pointsPerUnit, 1.0f / cam->WorldUnitsPerPixel(10, 600) / 2.0f, 1e-3f);

    // Above centre in the world is above centre on screen, which is a smaller ImGui y.
    bar->SetOffset({0, 2, 0});
    EXPECT_LT(Build().worldUi[0].placement.centre.y, 150);
}

// The pieces of one marker share an anchor: lifts move them across the screen by world units at
// the marker's distance, and they draw by order (a text after its disc), not by which piece the
// camera happens to see as nearer.
TEST_F(FrameBuilderFixture, MarkerPiecesStackOnScreenByLiftAndDrawByOrder) {
    cam->gameObject()->SetEulerAngles({57, 0, 0});  // looking down at a slant, as the studio does
    GameObject* marker = Scene().CreateObject("Marker");
    // Placed 12 units along the view direction, so both pieces start from one anchor in front of
    // the tilted camera.
    marker->SetPosition(cam->gameObject()->position() + 12.0f * cam->gameObject()->forward());
    GameObject* text = Scene().CreateObject("Text", marker);
    GameObject* disc = Scene().CreateObject("Disc", marker);
    auto* t = text->AddComponent<WorldBar>();
    auto* d = disc->AddComponent<WorldBar>();
    t->SetOffset({0, 2, 0});
    d->SetOffset({0, 2, 0});
    // Half a unit to the right and one unit down on screen. ImGui's y grows downwards, so the lift
    // of -1 becomes a larger y below.
    t->SetLift({0.5f, -1.0f});
    t->SetOrder(1);
    const CameraPass& p = Build();
    ASSERT_EQ(p.worldUi.size(), 2u);
    EXPECT_EQ(p.worldUi[0].element, d);  // the disc first, though the text came first
    EXPECT_EQ(p.worldUi[1].element, t);
    const WorldUiPlacement& a = p.worldUi[0].placement;
    const WorldUiPlacement& b = p.worldUi[1].placement;
    EXPECT_NEAR(b.centre.x - a.centre.x, 0.5f * a.pointsPerUnit, 1e-3f);
    EXPECT_NEAR(b.centre.y - a.centre.y, 1.0f * a.pointsPerUnit, 1e-3f);  // below: larger y
    // The lift leaves the distance alone. The two pieces therefore tie on distance, and order
    // decides.
    EXPECT_FLOAT_EQ(a.distance, b.distance);

    // Pieces of different markers still go far to near, whatever their order.
    GameObject* near = Scene().CreateObject("Near");
    near->SetPosition(cam->gameObject()->position() + 6.0f * cam->gameObject()->forward());
    // Its order is lower than that of both pieces, yet at distance 6 it is nearer than the marker,
    // which is more than 10 away, so it is still drawn last.
    near->AddComponent<WorldBar>()->SetOrder(-5);
    const CameraPass& q = Build();
    ASSERT_EQ(q.worldUi.size(), 3u);
    EXPECT_EQ(q.worldUi[2].element->gameObject(), near);
}

TEST_F(FrameBuilderFixture, LightsComeFromTheSceneOrTheDefault) {
    Build();
    // A scene without lights still gets one default light. Its w of 0 marks the vector as a
    // direction; a point light has 1.
    ASSERT_EQ(frame.lightCount, 1);
    EXPECT_EQ(frame.lights[0].position.w, 0.0f);
    GameObject* sun = Scene().CreateObject("Sun");
    // A pitch of 90 degrees turns forward from +z to -y, so the stored direction has y = -1.
    sun->SetEulerAngles({90, 0, 0});  // shining straight down
    sun->AddComponent<Light>()->SetIntensity(2.0f);
    GameObject* lamp = Scene().CreateObject("Lamp");
    lamp->SetPosition({1, 2, 3});
    auto* point = lamp->AddComponent<Light>();
    point->SetKind(LightKind::Point);
    point->SetRange(4);
    Build();
    // Two and not three: the default light drops out once the scene has its own.
    ASSERT_EQ(frame.lightCount, 2);
    EXPECT_NEAR(frame.lights[0].position.y, -1.0f, 1e-5f);
    // White times the intensity of 2 gives 2 in each colour channel. The fourth number is the
    // range: 10 where none was set, and 4 for the lamp below.
    EXPECT_EQ(frame.lights[0].color, glm::vec4(2, 2, 2, 10));
    EXPECT_EQ(frame.lights[1].position, glm::vec4(1, 2, 3, 1));
    EXPECT_EQ(frame.lights[1].color.w, 4.0f);
}

TEST_F(FrameBuilderFixture, RoundMeshesSmallOnScreenGoToTheCoarseList) {
    struct Case {
        PrimitiveType mesh;
        float distance;
        bool coarse;
    };
    // 800 x 600 at the default field of view: a unit sphere is about 50 px across at 10 units.
    for (const Case& c :
         {Case{PrimitiveType::Sphere, 10, false}, Case{PrimitiveType::Sphere, 100, true},
          Case{PrimitiveType::Box, 100, false},  // nothing coarser to draw
          Case{PrimitiveType::RoundedBox, 40, true}}) {
        Engine::Reset();
        cam = Scene().CreateObject("Camera")->AddComponent<Camera>();
        GameObject* o = Scene().CreateObject("Thing");
        o->SetPosition({0, 0, c.distance});
        o->AddComponent<MeshRenderer>()->SetMesh(c.mesh);
        const CameraPass& p = Build();
        const auto i = static_cast<size_t>(c.mesh);
        EXPECT_EQ(p.opaqueCoarse[i].size(), c.coarse ? 1u : 0u)
            << PrimitiveMesh::Name(c.mesh) << " at " << c.distance;
        EXPECT_EQ(p.MeshCount(), 1u);
    }
}
