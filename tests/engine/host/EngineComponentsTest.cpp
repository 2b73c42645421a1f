/*
 * Checks that creating a HeadlessHost is enough for JSON templates to name the engine's
 * components. One test builds a small room from a template, runs a few frames and reads the values
 * back from the components; the other asks the registry for a list of names. A log listener in the
 * fixture collects what is logged above Info, so a component that was skipped with a complaint
 * shows up as well.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/host/Host.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

using namespace eng;

namespace {

// What the studio scene is made of; each process of the test runner starts with an empty
// registry (ctest runs each case alone), so only the host can have named these.
const char* kRoom = R"({"name": "Studio", "children": [
  {"name": "Camera", "position": [0, 8, -10],
   "components": [{"type": "Camera", "fieldOfView": 40}]},
  {"name": "Sun", "components": [{"type": "Light"}]},
  {"name": "Sofa", "components": [{"type": "MeshRenderer", "mesh": "box", "color": "#D98CA6"},
                                  {"type": "BoxCollider"}]}]})";

class EngineComponents : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        // Keeps everything that is not Info, errors included, despite the name of the list. The
        // lambda captures this, so TearDown must remove it while the fixture still exists.
        m_log = Log::AddListener([this](LogLevel l, std::string_view t) {
            if (l != LogLevel::Info) warnings.emplace_back(t);
        });
    }
    void TearDown() override {
        Log::RemoveListener(m_log);
        Engine::Reset();
    }
    std::vector<std::string> warnings;

  private:
    int m_log = 0;
};

}  // namespace

TEST_F(EngineComponents, AHeadlessRunBuildsTheRenderComponentsOfATemplate) {
    // Has to come before the template is instantiated, because it is the host that puts the
    // component names in the registry.
    HeadlessHost host;
    auto tpl = Template::FromJson(nlohmann::json::parse(kRoom), "room");
    ASSERT_TRUE(tpl);
    GameObject* room = tpl->Instantiate(Engine::Get().GetScene(), nullptr);
    ASSERT_NE(room, nullptr);
    host.RunFrames(3);

    // Looks the child up before asking for its component, so a missing child gives a failed
    // assertion below rather than a null dereference.
    auto* cam = room->Find("Camera") ? room->Find("Camera")->GetComponent<Camera>() : nullptr;
    ASSERT_NE(cam, nullptr);
    EXPECT_FLOAT_EQ(cam->fieldOfView(), 40.0f);
    // The room's camera becomes the main one without any call from the test.
    EXPECT_EQ(Camera::main(), cam);
    auto* mesh = room->Find("Sofa")->GetComponent<MeshRenderer>();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->mesh(), PrimitiveType::Box);
    EXPECT_NE(room->Find("Sun")->GetComponent<Light>(), nullptr);
    // The message is only evaluated when the check fails, which means the list has an entry, so
    // front() is valid there.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

// Runs no frames, as the names must be there as soon as the host is constructed. A missing name is
// reported by itself and the loop goes on, so one run shows all the gaps.
TEST_F(EngineComponents, EveryEngineFolderIsNamedOnceAHostExists) {
    HeadlessHost host;
    for (const char* name : {"Camera",         "MeshRenderer",  "Light",
                             "ParticleSystem", "WorldBar",      "WorldLabel",
                             "WorldMarker",    "BoxCollider",   "RectTransform",
                             "Canvas",         "CanvasScaler",  "CanvasGroup",
                             "RectMask",       "Image",         "Text",
                             "Button",         "ScrollRect",    "VerticalLayoutGroup",
                             "NavAgent",       "NavFloor",      "NavObstacle",
                             "Animator",       "AnimEventRelay"})
        EXPECT_TRUE(ComponentRegistry::Has(name)) << name;
}
