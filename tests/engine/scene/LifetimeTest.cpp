/*
 * Checks that a scene retires objects in two steps: Destroy hides an object and its subtree from
 * lookups and handles at once, and FlushDestroyed later runs OnDestroy and frees them. A small
 * component writes its object's name to a trace, which shows when and in what order the callbacks
 * ran. The same split is then driven through a headless host, which does the flush itself. The
 * transform test instead follows a leaf's world position while the links above it change.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/Engine.h"
#include "engine/host/Host.h"
#include "engine/scene/Handle.h"
#include "engine/scene/ObjectHandle.h"
#include "engine/scene/Scene.h"

using namespace eng;

namespace {

// The pointers are borrowed from the test body. The scene tests declare trace after the scene, so
// it dies first, and they flush before returning so that no callback writes to a dead vector.
struct Seat : Component {
    std::vector<std::string>* trace = nullptr;
    Scene* destroyOther = nullptr;
    GameObject* other = nullptr;
    void OnDestroy() override {
        if (trace) trace->push_back(gameObject()->name());
        // Runs inside FlushDestroyed, so the scene has to accept a new entry while it is working
        // through the pending ones.
        if (destroyOther) destroyOther->Destroy(other);
    }
};

}  // namespace

TEST(SceneLifetime, DestroyedObjectIsSkippedAtOnceAndFreedAtTheFlush) {
    Scene s;
    std::vector<std::string> trace;
    auto* room = s.CreateObject("Room");
    auto* sofa = s.CreateObject("Sofa", room);
    auto* cushion = s.CreateObject("Cushion", sofa);
    sofa->AddComponent<Seat>()->trace = &trace;
    cushion->AddComponent<Seat>()->trace = &trace;
    const ObjectHandle hs = sofa->handle();
    const ObjectHandle hc = cushion->handle();
    const Handle<Seat> seat(sofa->GetComponent<Seat>());
    ASSERT_EQ(hs.Get(), sofa);
    ASSERT_EQ(seat.Get(), sofa->GetComponent<Seat>());

    s.Destroy(sofa);
    s.Destroy(sofa);  // twice is harmless
    // Gone for lookups and handles, but the memory is still there this frame.
    EXPECT_EQ(hs.Get(), nullptr);
    // The cushion was not destroyed by name; it goes because its parent did.
    EXPECT_EQ(hc.Get(), nullptr);
    EXPECT_FALSE(seat);
    EXPECT_TRUE(sofa->destroyed() && cushion->destroyed());
    EXPECT_FALSE(cushion->activeInHierarchy());
    EXPECT_EQ(s.Find("Room/Sofa"), nullptr);
    EXPECT_EQ(room->childCount(), 0u);
    // Passing true also takes inactive objects, so null here means the seats are left out for
    // being destroyed, not for being inactive.
    EXPECT_EQ(s.FindObjectOfType<Seat>(true), nullptr);
    EXPECT_EQ(s.ObjectCount(), 1u);
    // The raw pointer may be read until the flush below; after that only the handles may be asked.
    EXPECT_EQ(sofa->name(), "Sofa");
    EXPECT_TRUE(trace.empty());

    s.FlushDestroyed();
    // OnDestroy runs on the parent before its child.
    EXPECT_EQ(trace, (std::vector<std::string>{"Sofa", "Cushion"}));
    EXPECT_EQ(s.PendingDestroyCount(), 0u);

    // A slot used again does not revive old handles.
    auto* fresh = s.CreateObject("Fresh");
    EXPECT_EQ(hs.Get(), nullptr);
    EXPECT_EQ(fresh->handle().Get(), fresh);
    EXPECT_FALSE(ObjectHandle());
}

TEST(SceneLifetime, RemovedComponentAndDeadSceneReadNull) {
    Handle<Seat> kept;
    ObjectHandle obj;
    {
        Scene s;
        auto* o = s.CreateObject("o");
        auto* seat = o->AddComponent<Seat>();
        kept = Handle<Seat>(seat);
        obj = o->handle();
        EXPECT_TRUE(o->RemoveComponent<Seat>());
        // Removing a component clears its handles without a flush, unlike the freeing of an
        // object.
        EXPECT_EQ(kept.Get(), nullptr);
        // A second Seat gives the handle a live target again, so the null after the block comes
        // from the scene's end and not from the earlier removal.
        kept = Handle<Seat>(o->AddComponent<Seat>());
        EXPECT_NE(kept.Get(), nullptr);
    }
    EXPECT_EQ(kept.Get(), nullptr);  // the handles outlive their scene safely
    EXPECT_EQ(obj.Get(), nullptr);
}

TEST(SceneLifetime, DestroyFromOnDestroyIsFreedInTheSameFlushAndObjectsUnderTheDeadDie) {
    Scene s;
    std::vector<std::string> trace;
    auto* a = s.CreateObject("A");
    auto* b = s.CreateObject("B");
    auto* sa = a->AddComponent<Seat>();
    sa->trace = &trace;
    sa->destroyOther = &s;
    sa->other = b;
    b->AddComponent<Seat>()->trace = &trace;
    s.Destroy(a);
    auto* late = s.CreateObject("Late", a);  // made under a dead parent: dies with it
    EXPECT_TRUE(late->destroyed());
    a->SetParent(nullptr);  // refused, logged
    // Had the SetParent call gone through, the dead A would be listed as a root again beside B.
    EXPECT_TRUE(s.roots().size() == 1u && s.roots()[0] == b);
    s.FlushDestroyed();
    // B was queued by A's callback during this one flush and is still freed by it. Late carries no
    // Seat, so it leaves no entry.
    EXPECT_EQ(trace, (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(s.roots().empty());
}

TEST(SceneTransform, WorldMatrixFollowsEveryChangeOfTheChain) {
    Scene s;
    auto* root = s.CreateObject("root");
    auto* mid = s.CreateObject("mid", root);
    auto* leaf = s.CreateObject("leaf", mid);
    auto near = [](glm::vec3 a, glm::vec3 b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); };
    leaf->SetLocalPosition({0, 0, 1});
    EXPECT_TRUE(near(leaf->position(), {0, 0, 1}));  // caches the chain
    root->SetLocalPosition({5, 0, 0});
    EXPECT_TRUE(near(leaf->position(), {5, 0, 1}));
    mid->SetLocalEulerAngles({0, 90, 0});
    // 90 degrees about y turns the leaf's (0, 0, 1) into (1, 0, 0); adding the root's 5 gives x =
    // 6. The read before had cached the old place, so the change must reach the leaf.
    EXPECT_TRUE(near(leaf->position(), {6, 0, 0}));
    root->SetLocalScale({2, 2, 2});
    // The root's scale acts on what is below it and not on its own position: 5 + 2 * 1 = 7.
    EXPECT_TRUE(near(leaf->position(), {7, 0, 0}));
    mid->Translate({0, 1, 0});
    // The step of 1 lies under the root's scale of 2, so it is worth 2 in the world.
    EXPECT_TRUE(near(leaf->position(), {7, 2, 0}));
    auto* other = s.CreateObject("other");
    other->SetLocalPosition({0, 10, 0});
    // False keeps mid's local values. Without the root's offset and scale the leaf lands at (0,
    // 10, 0) + (0, 1, 0) + (1, 0, 0) = (1, 11, 0).
    mid->SetParent(other, false);
    EXPECT_TRUE(near(leaf->position(), {1, 11, 0}));
    mid->SetParent(nullptr, false);
    EXPECT_TRUE(near(leaf->position(), {1, 1, 0}));
}

TEST(SceneLifetime, TheHostFreesDestroyedObjectsAtTheEndOfTheFrame) {
    Engine::Reset();
    struct App : HostApp {
        std::vector<std::string> trace;
        GameObject* doomed = nullptr;
        int frame = 0;
        void OnFrame() override {
            // Two frames are run and the object dies in the second, so the flush has to come at
            // the end of that same frame and not at the start of a third.
            if (++frame == 2) {
                Engine::Get().GetScene().Destroy(doomed);
                // Still readable for the rest of the frame.
                trace.push_back("destroyed " + doomed->name());
            }
        }
    } app;
    app.doomed = Engine::Get().GetScene().CreateObject("Couple");
    app.doomed->AddComponent<Seat>()->trace = &app.trace;
    HeadlessHost host;
    host.SetApp(&app);
    host.RunFrames(2);
    // The first entry comes from OnFrame and the second from OnDestroy, which proves that the
    // callback ran after the frame's own code.
    EXPECT_EQ(app.trace, (std::vector<std::string>{"destroyed Couple", "Couple"}));
    EXPECT_EQ(Engine::Get().GetScene().PendingDestroyCount(), 0u);
    Engine::Reset();
}
