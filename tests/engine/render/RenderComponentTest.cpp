/*
 * Checks how render components take their settings from text: colours from hex strings, and whole
 * components from JSON templates instantiated into the scene. The fixture resets the engine,
 * registers the component types and collects log messages above plain information. Good templates
 * must leave that list empty, while bad ones must fill it and still produce usable components with
 * fallback values.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/WorldBar.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

using namespace eng;

namespace {

class RenderComponents : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        RegisterRenderComponents();
        // Added last, so messages from the reset and the registration are not collected. The
        // lambda holds this fixture's address and must be removed in TearDown, before the fixture
        // is destroyed.
        m_listener = Log::AddListener([this](LogLevel l, std::string_view t) {
            if (l != LogLevel::Info) warnings.emplace_back(t);
        });
    }
    void TearDown() override {
        Log::RemoveListener(m_listener);
        Engine::Reset();
    }
    std::vector<std::string> warnings;

  private:
    int m_listener = 0;
};

}  // namespace

TEST(Color, ParsesHexAndRejectsEverythingElse) {
    struct Case {
        const char* text;
        bool ok;
        glm::vec4 want;
    };
    const Case cases[] = {
        {"#FF0000", true, {1, 0, 0, 1}},
        {"#00ff0080", true, {0, 1, 0, 128 / 255.0f}},
        {"#000000", true, {0, 0, 0, 1}},
        {"FF0000", false, {}},
        {"#FF00", false, {}},
        {"#GG0000", false, {}},
        {"#FF00000", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts outside the range of a colour, so a parser that reports success without writing a
        // channel is noticed.
        glm::vec4 got(-1.0f);
        EXPECT_EQ(ParseColor(c.text, got), c.ok);
        if (c.ok) {
            for (int i = 0; i < 4; ++i)
                EXPECT_NEAR(got[i], c.want[i], 1e-6f);
        }
    }
    // A channel of 0.5 is 127.5 of 255 and rounds up to 128, written as 80.
    EXPECT_EQ(FormatColor({1, 0.5f, 0, 1}), "#FF8000");
    EXPECT_EQ(FormatColor({1, 0, 0, 0.5f}), "#FF000080");
}

TEST_F(RenderComponents, TemplatesNameThemWithTheirSettings) {
    auto t = Template::FromJson(nlohmann::json::parse(R"({
        "name": "Stand", "layer": "WorldUI",
        "components": [
            {"type": "MeshRenderer", "mesh": "sphere", "color": "#112233", "unlit": true},
            {"type": "WorldBar", "fill": 0.25, "offset": [0, 2, 0]},
            {"type": "Camera", "fieldOfView": 30, "cullingMask": ["Default", "WorldUI"], "depth": 2}
        ]})"),
                                "test");
    GameObject* o = t->Instantiate(Engine::Get().GetScene(), nullptr);
    auto* mr = o->GetComponent<MeshRenderer>();
    ASSERT_NE(mr, nullptr);
    EXPECT_EQ(mr->mesh(), PrimitiveType::Sphere);
    EXPECT_EQ(FormatColor(mr->color()), "#112233");
    EXPECT_TRUE(mr->unlit());
    auto* bar = o->GetComponent<WorldBar>();
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->fill(), 0.25f);
    EXPECT_EQ(bar->offset(), glm::vec3(0, 2, 0));
    auto* cam = o->GetComponent<Camera>();
    ASSERT_NE(cam, nullptr);
    const int worldUi = Engine::Get().GetScene().LayerFromName("WorldUI");
    // The names in the template become one bit per layer. Default is bit 0, and the other bit is
    // looked up because the scene decides the number behind the name.
    EXPECT_EQ(cam->cullingMask(), 1u | (1u << worldUi));
    EXPECT_EQ(cam->depth(), 2);
    EXPECT_TRUE(warnings.empty());

    // Copies keep the settings.
    GameObject* copy = o->CloneUnder(nullptr);
    EXPECT_EQ(copy->GetComponent<MeshRenderer>()->mesh(), PrimitiveType::Sphere);
    EXPECT_FLOAT_EQ(copy->GetComponent<WorldBar>()->fill(), 0.25f);
    EXPECT_EQ(copy->GetComponent<Camera>()->cullingMask(), cam->cullingMask());
}

// One bad value must not cost the whole object: each component is still created, and the setting
// takes its default or is clamped.
TEST_F(RenderComponents, BadSettingsLogAndFallBack) {
    auto t = Template::FromJson(nlohmann::json::parse(R"({
        "name": "Broken",
        "components": [
            {"type": "MeshRenderer", "mesh": "teapot", "color": "red"},
            {"type": "WorldBar", "fill": 7, "size": "big"},
            {"type": "Camera", "clear": "sky", "cullingMask": "everything"},
            {"type": "ParticleSystem", "preset": "fireworks", "lifetime": "long"}
        ]})"),
                                "test");
    GameObject* o = t->Instantiate(Engine::Get().GetScene(), nullptr);
    auto* mr = o->GetComponent<MeshRenderer>();
    EXPECT_EQ(mr->mesh(), PrimitiveType::Box);
    EXPECT_EQ(mr->color(), glm::vec4(1.0f));
    EXPECT_FLOAT_EQ(o->GetComponent<WorldBar>()->fill(), 1.0f);  // clamped
    EXPECT_EQ(o->GetComponent<Camera>()->cullingMask(), Camera::kEverything);
    EXPECT_EQ(o->GetComponent<Camera>()->clearFlags(), CameraClear::Color);
    // A lower bound, so that a further message for the same template does not break the test.
    EXPECT_GE(warnings.size(), 6u);
}
