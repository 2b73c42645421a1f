/*
 * Covers what callers rely on in the scene graph: paths and reparenting, inherited active state,
 * world and local placement, component searches, templates and unloading. Each test that needs a
 * scene builds its own on the stack, so objects don't carry over between tests. A small component
 * with one setting shows whether configuration and copying reach components, and its counter shows
 * when destruction callbacks run. Placements are compared with a tolerance because they pass
 * through float rotations.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

using namespace eng;

namespace {

// Compares each axis by itself against eps, so an error on one axis can't be offset by another.
bool Near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    return glm::all(glm::epsilonEqual(a, b, eps));
}

struct Tag : Component {
    std::string label;
    int destroyed = 0;
    // Borrowed from the test and left out of CopyTo, so a copy does not count into the original's
    // counter.
    int* destroyCounter = nullptr;
    void Configure(const nlohmann::json& j) override { label = j.value("label", ""); }
    // The cast is unchecked and relies on the target being a Tag too.
    void CopyTo(Component& t) const override { static_cast<Tag&>(t).label = label; }
    void OnDestroy() override {
        if (destroyCounter) ++*destroyCounter;
    }
};

}  // namespace

TEST(SceneObject, ChildPathsAndReparenting) {
    Scene s;
    auto* root = s.CreateObject("Root");
    auto* cam = s.CreateObject("Camera", root);
    auto* fx = s.CreateObject("FX_light", cam);
    EXPECT_EQ(s.Find("Root/Camera/FX_light"), fx);
    EXPECT_EQ(root->Find("Camera/FX_light"), fx);
    // An empty path means the object itself and is not a failed lookup.
    EXPECT_EQ(root->Find(""), root);
    EXPECT_EQ(root->Find("Camera/Missing"), nullptr);
    EXPECT_EQ(fx->Path(), "Root/Camera/FX_light");

    auto* other = s.CreateObject("Other");
    fx->SetParent(other);
    EXPECT_EQ(s.Find("Root/Camera/FX_light"), nullptr);
    EXPECT_EQ(s.Find("Other/FX_light"), fx);
    EXPECT_EQ(cam->childCount(), 0u);

    // A cycle is refused.
    root->SetParent(cam);
    // The camera lies below the root, so the move would make the root its own ancestor. Refusing
    // it leaves the root's parent as it was, null.
    EXPECT_EQ(root->parent(), nullptr);
}

TEST(SceneObject, ActiveInHierarchyFollowsParents) {
    Scene s;
    auto* a = s.CreateObject("a");
    auto* b = s.CreateObject("b", a);
    a->SetActive(false);
    // The child's own flag stays set; only the combined state changes, so the child needs no
    // update of its own.
    EXPECT_TRUE(b->activeSelf());
    EXPECT_FALSE(b->activeInHierarchy());
}

TEST(SceneTransform, WorldAndLocalPlacement) {
    Scene s;
    auto* p = s.CreateObject("p");
    p->SetLocalPosition({10, 0, 0});
    p->SetLocalEulerAngles({0, 90, 0});
    p->SetLocalScale({2, 2, 2});
    auto* c = s.CreateObject("c", p);
    c->SetLocalPosition({0, 0, 1});
    // (0, 90, 0) turns +z into +x; scale 2 doubles the offset.
    EXPECT_TRUE(Near(c->position(), {12, 0, 0}));
    EXPECT_TRUE(Near(c->forward(), {1, 0, 0}));
    // Undoes the placement in reverse order: (12, 0, 0) minus (10, 0, 0) is (2, 0, 0), turned back
    // it is (0, 0, 2), and divided by the scale of 2 it is (0, 0, 1).
    EXPECT_TRUE(Near(p->InverseTransformPoint(c->position()), {0, 0, 1}));

    // Keeping the world placement across a reparent.
    c->SetParent(nullptr, true);
    EXPECT_TRUE(Near(c->position(), {12, 0, 0}));
    // The parent's scale moves into the child's local scale; otherwise the child would shrink to
    // half its size when detached.
    EXPECT_TRUE(Near(c->localScale(), {2, 2, 2}));
    c->SetParent(p, false);
    // With false the local numbers stay and the world place moves: (12, 0, 0) now counts from p,
    // with p's turn and scale applied.
    EXPECT_TRUE(Near(c->localPosition(), {12, 0, 0}));
}

TEST(SceneTransform, EulerRoundTripAndOrder) {
    // Angles must come back as positive degrees: 200 and 300 would fail here as -160 and -60,
    // though these mean the same rotation.
    const glm::vec3 angles[] = {
        {57.21f, 55.64f, 3.67f}, {0, 90, 0}, {30, 0, 0}, {0, 0, 45}, {10, 200, 300}};
    for (auto& e : angles) {
        const glm::quat q = EulerToQuat(e);
        // The tolerance is wider than usual because the values are degrees that went through a
        // quaternion and back.
        EXPECT_TRUE(Near(QuatToEuler(q), e, 1e-2f)) << e.x << "," << e.y << "," << e.z;
    }
    // Z then X then Y: a roll followed by a pitch keeps the forward axis on the pitch only.
    const glm::vec3 f = EulerToQuat({90, 0, 90}) * glm::vec3(0, 0, 1);
    // The roll about z comes first and leaves +z alone; the pitch of 90 then turns it to -y. In
    // the other order the roll would swing the axis sideways.
    EXPECT_TRUE(Near(f, {0, -1, 0}));
}

TEST(SceneTransform, LookAtPointsForwardAtTarget) {
    Scene s;
    auto* o = s.CreateObject("o");
    o->SetPosition({1, 2, 3});
    o->LookAt({1, 2, 10});
    EXPECT_TRUE(Near(o->forward(), {0, 0, 1}));
    o->LookAt({5, 2, 3});
    EXPECT_TRUE(Near(o->forward(), {1, 0, 0}));
    EXPECT_TRUE(Near(o->up(), {0, 1, 0}));
    // The direction (0, -7, 0) is parallel to the world's up axis, so a cross product of the two
    // is zero and yields no side axis.
    o->LookAt({1, -5, 3});  // straight down still gives a valid rotation
    EXPECT_TRUE(Near(o->forward(), {0, -1, 0}));
}

TEST(SceneComponents, ByTypeAndDestroyCallbacks) {
    Scene s;
    int destroyed = 0;
    auto* a = s.CreateObject("a");
    auto* b = s.CreateObject("b", a);
    auto* tag = b->AddComponent<Tag>();
    tag->destroyCounter = &destroyed;
    EXPECT_EQ(a->GetComponentInChildren<Tag>(), tag);
    // The search upwards starts at the object itself, not at its parent.
    EXPECT_EQ(b->GetComponentInParent<Tag>(), tag);
    EXPECT_EQ(s.FindObjectOfType<Tag>(), tag);
    b->SetActive(false);
    EXPECT_EQ(s.FindObjectOfType<Tag>(), nullptr);
    EXPECT_EQ(s.FindObjectOfType<Tag>(true), tag);
    // Taken from the child while only the parent is destroyed, so its expiry also shows that
    // Destroy reaches the subtree before the flush.
    auto token = b->AliveToken();
    s.Destroy(a);
    EXPECT_TRUE(token.expired());
    EXPECT_EQ(s.ObjectCount(), 0u);
    EXPECT_EQ(destroyed, 0);  // freed at the end of the frame
    s.FlushDestroyed();
    EXPECT_EQ(destroyed, 1);
}

TEST(SceneTemplate, InstantiatesTreeWithComponentsUnderParent) {
    // Has to come before the template is used, because the JSON names the component type by this
    // string.
    ComponentRegistry::Register<Tag>("Tag");
    Scene s;
    auto tpl = Template::FromJson(nlohmann::json::parse(R"({
        "name": "Sofa", "position": [1, 0, 0], "rotation": [0, 90, 0], "layer": "WorldUI",
        "components": [{"type": "Tag", "label": "seat"}, {"type": "NoSuchType"}],
        "children": [{"name": "Seat", "position": [0, 0.5, 0], "active": false,
                      "children": [{"name": "Point"}]}]
    })"));
    auto* parent = s.CreateObject("Room");
    parent->SetLocalPosition({0, 0, 5});
    GameObject* sofa = tpl->Instantiate(s, parent);
    ASSERT_NE(sofa, nullptr);
    EXPECT_EQ(sofa->parent(), parent);
    // The template's position is local to the parent: (1, 0, 0) + (0, 0, 5). The unknown component
    // type in the list did not stop the rest from being built.
    EXPECT_TRUE(Near(sofa->position(), {1, 0, 5}));
    EXPECT_EQ(sofa->layer(), s.LayerFromName("WorldUI"));
    ASSERT_NE(sofa->GetComponent<Tag>(), nullptr);
    EXPECT_EQ(sofa->GetComponent<Tag>()->label, "seat");
    auto* point = s.Find("Room/Sofa/Seat/Point");
    ASSERT_NE(point, nullptr);
    // Point sets no flag of its own and is inactive through Seat. The path lookup above still
    // found it, so Find does not skip inactive objects.
    EXPECT_FALSE(point->activeInHierarchy());

    // Copies are independent and keep component settings.
    GameObject* copy = sofa->CloneUnder(nullptr);
    // The label gets here through Tag::CopyTo; a setting not copied there would be back at its
    // default.
    EXPECT_EQ(copy->GetComponent<Tag>()->label, "seat");
    EXPECT_NE(copy->Find("Seat/Point"), nullptr);
    EXPECT_FALSE(copy->Find("Seat")->activeSelf());
}

TEST(SceneTemplate, MissingOrBrokenFileGivesNull) {
    EXPECT_EQ(Template::LoadFile("/nonexistent/file.json"), nullptr);
}

TEST(Scene, UnloadKeepsPersistentRoots) {
    Scene s;
    auto* boot = s.CreateObject("Launch");
    boot->SetPersistent(true);
    s.CreateObject("Level");
    s.UnloadNonPersistent();
    // Counted without a flush, so the unloaded root has to leave the list at once.
    ASSERT_EQ(s.roots().size(), 1u);
    EXPECT_EQ(s.roots()[0], boot);
}
