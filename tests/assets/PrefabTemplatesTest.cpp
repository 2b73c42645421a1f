// The shipped shop and character templates: every child path the world views bind, the counts
// the reference tables were authored for, tap colliders, the two looks, the animator contracts
// and a walkable studio whose routes reach every spot a figure is sent to.
#include <gtest/gtest.h>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/AnimEventRelay.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/host/EngineComponents.h"
#include "engine/input/BoxCollider.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

using namespace eng;

namespace {

const std::string kAssets = BS_DEFAULT_ASSET_DIR;

// Gives each test a fresh engine and gathers log lines other than Info in problems, so a test can
// require that loading a template raised no complaint.
class PrefabTest : public ::testing::Test {
  protected:
    // Components are registered before any template is loaded, since a template names them, and
    // the asset root is set before any controller is asked for. The listener comes last, so
    // messages from this setup do not land in problems.
    void SetUp() override {
        Engine::Reset();
        RegisterEngineComponents();
        Engine::Get().System<AnimatorSystem>().SetAssetRoot(kAssets);
        m_log = Log::AddListener([this](LogLevel l, std::string_view t) {
            if (l != LogLevel::Info) problems.emplace_back(t);
        });
    }
    // The listener captures this fixture, so it goes first; Reset can then log without reaching
    // problems.
    void TearDown() override {
        Log::RemoveListener(m_log);
        Engine::Reset();
    }
    // Returns null when the file does not load, so callers check before use. The object is created
    // without a parent and stays in the scene until it is destroyed or the engine is reset, which
    // lets a test hold several shops at once.
    GameObject* Make(const std::string& name) {
        auto t = Template::LoadFile(kAssets + "/Prefab/" + name + ".json");
        if (!t) return nullptr;
        return t->Instantiate(Engine::Get().GetScene(), nullptr);
    }
    // Counts direct children only. A missing path gives 0, so a wrong template shows up as a
    // failed count and not as a null access.
    static size_t Children(GameObject* root, const std::string& path) {
        GameObject* o = root->Find(path);
        return o ? o->children().size() : 0;
    }
    std::vector<std::string> problems;

  private:
    int m_log = 0;
};

std::string N(int i) {
    return std::to_string(i);
}

// Also reaches children that start hidden, such as furniture and camera models, because it walks
// the tree and not just the active part.
void ActivateAll(GameObject* o) {
    o->SetActive(true);
    for (GameObject* c : o->children())
        ActivateAll(c);
}

// True when a complete walkable route joins the two points. Each point is first snapped to the
// nearest polygon inside a box reaching 1 m sideways and 2 m up and down; a reference of 0 means
// the box held none.
bool Connected(const NavSurface& s, const glm::vec3& a, const glm::vec3& b) {
    dtNavMeshQuery* query = s.query();
    const float ext[3] = {1.0f, 2.0f, 1.0f};
    dtPolyRef ra = 0, rb = 0;
    float pa[3], pb[3];
    query->findNearestPoly(&a.x, ext, &s.filter(), &ra, pa);
    query->findNearestPoly(&b.x, ext, &s.filter(), &rb, pb);
    if (!ra || !rb) return false;
    dtPolyRef path[2048];
    int n = 0;
    const dtStatus st = query->findPath(ra, rb, pa, pb, &s.filter(), path, &n, 2048);
    // Detour also reports success for a route that ends at the closest reachable polygon, so
    // success alone proves nothing. The partial flag must be clear and the last polygon must be
    // the target's.
    return dtStatusSucceed(st) && !dtStatusDetail(st, DT_PARTIAL_RESULT) && n > 0 &&
           path[n - 1] == rb;
}

// Every path the shop views find (the area views' Init and the markers).
std::vector<std::string> ShopPaths() {
    std::vector<std::string> p;
    // The six children checked under every area given to this helper, whether or not it has a lock
    // marker.
    const auto area = [&](const std::string& a) {
        for (const char* c :
             {"Root", "Root/Center", "Root/WaitPlace", "FX_up2", "LockUI", "ClickArea"})
            p.push_back(a + "/" + c);
    };
    // The same children RoomMarker looks up, with LockUI put in front. Its first entry, BuildUI
    // itself, is covered because every path here runs through it. A path added to
    // RoomMarker::ChildPaths has to be added here by hand.
    const auto marker = [&](const std::string& a) {
        for (const char* c :
             {"BuildUI/Canvas/lock", "BuildUI/Canvas/bg", "BuildUI/Canvas/bg/btnBuild/build",
              "BuildUI/Canvas/bg/btnBuild/waitFill", "BuildUI/Canvas/bg/btnBuild/waitFill/waiting",
              "BuildUI/Canvas/bg/btnBuild/waitFill/timeTxt"})
            p.push_back(a + "/LockUI/" + c);
    };
    // Each floor adds 21 paths: six from area, six from marker and the nine below, so ten floors
    // give 210.
    for (int i = 1; i <= 10; ++i) {
        const std::string f = "PhotographArea/PhotoStudio_" + N(i);
        area(f);
        marker(f);
        for (const char* c :
             {"Root/Camera", "Root/Camera/Canvas/Root", "Root/Camera/progressUI/Root/btnTake",
              "Root/Camera/FX_light", "Root/Camera/FPV", "Root/Camera/CameraLv",
              "Root/Camera/TakePlace", "Root/StandPlace", "Root/Item"})
            p.push_back(f + "/" + c);
    }
    const std::string m = "MakeupArea/PowderRoom_1";
    area(m);
    marker(m);
    for (int i = 1; i <= 4; ++i) {
        p.push_back(m + "/Root/DressingTable/Table_" + N(i) + "/chair");
        p.push_back(m + "/Root/DressingTable/Table_" + N(i) + "/Char_dresser/Dresser");
    }
    p.push_back(m + "/Root/Step");
    for (const char* a : {"RestRoom", "OfficeRoom", "DiningRoom"}) {
        area(a);
        marker(a);
    }
    p.push_back("RestRoom/Root/Chair");
    p.push_back("RestRoom/Root/aiParent");
    p.push_back("DiningRoom/Root/Table");
    // Five groups of two tables, each with a progress bar and its fill, make 20 paths.
    for (int g = 1; g <= 5; ++g)
        for (int t = 1; t <= 2; ++t) {
            const std::string table =
                "DiningRoom/Root/Table/Group_" + N(g) + "/Tables/Table_" + N(t);
            p.push_back(table + "/progressUI");
            p.push_back(table + "/progressUI/Root/FillBG/BG/fill");
        }
    // The dress areas have their own unlock panel under Root/Floor, so that is checked here in
    // place of the marker paths.
    for (const char* d : {"ClothingArea/WeddingArea", "ClothingArea/SuitArea"}) {
        area(d);
        for (const char* c :
             {"Root/Floor/Clothes", "Root/Floor/UnlockUI", "Root/Floor/UnlockUI/Canvas",
              "Root/Floor/UnlockUI/Canvas/bg", "Root/Floor/UnlockUI/Canvas/bg/btnUnlock",
              "Root/Floor/UnlockUI/Canvas/bg/btnUnlock/unactive",
              "Root/Floor/UnlockUI/Canvas/bg/btnUnlock/Text", "Root/Floor/UnlockUI/Canvas/bg/txt",
              "Root/Floor/UnlockUI/Canvas/bg/btnRoom"})
            p.push_back(std::string(d) + "/" + c);
    }
    // The reception is checked without marker paths too; it adds its staff, queue and tip jar
    // objects.
    const std::string r = "ReceptionArea";
    area(r);
    for (const char* c :
         {"Root/ReceptionistPoint", "Root/SpawnPoint", "Root/QueueTr", "Root/Sofa", "Arrow/UpUI",
          "MoneyTip", "MoneyTip/progressUI/Root/btnTake/Image",
          "MoneyTip/progressUI/Root/btnTake/fill", "MoneyTip/progressUI/Root/btnTake/Text",
          "MoneyTip/Jar/gemJar", "MoneyTip/Jar/gemJar/gem", "MoneyTip/ClickArea"})
        p.push_back(r + "/" + c);
    return p;
}

// A path in the shop and the exact number of direct children expected there.
struct Count {
    const char* path;
    size_t n;
};
// Compared for equality in all five shops, so adding a chair or a stand to a template means
// changing the number here. The table-driven test further down only asks for enough places.
const Count kShopCounts[] = {
    {"ReceptionArea/Root/ReceptionistPoint", 4},
    {"ReceptionArea/Root/Sofa", 6},
    {"ReceptionArea/Root/SpawnPoint", 3},
    {"ClothingArea", 2},
    {"ClothingArea/WeddingArea/Root/Floor/Clothes", 9},
    {"ClothingArea/SuitArea/Root/Floor/Clothes", 9},
    {"ClothingArea/WeddingArea/Root/WaitPlace", 3},
    {"ClothingArea/SuitArea/Root/WaitPlace", 3},
    {"PhotographArea", 10},
    {"MakeupArea/PowderRoom_1/Root/DressingTable", 4},
    {"MakeupArea/PowderRoom_1/Root/Step", 5},
    {"RestRoom/Root/Chair", 4},
    {"DiningRoom/Root/Table", 5},
    {"ReceptionArea/MoneyTip/Jar/gemJar/gem", 30},
};

// Areas whose collider a locked area must still receive: outside Root, on "WorldUI".
std::vector<std::string> Tappable() {
    // Parents of a ClickArea, not the colliders themselves. MoneyTip is listed beside
    // ReceptionArea because it has a collider of its own. With the ten floors the list holds 18
    // entries.
    std::vector<std::string> a = {"MakeupArea/PowderRoom_1",
                                  "RestRoom",
                                  "OfficeRoom",
                                  "DiningRoom",
                                  "ClothingArea/WeddingArea",
                                  "ClothingArea/SuitArea",
                                  "ReceptionArea",
                                  "ReceptionArea/MoneyTip"};
    for (int i = 1; i <= 10; ++i)
        a.push_back("PhotographArea/PhotoStudio_" + N(i));
    return a;
}

// The last cap of a line's "MaxLv" list (the level it reaches at the top rank) and the number
// of ranks, read straight from a shipped table: row 2 names the columns.
struct LineCap {
    // Stays -1 when the table, column or line is not found, so a caller can tell that apart from a
    // real level 0.
    int maxLevel = -1;
    int ranks = 0;
};
// Returns the first row whose second cell equals the line name. A MaxLv cell of 5,10,15 gives
// maxLevel 15 and ranks 3: each entry overwrites the level and adds one rank.
LineCap Cap(const std::string& table, const std::string& line) {
    std::ifstream in(kAssets + "/refdata/" + table + ".txt");
    std::string row;
    std::getline(in, row);  // the table's title
    std::getline(in, row);
    std::vector<std::string> header;
    std::stringstream hs(row);
    for (std::string c; std::getline(hs, c, '\t');)
        header.push_back(c);
    const auto col = [&](const std::string& name) {
        for (size_t i = 0; i < header.size(); ++i)
            if (header[i] == name) return i;
        // One past the last column stands for a missing name. Rows no longer than the header are
        // then skipped by the size test below, and the default cap is returned.
        return header.size();
    };
    const size_t maxCol = col("MaxLv");
    while (std::getline(in, row)) {
        std::vector<std::string> cells;
        std::stringstream rs(row);
        for (std::string c; std::getline(rs, c, '\t');)
            cells.push_back(c);
        // The lengths are tested before cells[1] is read, so blank and short rows are skipped
        // without an access past the end.
        if (cells.size() <= maxCol || cells.size() < 2 || cells[1] != line) continue;
        LineCap cap;
        std::stringstream ls(cells[maxCol]);
        for (std::string v; std::getline(ls, v, ',');) {
            cap.maxLevel = std::stoi(v);
            ++cap.ranks;
        }
        return cap;
    }
    return {};
}

// Turns red, green and blue into text that can be compared and printed; alpha is left out. If the
// object or its renderer is missing in both shops, the two results are equal and the check for
// different colours fails.
std::string Color(GameObject* root, const std::string& path) {
    GameObject* o = root->Find(path);
    auto* mr = o ? o->GetComponent<MeshRenderer>() : nullptr;
    if (!mr) return {};
    const glm::vec4 c = mr->color();
    return std::to_string(c.x) + "," + std::to_string(c.y) + "," + std::to_string(c.z);
}

}  // namespace

// Loads the five shops one after another and holds each to the same paths, counts, hidden parts
// and tap colliders. SCOPED_TRACE adds the shop's name to any failure inside the loop.
TEST_F(PrefabTest, EveryShopInstantiatesWithEveryPathCountAndCollider) {
    for (int shop = 1; shop <= 5; ++shop) {
        SCOPED_TRACE("Factory_" + N(shop));
        GameObject* root = Make("Factory/Factory_" + N(shop));
        ASSERT_NE(root, nullptr);
        // Uses EXPECT, so one run lists every missing path of a shop and does not stop at the
        // first.
        for (const std::string& p : ShopPaths())
            EXPECT_NE(root->Find(p), nullptr) << p;
        for (const Count& c : kShopCounts)
            EXPECT_EQ(Children(root, c.path), c.n) << c.path;
        // A floor counts as indoor when it has a paper backdrop; its name does not tell.
        int indoor = 0;
        for (GameObject* f : root->Find("PhotographArea")->children()) {
            ASSERT_NE(f->name().find("PhotoStudio_"), std::string::npos);
            EXPECT_EQ(Children(f, "Root/Item"), 5u) << f->name();
            EXPECT_EQ(Children(f, "Root/Camera/CameraLv"), 5u) << f->name();
            indoor += f->Find("Root/Backdrop/Paper") ? 1 : 0;
        }
        EXPECT_EQ(indoor, 4);  // floors 1-4 indoor, 5-10 in the garden
        // What the floors show only on demand starts hidden.
        for (GameObject* f : root->Find("PhotographArea")->children()) {
            for (GameObject* c : f->Find("Root/Item")->children())
                EXPECT_FALSE(c->activeSelf());
            for (GameObject* c : f->Find("Root/Camera/CameraLv")->children())
                EXPECT_FALSE(c->activeSelf());
            // These start hidden because they belong to a moment in play: the take button, the
            // viewfinder and the building countdown, among others.
            for (const char* p : {"Root/Camera/Canvas/Root", "Root/Camera/progressUI/Root/btnTake",
                                  "Root/Camera/FPV", "LockUI/BuildUI/Canvas/bg/btnBuild/waitFill"})
                EXPECT_FALSE(f->Find(p)->activeSelf()) << f->name() << "/" << p;
        }
        for (GameObject* stand :
             root->Find("ClothingArea/WeddingArea/Root/Floor/Clothes")->children())
            EXPECT_EQ(Children(stand, "step"), 5u) << stand->name();  // one base per rank
        // The first child of a group is its Tables object, so this counts the tables and not the
        // group's own children.
        for (GameObject* g : root->Find("DiningRoom/Root/Table")->children())
            EXPECT_EQ(g->children().front()->children().size(), 2u) << g->name();
        // Layers are compared by number, so the name is resolved once against the current scene.
        const int worldUi = Engine::Get().GetScene().LayerFromName("WorldUI");
        for (const std::string& a : Tappable()) {
            GameObject* click = root->Find(a + "/ClickArea");
            ASSERT_NE(click, nullptr) << a;
            EXPECT_NE(click->GetComponent<BoxCollider>(), nullptr) << a;
            EXPECT_EQ(click->layer(), worldUi) << a;
            // Climbs from the collider to the top of the shop. An ancestor named Root would take
            // the collider with it when hidden, and a locked area could not be tapped.
            for (GameObject* up = click->parent(); up; up = up->parent())
                EXPECT_NE(up->name(), "Root") << a << ": the collider must not hide with Root";
        }
        // Removed before the next shop is made, so the five do not pile up in one scene.
        Engine::Get().GetScene().Destroy(root);
    }
    // The streamed text is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

// Compares the shipped tables with the scene, so that a level bought in play always has a place to
// show. Raising a cap in a table without adding objects to the shop fails here.
TEST_F(PrefabTest, TheSceneHoldsWhatTheTablesCanReach) {
    GameObject* shop = Make("Factory/Factory_1");
    ASSERT_NE(shop, nullptr);
    struct Case {
        const char* table;
        const char* line;
        const char* path;  // the places that level unlocks
        int perLevel;      // places per level
        int base;          // places at level 0
    };
    const Case cases[] = {
        {"reception", "Hire", "ReceptionArea/Root/ReceptionistPoint", 1, 0},
        {"restroom", "Hire", "RestRoom/Root/Chair", 1, 0},
        {"makeuproom", "AddDressingTable", "MakeupArea/PowderRoom_1/Root/DressingTable", 1, 0},
        {"makeuproom", "AddEquipment", "MakeupArea/PowderRoom_1/Root/Step", 1, 0},
        {"dress", "AddDress", "ClothingArea/WeddingArea/Root/Floor/Clothes", 1, 0},
        {"dress", "AddDress", "ClothingArea/SuitArea/Root/Floor/Clothes", 1, 0},
        {"floor", "AddEquipment", "PhotographArea/PhotoStudio_1/Root/Item", 1, 0},
        // Groups shown: level + 1.
        {"diningroom", "AddEquipment", "DiningRoom/Root/Table", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + "." + c.line);
        const LineCap cap = Cap(c.table, c.line);
        // Stops at a line that was not found; with -1 the comparison below would pass without
        // testing anything.
        ASSERT_GE(cap.maxLevel, 0);
        // Places needed are base + perLevel * maxLevel. The dining room has five groups and shows
        // one at level 0, so its top level may be at most 4: 1 + 1 * 4 = 5.
        EXPECT_GE(static_cast<int>(Children(shop, c.path)), c.base + c.perLevel * cap.maxLevel)
            << c.path;
    }
    // Two tables per dining group: the line's value 2L + 2 at the top level.
    int tables = 0;
    for (GameObject* g : shop->Find("DiningRoom/Root/Table")->children())
        tables += static_cast<int>(g->children().front()->children().size());
    // At level 4 the formula asks for 2 * 4 + 2 = 10 tables, which is five groups of two.
    EXPECT_GE(tables, 2 * Cap("diningroom", "AddEquipment").maxLevel + 2);
    // One camera model per floor rank, one stand base per dress-room rank.
    EXPECT_EQ(Children(shop, "PhotographArea/PhotoStudio_1/Root/Camera/CameraLv"),
              static_cast<size_t>(Cap("floor", "AddEquipment").ranks));
    EXPECT_EQ(Children(shop, "ClothingArea/WeddingArea/Root/Floor/Clothes/Clothes_1/step"),
              static_cast<size_t>(Cap("dress", "AddDress").ranks));
    // One scene floor per floor area of the room table.
    std::ifstream rooms(kAssets + "/refdata/room.txt");
    int floors = 0;
    // The tabs make this match a whole cell, so PhotoStudio is not found inside
    // OutdoorPhotoStudio. The two tests are joined with ||, so a row adds at most one.
    for (std::string row; std::getline(rooms, row);)
        floors += row.find("\tPhotoStudio\t") != std::string::npos ||
                  row.find("\tOutdoorPhotoStudio\t") != std::string::npos;
    EXPECT_EQ(static_cast<int>(Children(shop, "PhotographArea")), floors);
}

// Shops 1 and 3 must share their colours and shop 2 must differ, checked on the floor, a wall and
// a sofa. The queue's position stands for the layout.
TEST_F(PrefabTest, OddAndEvenShopsLookDifferentAndShareTheirLayout) {
    GameObject* a = Make("Factory/Factory_1");
    GameObject* b = Make("Factory/Factory_2");
    GameObject* c = Make("Factory/Factory_3");
    ASSERT_TRUE(a && b && c);
    for (const char* p :
         {"Ground/Floor", "Ground/Walls/Back/Panel", "ReceptionArea/Root/Sofa/Sofa_1/Seat"}) {
        EXPECT_NE(Color(a, p), Color(b, p)) << p;
        EXPECT_EQ(Color(a, p), Color(c, p)) << p;
    }
    EXPECT_EQ(a->Find("ReceptionArea/Root/QueueTr")->position(),
              b->Find("ReceptionArea/Root/QueueTr")->position());
}

// Checks the figures in two steps: the rig and controller common to all five, then the extras of
// the couple, the waiter and a few small templates.
TEST_F(PrefabTest, CharactersHaveTheirRigOutfitsAndAnimators) {
    struct Figure {
        const char* name;
        // The child that carries the Animator; the body parts are looked up below it, not below
        // the template's root.
        const char* animRoot;
        const char* controller;
    };
    const Figure figures[] = {{"Char_bride", "Char", "character"},
                              {"Char_bridegroom", "Char", "character"},
                              {"Char_waiter", "waiter", "waiter"},
                              {"Char_cameraman", "cameraman", "cameraman"},
                              {"Char_dresser", "Dresser", "dresser"}};
    for (const Figure& f : figures) {
        SCOPED_TRACE(f.name);
        GameObject* root = Make(std::string("Character/") + f.name);
        ASSERT_NE(root, nullptr);
        GameObject* anim = root->Find(f.animRoot);
        ASSERT_NE(anim, nullptr);
        auto* a = anim->GetComponent<Animator>();
        ASSERT_NE(a, nullptr);
        ASSERT_NE(a->controller(), nullptr);
        // A substring test, so the controller's source may be a path or carry an extension.
        EXPECT_NE(a->controller()->source().find(f.controller), std::string::npos);
        for (const char* part : {"Body", "Body/Head", "Body/ArmL", "Body/ArmR", "Body/LegL",
                                 "Body/LegR", "Body/Head/eyes/EyeL", "Body/Head/eyes/EyeR"})
            EXPECT_NE(anim->Find(part), nullptr) << part;
    }
    for (const char* couple : {"Char_bride", "Char_bridegroom"}) {
        SCOPED_TRACE(couple);
        // The couple is loaded a second time; the figures from the loop above are still in the
        // scene and do not matter here.
        GameObject* root = Make(std::string("Character/") + couple);
        for (const char* p :
             {"Char", "progressUI/Root/FillBG/BG/fill", "FX_Smoke", "VipCircle", "FaceUI",
              "FaceUI/Canvas/bg/icon", "FaceUI/Canvas/bg/Face_Happy", "FaceUI/Canvas/bg/Face_Sad",
              "FaceUI/Canvas/bg/Face_Angry", "Char/Body/Head/Hair"})
            EXPECT_NE(root->Find(p), nullptr) << p;
        EXPECT_NE(root->GetComponent<NavAgent>(), nullptr);
        EXPECT_NE(root->Find("Char")->GetComponent<AnimEventRelay>(), nullptr);
        // Matches the nine stands counted in each dress area, so a stand added there needs an
        // outfit on both figures.
        EXPECT_EQ(Children(root, "Char/Body/Wedding"), 9u);  // one outfit per dress stand
        for (GameObject* w : root->Find("Char/Body/Wedding")->children())
            EXPECT_FALSE(w->activeSelf());
        for (const char* p : {"FaceUI", "progressUI", "VipCircle"})
            EXPECT_FALSE(root->Find(p)->activeSelf()) << p;
        EXPECT_EQ(Children(root, "Char/Body/Normal"), 4u);
        EXPECT_EQ(Children(root, "Char/Body/Head/Heads"), 3u);
        EXPECT_EQ(Children(root, "Char/Body/Head/Hair"), 4u);
        for (GameObject* h : root->Find("Char/Body/Head/Hair")->children())
            EXPECT_NE(h->name().find("Hairs"), std::string::npos);
    }
    GameObject* bride = Make("Character/Char_bride");
    EXPECT_NE(bride->Find("Char/Body/Head/Voile"), nullptr);
    EXPECT_NE(bride->Find("Char/Body/ArmR/Arm"), nullptr);
    EXPECT_FALSE(bride->Find("Char/Body/Head/Voile")->activeSelf());
    GameObject* waiter = Make("Character/Char_waiter");
    EXPECT_NE(waiter->Find("FX_waiter"), nullptr);
    EXPECT_NE(waiter->Find("progressUI/Root/FillBG/BG/fill"), nullptr);
    // Only proves that the template loads.
    EXPECT_NE(Make("Prop/gem"), nullptr);
    // Text (TMP) is the child that FxEarnProxy binds for its cash label.
    EXPECT_NE(Make("Particle/FlyTxt")->Find("Text (TMP)"), nullptr);
    EXPECT_TRUE(problems.empty()) << problems.front();
}

// Parameters are found by name and clips report by event, so a renamed parameter or a lost event
// would leave a view waiting. This test pins both down.
TEST_F(PrefabTest, ControllersCarryTheParametersAndEventsTheViewsWaitFor) {
    auto& sys = Engine::Get().System<AnimatorSystem>();
    struct Param {
        const char* controller;
        const char* name;
        AnimParamType type;
    };
    const Param params[] = {
        {"character", "Idle", AnimParamType::Bool},
        {"character", "Sit", AnimParamType::Bool},
        {"character", "Eatting", AnimParamType::Bool},
        {"character", "Sex", AnimParamType::Bool},
        {"character", "pose", AnimParamType::Int},
        {"eyes", "idleNum", AnimParamType::Int},
        {"photo_camera", "photo", AnimParamType::Trigger},
        {"dresser", "Take", AnimParamType::Trigger},
        {"cameraman", "Sit", AnimParamType::Bool},
        {"cameraman", "Idle", AnimParamType::Bool},
        {"cameraman", "Take", AnimParamType::Bool},
        {"waiter", "Idle", AnimParamType::Bool},
    };
    for (const Param& p : params) {
        auto c = sys.LoadController(p.controller);
        ASSERT_NE(c, nullptr) << p.controller;
        const int i = c->FindParameter(p.name);
        // Stops the test on a missing name, because the index is used on the next line.
        ASSERT_GE(i, 0) << p.controller << "." << p.name;
        EXPECT_EQ(c->parameters()[static_cast<size_t>(i)].type, p.type) << p.name;
    }
    // Only the admiring pose (6) reports its end; the photo poses hold without events.
    auto character = sys.LoadController("character");
    for (const auto& clip : character->clips()) {
        // Both conditions are needed, as variant 6 of another motion must carry no event.
        const bool admire = clip.motion == Motion::Pose && clip.variant == 6;
        EXPECT_EQ(clip.events.size(), admire ? 1u : 0u) << clip.name;
    }
    // The shot: pose changes as value events, the photo (value 2) as the last value event.
    auto camera = sys.LoadController("photo_camera");
    int shots = 0, lastValue = 0, poses = 0;
    for (const auto& clip : camera->clips())
        for (const auto& e : clip.events)
            if (e.hasValue) {
                // Overwritten at each value event, so it ends as the last one visited. The check
                // therefore depends on the order of clips and of events within them.
                lastValue = e.value;
                shots += e.value == 2;
                // Counts the photo event too. With exactly one shot, at least 2 here means at
                // least one real pose change.
                poses += 1;
            }
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(lastValue, 2);
    EXPECT_GE(poses, 2);
    int makeupEvents = 0;
    for (const auto& clip : sys.LoadController("dresser")->clips())
        makeupEvents += static_cast<int>(clip.events.size());
    // MakeUpView ends a job on the artist's clip event. With none, each make-up would run until
    // the fallback timer.
    EXPECT_EQ(makeupEvents, 1);
    EXPECT_NE(sys.LoadController("room"), nullptr);
}

// Collects the positions figures are sent to, then asks for a full route from the first spawn
// point to each. The offsets are written out here and not read from the views, so a view that
// changes its spacing needs the same change here.
TEST_F(PrefabTest, EverySpotAFigureIsSentToIsReachableFromTheEntrance) {
    GameObject* shop = Make("Factory/Factory_1");
    ASSERT_NE(shop, nullptr);
    // Fully built: every area open and every piece of furniture out (the most obstacles).
    ActivateAll(shop);
    NavSystem& nav = Engine::Get().System<NavSystem>();
    ASSERT_TRUE(nav.EnsureSurface());
    const NavSurface& s = nav.surface();

    std::vector<std::pair<std::string, glm::vec3>> spots;
    const auto add = [&](const std::string& name, const glm::vec3& p) {
        spots.emplace_back(name, p);
    };
    const auto at = [&](const std::string& path) { return shop->Find(path); };
    // The spawn points must be added first, because the front of the list serves as the start of
    // every route.
    for (GameObject* sp : at("ReceptionArea/Root/SpawnPoint")->children())
        add(sp->name(), sp->position());
    add("first spawn + 7",
        at("ReceptionArea/Root/SpawnPoint")->children().front()->position() + glm::vec3(7, 0, 0));
    const glm::vec3 q = at("ReceptionArea/Root/QueueTr")->position();
    // Five couples in a line along -x, 1.2 m apart, with partners 0.4 m to either side. The last
    // pair stands 4.8 m behind the first.
    for (int r = 0; r < 5; ++r)
        for (float side : {0.4f, -0.4f})
            add("queue " + N(r), q + glm::vec3(-1.2f * r, 0, side));
    // A couple stands 2.5 m in front of each receptionist point, 0.8 m between partners. This uses
    // the point's own axes, so a turned desk is handled too.
    for (GameObject* spot : at("ReceptionArea/Root/ReceptionistPoint")->children())
        for (float side : {0.4f, -0.4f})
            add("at " + spot->name(),
                spot->position() + spot->forward() * 2.5f + spot->right() * side);
    for (GameObject* sofa : at("ReceptionArea/Root/Sofa")->children())
        add(sofa->name(), sofa->position());
    for (const char* room : {"ClothingArea/WeddingArea", "ClothingArea/SuitArea"}) {
        for (GameObject* st : at(std::string(room) + "/Root/Floor/Clothes")->children())
            add(st->name(), st->position() + st->forward());
        for (GameObject* w : at(std::string(room) + "/Root/WaitPlace")->children())
            add(w->name(), w->position());
    }
    for (GameObject* t : at("MakeupArea/PowderRoom_1/Root/DressingTable")->children()) {
        GameObject* chair = t->Find("chair");
        add(t->name() + " chair", chair->position());
        // The bride sits on the chair while the groom waits 3 m behind it.
        add(t->name() + " groom", chair->position() - chair->forward() * 3.0f);
    }
    for (GameObject* f : at("PhotographArea")->children()) {
        GameObject* stand = f->Find("Root/StandPlace");
        for (float side : {0.4f, -0.4f})
            add(f->name() + " stand", stand->position() + stand->right() * side);
        add(f->name() + " camera", f->Find("Root/Camera/TakePlace")->position());
    }
    // Guests sit 1 m to either side of a table along z, so ten tables give 20 spots.
    for (GameObject* g : at("DiningRoom/Root/Table")->children())
        for (GameObject* t : g->children().front()->children())
            for (float dz : {1.0f, -1.0f})
                add(g->name() + "/" + t->name(), t->position() + glm::vec3(0, 0, dz));
    for (GameObject* c : at("RestRoom/Root/Chair")->children())
        add(c->name(), c->position());

    dtNavMeshQuery* query = s.query();
    const float ext[3] = {0.5f, 2.0f, 0.5f};
    // Returns the nearest polygon, 0 when there is none, and writes the snapped point to on. That
    // point means something only when the result is not 0.
    const auto poly = [&](const glm::vec3& p, glm::vec3& on) {
        dtPolyRef ref = 0;
        float pt[3];
        query->findNearestPoly(&p.x, ext, &s.filter(), &ref, pt);
        on = {pt[0], pt[1], pt[2]};
        return ref;
    };
    glm::vec3 startOn;
    const dtPolyRef start = poly(spots.front().second, startOn);
    ASSERT_NE(start, 0u);
    // The start itself is in the list too and gives a route within its own polygon.
    for (const auto& [name, p] : spots) {
        SCOPED_TRACE(name);
        glm::vec3 on;
        const dtPolyRef end = poly(p, on);
        ASSERT_NE(end, 0u) << "no surface within 0.5 m";
        // The arrival tests allow 0.1 m; figures are placed exactly where they stop.
        EXPECT_LT(glm::length(glm::vec2(on.x - p.x, on.z - p.z)), 0.35f);
        dtPolyRef path[1024];
        int n = 0;
        const dtStatus st =
            query->findPath(start, end, &startOn.x, &on.x, &s.filter(), path, &n, 1024);
        EXPECT_TRUE(dtStatusSucceed(st));
        EXPECT_FALSE(dtStatusDetail(st, DT_PARTIAL_RESULT));
        // Has to hold before path[n - 1] is read.
        ASSERT_GT(n, 0);
        EXPECT_EQ(path[n - 1], end);
    }
}

// Repeats the route check with a much wider agent on a shop of the other look, between room
// centres and not single seats, since furniture may stand closer together than that.
TEST_F(PrefabTest, RoutesBetweenRoomsAreAtLeastOneAndAHalfMetresWide) {
    GameObject* shop = Make("Factory/Factory_2");
    ASSERT_NE(shop, nullptr);
    ActivateAll(shop);
    // A 0.75 m agent only passes where the way is 1.5 m wide.
    NavSystem& nav = Engine::Get().System<NavSystem>();
    // Starts from the current settings so only the radius changes. They must be set before
    // EnsureSurface, or the surface tested would be for the normal agent.
    NavBuildSettings wide = nav.buildSettings();
    wide.agentRadius = 0.75f;
    nav.SetBuildSettings(wide);
    ASSERT_TRUE(nav.EnsureSurface());
    const auto mid = [&](const std::string& path, glm::vec3 local = {}) {
        GameObject* o = shop->Find(path);
        // A missing object gives a point a million metres away, where no polygon is in reach.
        // Connected then returns false and the hub is reported by name, with no null access. The
        // offset is added along world axes and does not turn with the object.
        return o ? o->position() + local : glm::vec3(1e6f);
    };
    const glm::vec3 entrance = mid("ReceptionArea/Root/SpawnPoint/Spawn_2");
    const std::pair<const char*, glm::vec3> hubs[] = {
        {"queue", mid("ReceptionArea/Root/QueueTr")},
        {"lobby", mid("ReceptionArea/Root/Center")},
        {"wedding room", mid("ClothingArea/WeddingArea/Root/WaitPlace/Wait_2")},
        {"suit room", mid("ClothingArea/SuitArea/Root/WaitPlace/Wait_2")},
        {"make-up room", mid("MakeupArea/PowderRoom_1", {0, 0, -2})},
        {"dining room", mid("DiningRoom", {0, 0, 0})},
        {"lounge", mid("RestRoom", {0, 0, -1.6f})},
        {"tip jar", mid("ReceptionArea/MoneyTip", {0, 0, 1.5f})},
    };
    for (const auto& [name, p] : hubs)
        EXPECT_TRUE(Connected(nav.surface(), entrance, p)) << name;
    // Each floor is tested 4 m along -z from its origin, not at the origin itself.
    for (GameObject* f : shop->Find("PhotographArea")->children())
        EXPECT_TRUE(Connected(nav.surface(), entrance, f->position() + glm::vec3(0, 0, -4)))
            << f->name();
}
