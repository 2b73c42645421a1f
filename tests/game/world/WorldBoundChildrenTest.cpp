// The shipped figure, receptionist and shop templates have every child the world's views bind.
#include <gtest/gtest.h>

#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Engine.h"
#include "engine/host/EngineComponents.h"
#include "engine/scene/BoundChildCheck.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "world/CustomerProxy.h"
#include "world/FactoryView.h"
#include "world/ReceptionArea.h"
#include "world/WaiterProxy.h"

namespace {

class WorldBoundChildrenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Engine::Reset();
        eng::RegisterEngineComponents();
        eng::Engine::Get().System<eng::AnimatorSystem>().SetAssetRoot(BS_DEFAULT_ASSET_DIR);
    }
    void TearDown() override { eng::Engine::Reset(); }
    static eng::GameObject* Make(const std::string& name) {
        auto t = eng::Template::LoadFile(std::string(BS_DEFAULT_ASSET_DIR) + "/Prefab/" + name +
                                         ".json");
        return t ? t->Instantiate(eng::Engine::Get().GetScene(), nullptr) : nullptr;
    }
    static std::string Problems(const std::vector<eng::BoundChildCheck::Problem>& list) {
        std::string out;
        for (auto& p : list)
            out += p.path + ": " + p.message + "\n";
        return out;
    }
};

TEST_F(WorldBoundChildrenTest, FiguresReceptionistsAndShopsHaveWhatTheViewsBind) {
    for (const char* name : {"Character/Char_bride", "Character/Char_bridegroom"}) {
        eng::GameObject* o = Make(name);
        ASSERT_NE(o, nullptr) << name;
        EXPECT_EQ(
            Problems(eng::BoundChildCheck::Missing(*o, CustomerProxy::kChildren, "CustomerProxy")),
            "")
            << name;
    }
    eng::GameObject* w = Make("Character/Char_waiter");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Problems(eng::BoundChildCheck::Missing(*w, WaiterProxy::kChildren, "WaiterProxy")),
              "");
    for (int i = 1; i <= 5; ++i) {
        const std::string name = "Factory/Factory_" + std::to_string(i);
        eng::GameObject* shop = Make(name);
        ASSERT_NE(shop, nullptr) << name;
        EXPECT_EQ(Problems(eng::BoundChildCheck::Missing(*shop, SampleView::FactoryView::kChildren,
                                                         "FactoryView")),
                  "")
            << name;
        eng::GameObject* r = shop->Find("ReceptionArea");
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(
            Problems(eng::BoundChildCheck::Missing(*r, ReceptionArea::kChildren, "ReceptionArea")),
            "")
            << name;
    }
}

}  // namespace
