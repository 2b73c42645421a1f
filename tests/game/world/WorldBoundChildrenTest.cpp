// The shipped figure, receptionist and shop templates have every child the world's views bind.
#include <gtest/gtest.h>

#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Engine.h"
#include "engine/host/EngineComponents.h"
#include "engine/render/WorldUiElement.h"
#include "engine/scene/BoundChildCheck.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "world/FactoryView.h"
#include "world/FigureProxy.h"
#include "world/ReceptionArea.h"
#include "world/WaiterProxy.h"

namespace {

// Loads the shipped prefabs into a real engine scene and compares them with what the view classes
// look up. The engine is reset around each test, so no objects or systems carry over from one to
// the next.
class WorldBoundChildrenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Engine::Reset();
        // Registration comes after the reset and before any Make, because instantiating a template
        // has to create these components by type.
        eng::RegisterEngineComponents();
        eng::Engine::Get().System<eng::AnimatorSystem>().SetAssetRoot(BS_DEFAULT_ASSET_DIR);
    }
    void TearDown() override { eng::Engine::Reset(); }
    // Gives null when the template file cannot be loaded, so callers assert on the result before
    // using it.
    static eng::GameObject* Make(const std::string& name) {
        auto t = eng::Template::LoadFile(std::string(BS_DEFAULT_ASSET_DIR) + "/Prefab/" + name +
                                         ".json");
        return t ? t->Instantiate(eng::Engine::Get().GetScene(), nullptr) : nullptr;
    }
    // Turns the findings into one string. Comparing it with "" then makes a failing test print
    // every missing path, not just a count.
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
            Problems(eng::BoundChildCheck::Missing(*o, FigureProxy::kChildren, "FigureProxy")), "")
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

// Every piece of a lock, build, unlock or tip marker hangs on one anchor and is laid out across
// the screen, so no camera pitch puts a text or an icon under the marker's disc; and everything
// on the disc draws after it.
TEST_F(WorldBoundChildrenTest, MarkerPiecesShareOneAnchorAndDrawOverTheirDisc) {
    // Where to find one kind of marker: the holder's object name, the root's path below the
    // holder, and the disc's path below that root.
    struct Marker {
        const char* holder;
        const char* root;
        const char* disc;
    };
    const Marker kinds[] = {{"LockUI", "BuildUI/Canvas", "bg"},
                            {"UnlockUI", "Canvas", "bg"},
                            {"MoneyTip", "progressUI/Root", "btnTake"}};
    for (int i = 1; i <= 5; ++i) {
        const std::string name = "Factory/Factory_" + std::to_string(i);
        eng::GameObject* shop = Make(name);
        ASSERT_NE(shop, nullptr) << name;
        int markers = 0;
        // Walks the whole shop with an explicit stack, so holders are found at any depth.
        std::vector<eng::GameObject*> stack{shop};
        while (!stack.empty()) {
            eng::GameObject* o = stack.back();
            stack.pop_back();
            for (eng::GameObject* c : o->children())
                stack.push_back(c);
            for (const Marker& k : kinds) {
                if (o->name() != k.holder) continue;
                eng::GameObject* root = o->Find(k.root);
                if (!root) continue;  // an area that is never locked has no marker
                eng::GameObject* discObj = root->Find(k.disc);
                auto* disc = discObj ? discObj->GetComponent<eng::WorldUiElement>() : nullptr;
                // The disc supplies both the anchor and the draw order the other pieces are
                // measured against, so without it nothing below can be checked.
                ASSERT_NE(disc, nullptr) << o->Path();
                // An anchor is position plus offset, so pieces may sit at different positions if
                // the sums agree: height 2 with offset 1 matches height 3 with offset 0.
                const glm::vec3 anchor = discObj->position() + disc->offset();
                std::vector<eng::GameObject*> pieces{root};
                while (!pieces.empty()) {
                    eng::GameObject* p = pieces.back();
                    pieces.pop_back();
                    for (eng::GameObject* c : p->children())
                        pieces.push_back(c);
                    // Looks at each component in turn, so an object with several screen elements
                    // has all of them checked.
                    for (eng::Component* c : p->components()) {
                        auto* e = dynamic_cast<eng::WorldUiElement*>(c);
                        if (!e) continue;
                        // The small tolerance allows for float rounding in the sums.
                        EXPECT_LT(glm::distance(p->position() + e->offset(), anchor), 1e-3f)
                            << p->Path();
                        // The lock stands on the disc and draws first; the rest sits on it.
                        if (e != disc && p->name() != "lock") {
                            // Strictly greater: a piece with the same order as the disc fails too.
                            EXPECT_GT(e->order(), disc->order()) << p->Path();
                        }
                    }
                }
                ++markers;
            }
        }
        // Guards against an empty pass. If the holders or roots were renamed, the loops would
        // check nothing, so each shop must yield at least four markers.
        EXPECT_GT(markers, 3) << name;
    }
}

}  // namespace
