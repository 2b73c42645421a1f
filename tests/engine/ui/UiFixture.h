/*
 * Gives UI tests a freshly reset engine with a layered canvas root, plus helpers to load windows,
 * step frames and convert points. The glyph atlas alone outlives a test: it is built once and
 * handed to each new UI system.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/base/SingletonRegistry.h"
#include "engine/core/Engine.h"
#include "engine/host/EngineComponents.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiSystem.h"

// A 1080x1920 screen with the four layered canvases at scale 1: canvas units are pixels and
// the canvas origin is the screen centre (540, 960).
class UiFixture : public ::testing::Test {
  protected:
    // A function-local static, so this header needs no separate definition and the atlas survives
    // Engine::Reset.
    static std::shared_ptr<eng::ui::UiAtlas>& SharedAtlas() {
        static std::shared_ptr<eng::ui::UiAtlas> atlas;
        return atlas;
    }
    static void SetUpTestSuite() {
        if (!SharedAtlas()) {
            SharedAtlas() = std::make_shared<eng::ui::UiAtlas>();
            eng::ui::UiAtlasOptions o;
            SharedAtlas()->Build(o, nullptr);
        }
    }
    void SetUp() override {
        // Clearing old state comes first: the pointers taken below belong to the new engine and
        // would dangle if it were reset after them.
        eng::SingletonRegistry::DestroyAll();
        eng::Engine::Reset();
        eng::RegisterEngineComponents();
        input = &eng::Engine::Get().System<eng::InputSystem>();
        ui = &eng::Engine::Get().System<eng::ui::UiSystem>();
        input->SetScreenSize({1080, 1920});
        ui->SetAtlas(SharedAtlas());
        // The last argument matches width, so the 1080-wide screen gives scale 1.
        root = ui->CreateLayeredRoot(scene(), "UIRoot", {1080, 1920}, 0.0f);
    }
    void TearDown() override { eng::Engine::Reset(); }

    eng::Scene& scene() { return eng::Engine::Get().GetScene(); }
    eng::GameObject* Panel(const char* name) { return root->Find(name); }
    eng::GameObject* LoadWindow(const std::string& file, const char* panel = "NormalPanel") {
        auto t = eng::Template::LoadFile(std::string(BS_TEST_DATA_DIR) + "/ui/" + file);
        // A failed load marks the test as failed but does not stop it; the caller gets null and
        // must check before using it.
        EXPECT_TRUE(t) << file;
        return t ? t->Instantiate(scene(), Panel(panel)) : nullptr;
    }
    // Each step advances the clock by 1/60 s before the systems update, so Frames(30) plays half a
    // second.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            eng::Engine::Get().Time().Advance(1.0 / 60.0);
            eng::Engine::Get().UpdateSystems();
        }
    }
    // Canvas point (origin at the centre) to screen pixels at scale 1.
    static glm::vec2 Screen(glm::vec2 canvas) { return canvas + glm::vec2(540, 960); }

    // Borrowed pointers, set again by SetUp and valid until TearDown resets the engine.
    eng::InputSystem* input = nullptr;
    eng::ui::UiSystem* ui = nullptr;
    eng::GameObject* root = nullptr;
};
