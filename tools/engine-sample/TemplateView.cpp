/*
 * Fills a scene from JSON templates and dresses it for viewing: a factory template gets open,
 * half-built and locked areas plus posed figures, while the lineup views get rows of figures on a
 * plain floor. Build picks the view, makes the objects and then sets the camera over the view's
 * ground point. Along the way Spawn collects eye animators, and Showcase collects camera animators
 * and walking figures with their routes. Animate works from those lists, so Build has to come
 * first and the collected objects must outlive the calls to Animate.
 */
#include "TemplateView.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/host/EngineComponents.h"
#include "engine/nav/NavSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

using namespace eng;

namespace {

// The game's camera rig: turned 55.6 degrees, looking down 57 degrees.
const glm::vec3 kRigEuler(57.0f, 55.6f, 0.0f);

// At the rig's 57 degree pitch and height 30, the line from the rig to the ground point is 30 /
// sin 57 = 35.8 units long, and zoom eats into that length. Zoom 10 leaves the camera 25.8 units
// away, and the closeup's 29 leaves 6.8.
struct ViewSpec {
    const char* name;
    glm::vec3 ground;  // the point in the middle of the picture
    float zoom;        // the camera's forward offset on the rig, 0..15
    float height;
};
const ViewSpec kViews[] = {
    {"default", {4, 0, -14}, 0, 30},    {"map", {12, 0, -3.5f}, 0, 78},
    {"reception", {5, 0, -20}, 10, 30}, {"dress", {-8, 0, -4}, 9, 30},
    {"makeup", {14, 0, -3}, 11, 30},    {"floor", {-16.75f, 0, 11}, 12, 30},
    {"garden", {34, 0, -8}, 0, 30},     {"dining", {-15, 0, -21}, 8, 30},
    {"lounge", {-8, 0, 19}, 8, 30},     {"figures", {0, 0, 0}, 12, 30},
    {"closeup", {0, 0, -1.2f}, 29, 30},
};

// A function-local static, created on first use and shared by TemplateView objects for the rest of
// the run. The key is the template name without its directory, which assumes one asset directory
// per run.
std::map<std::string, std::shared_ptr<Template>>& Cache() {
    static std::map<std::string, std::shared_ptr<Template>> cache;  // tool-local template cache
    return cache;
}

// A failed load is stored as null too, so the file is tried once and the error logged once however
// often the name is asked for. Callers have to test the result.
std::shared_ptr<Template> Load(const std::string& dir, const std::string& name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    auto t = Template::LoadFile(dir + "/" + name + ".json");
    if (!t) Log::Error("template {} not found under {}", name, dir);
    cache[name] = t;
    return t;
}

void Show(GameObject* root, const std::string& path, bool on) {
    if (GameObject* o = root ? root->Find(path) : nullptr) o->SetActive(on);
}

// Tries the child names in this order and returns the first animator it meets, since the animated
// body is named differently per figure kind. The figure must not be null; null comes back when
// none of these children carries an animator.
Animator* Anim(GameObject* figure) {
    for (const char* n : {"Char", "waiter", "cameraman", "Dresser"})
        if (GameObject* o = figure->Find(n))
            if (auto* a = o->GetComponent<Animator>()) return a;
    return nullptr;
}

// From 0 up the number picks a wedding outfit, below 0 an everyday one: 2 shows Wedding_3, -1
// shows Normal_1, and -6 wraps round to Normal_2 because 1 + (6 - 1) % 4 = 2. The everyday parts
// are hidden first, so a second call can move a figure from everyday to wedding clothes. Wedding
// parts are not hidden here, so pick a wedding outfit once per figure.
void Outfit(GameObject* fig, int wedding) {
    for (int i = 1; i <= 4; ++i)
        Show(fig, "Char/Body/Normal/Normal_" + std::to_string(i), false);
    if (wedding < 0) {
        Show(fig, "Char/Body/Normal/Normal_" + std::to_string(1 + (-wedding - 1) % 4), true);
        return;
    }
    Show(fig, "Char/Body/Wedding/Wedding_" + std::to_string(wedding + 1), true);
}

}  // namespace

bool TemplateView::KnownView(const std::string& view) {
    return std::any_of(std::begin(kViews), std::end(kViews),
                       [&](const ViewSpec& v) { return view == v.name; });
}

// Sets the camera on a rig so that the middle of the picture falls on the ground point. The rig
// must be turned before its forward vector is read, and it must look down, since the height is
// divided by -f.y.
void TemplateView::Look(Scene& scene, const glm::vec3& ground, float zoom, float height) {
    GameObject* rig = scene.CreateObject("CameraRig");
    rig->SetLocalEulerAngles(kRigEuler);
    const glm::vec3 f = rig->forward();
    // Going back along f by height / -f.y lifts the rig by exactly height: at 30, f.y is -0.839,
    // the step is 35.8, and 35.8 * 0.839 = 30. Zoom then slides the camera along the same line, so
    // the middle point stays put.
    rig->SetLocalPosition(ground - f * (height / -f.y));
    GameObject* cam = scene.CreateObject("Main Camera", rig);
    cam->SetLocalPosition({0, 0, zoom});
    m_camera = cam->AddComponent<Camera>();
    m_camera->Configure(
        {{"fieldOfView", 40}, {"near", 0.5}, {"far", 400}, {"background", "#F3E5C8"}});
}

// Position and yaw are local to the parent. Returns null if the template is missing, which Load
// has already logged. Eye animators are remembered for Animate; a figure without them is still
// returned.
GameObject* TemplateView::Spawn(Scene& scene, const std::string& name, GameObject* parent,
                                const glm::vec3& at, float yaw) {
    auto t = Load(m_dir, "Prefab/Character/" + name);
    if (!t) return nullptr;
    GameObject* o = t->Instantiate(scene, parent);
    o->SetLocalPosition(at);
    o->SetLocalEulerAngles({0, yaw, 0});
    if (GameObject* eyes = o->FindDeep("eyes"))
        if (auto* a = eyes->GetComponent<Animator>()) m_eyes.push_back(a);
    return o;
}

// A bride and groom side by side (bride 0.4 to the figure's left), each with an outfit:
// a negative number is an everyday outfit.
GameObject* TemplateView::Couple(Scene& scene, const glm::vec3& at, float yaw, int dress, int suit,
                                 bool wedding) {
    const float a = glm::radians(yaw);
    // The figure's right-hand side on the ground: yaw 0 gives +x and yaw 90 gives -z, so a bride
    // at yaw 90 stands 0.4 towards +z.
    const glm::vec3 right(std::cos(a), 0, -std::sin(a));
    GameObject* bride = Spawn(scene, "Char_bride", nullptr, at - right * 0.4f, yaw);
    GameObject* groom = Spawn(scene, "Char_bridegroom", nullptr, at + right * 0.4f, yaw);
    if (!bride || !groom) return nullptr;
    // Turns a zero-based everyday index into Outfit's negative form: 0 becomes -1 and shows
    // Normal_1, 4 becomes -5 and wraps back to Normal_1.
    Outfit(bride, wedding ? dress : -dress - 1);
    Outfit(groom, wedding ? suit : -suit - 1);
    Anim(bride)->SetBool("Sex", true);
    return bride;
}

// Works on an already instanced shop in two stages: it first opens, locks and stocks the areas,
// then reads the positions of spots inside them to place the figures. Cameras and walkers met on
// the way go into the lists that Animate drives.
void TemplateView::Showcase(Scene& scene, GameObject* shop) {
    // 0 open, 1 being built, 2 locked.
    const auto state = [&](const std::string& path, int s) {
        GameObject* a = shop->Find(path);
        if (!a) return;
        // Root and LockUI are switched as opposites. Inside LockUI, state 1 shows waitFill and
        // state 2 shows build; in state 0 both are off along with their parent.
        Show(a, "Root", s == 0);
        Show(a, "LockUI", s != 0);
        Show(a, "LockUI/BuildUI/Canvas/bg/btnBuild/waitFill", s == 1);
        Show(a, "LockUI/BuildUI/Canvas/bg/btnBuild/build", s == 2);
    };
    for (int i = 1; i <= 10; ++i) {
        const std::string f = "PhotographArea/PhotoStudio_" + std::to_string(i);
        const int s = i <= 3 || i == 5 ? 0 : i == 4 ? 1 : 2;
        state(f, s);
        // Higher studios show more: 3 items in studio 1, 4 in studio 2 and 5 from studio 3 on.
        for (int k = 1; k <= std::min(5, i + 2); ++k)
            Show(shop, f + "/Root/Item/Item_" + std::to_string(k), true);
        Show(shop, f + "/Root/Camera/CameraLv/Lv_" + std::to_string(std::min(i, 5)), true);
        if (GameObject* cam = shop->Find(f + "/Root/Camera"))
            if (auto* a = cam->GetComponent<Animator>()) m_cameras.push_back(a);
    }
    state("MakeupArea/PowderRoom_1", 0);
    state("RestRoom", 0);
    state("OfficeRoom", 2);
    state("DiningRoom", 0);
    Show(shop, "MakeupArea/PowderRoom_1/Root/DressingTable/Table_4", false);
    for (int k = 1; k <= 3; ++k)
        Show(shop, "MakeupArea/PowderRoom_1/Root/Step/Step_" + std::to_string(k), true);
    for (int k = 1; k <= 3; ++k)
        Show(shop, "DiningRoom/Root/Table/Group_" + std::to_string(k), true);
    for (int k = 1; k <= 2; ++k)
        Show(shop, "RestRoom/Root/Chair/Chair_" + std::to_string(k), true);
    for (int k = 1; k <= 12; ++k)
        Show(shop, "ReceptionArea/MoneyTip/Jar/gemJar/gem/Gem_" + std::to_string(k), true);
    // Dress rooms at rank 2: six gowns and four suits on show, the next one for sale.
    const struct {
        const char* room;
        int shown;
    } rooms[] = {{"ClothingArea/WeddingArea", 6}, {"ClothingArea/SuitArea", 4}};
    for (const auto& r : rooms) {
        const std::string base = std::string(r.room) + "/Root/Floor/Clothes/Clothes_";
        for (int i = 1; i <= 9; ++i) {
            Show(shop, base + std::to_string(i), i <= r.shown);
            Show(shop, base + std::to_string(i) + "/step/Step_1", false);
            Show(shop, base + std::to_string(i) + "/step/Step_2", true);
        }
        // The first garment not on show marks the place of the unlock panel: Clothes_7 for gowns,
        // Clothes_5 for suits. The loop above switched it off, but its position can still be read.
        GameObject* next = shop->Find(base + std::to_string(r.shown + 1));
        GameObject* unlock = shop->Find(std::string(r.room) + "/Root/Floor/UnlockUI");
        if (next && unlock) unlock->SetPosition(next->position());
    }

    const auto pos = [&](const std::string& path) {
        GameObject* o = shop->Find(path);
        return o ? o->position() : glm::vec3(0.0f);
    };
    // Receptionists and the couples at the reception.
    for (int i = 1; i <= 3; ++i) {
        GameObject* spot =
            shop->Find("ReceptionArea/Root/ReceptionistPoint/Point_" + std::to_string(i));
        if (spot) Spawn(scene, "Char_waiter", nullptr, spot->position(), 180);
    }
    const glm::vec3 front =
        pos("ReceptionArea/Root/ReceptionistPoint/Point_1") + glm::vec3(0, 0, -2.5f);
    Couple(scene, front, 0, 0, 0, false);
    const glm::vec3 queue = pos("ReceptionArea/Root/QueueTr");
    for (int r = 0; r < 3; ++r)
        Couple(scene, queue + glm::vec3(-1.2f * r, 0, 0), 90, r + 1, r + 2, false);
    // Seated on sofas, waiting for a floor.
    for (int s : {1, 5}) {
        GameObject* sofa = shop->Find("ReceptionArea/Root/Sofa/Sofa_" + std::to_string(s));
        if (!sofa) continue;
        for (float side : {0.4f, -0.4f}) {
            GameObject* f =
                Spawn(scene, side > 0 ? "Char_bride" : "Char_bridegroom", sofa, {side, 0, 0}, 0);
            if (!f) continue;
            // Sofa 1 gives -2 and -3, sofa 5 gives -6 and -7; through the wrap in Outfit both
            // pairs end up in Normal_2 and Normal_3.
            Outfit(f, -s - (side > 0 ? 0 : 1) - 1);
            Anim(f)->SetBool("Sit", true);
        }
    }
    // Dress rooms: a bride admiring her gown, one changing; a groom in his suit.
    {
        GameObject* stand = shop->Find("ClothingArea/WeddingArea/Root/Floor/Clothes/Clothes_3");
        const glm::vec3 p = stand->position() + stand->forward();
        GameObject* b = Couple(scene, p + glm::vec3(0.4f, 0, -0.6f), 180, 2, 1, false);
        Outfit(b, 2);
        Anim(b)->SetInteger("pose", 6);
        Show(b, "FaceUI", true);
        // World angles, not local ones, so the bubble leans towards the camera whichever way the
        // bride is turned; they are near the rig's 57 and 55.6.
        if (GameObject* face = b->Find("FaceUI")) face->SetEulerAngles({46, 50, 0});
        GameObject* s1 = shop->Find("ClothingArea/WeddingArea/Root/Floor/Clothes/Clothes_6");
        GameObject* changer =
            Spawn(scene, "Char_bride", nullptr, s1->position() + s1->forward(), 0);
        Outfit(changer, -3);
        Show(changer, "progressUI", true);
        GameObject* wait = shop->Find("ClothingArea/WeddingArea/Root/WaitPlace/Wait_3");
        Outfit(Spawn(scene, "Char_bridegroom", nullptr, wait->position(), 200), -4);
        wait->SetActive(false);
        GameObject* suit = shop->Find("ClothingArea/SuitArea/Root/Floor/Clothes/Clothes_2");
        GameObject* g =
            Spawn(scene, "Char_bridegroom", nullptr, suit->position() + suit->forward(), 180);
        Outfit(g, 1);
        Anim(g)->SetInteger("pose", 6);
        GameObject* w2 = shop->Find("ClothingArea/SuitArea/Root/WaitPlace/Wait_1");
        GameObject* wb = Spawn(scene, "Char_bride", nullptr, w2->position(), 160);
        Outfit(wb, 4);
        w2->SetActive(false);
    }
    // Make-up: the bride seated, the artist at work, the groom behind.
    if (GameObject* chair =
            shop->Find("MakeupArea/PowderRoom_1/Root/DressingTable/Table_1/chair")) {
        GameObject* b = Spawn(scene, "Char_bride", chair, {0, 0, 0}, 0);
        Outfit(b, 5);
        Anim(b)->SetBool("Sit", true);
        Outfit(Spawn(scene, "Char_bridegroom", nullptr, chair->position() - chair->forward() * 3.0f,
                     0),
               5);
        if (GameObject* artist = shop->Find(
                "MakeupArea/PowderRoom_1/Root/DressingTable/Table_1/Char_dresser/Dresser"))
            artist->GetComponent<Animator>()->SetTrigger("Take");
    }
    // Photo floors: couples posing, a photographer at the first camera.
    const int poses[] = {2, 5, 0, 0, 1};
    // Floor 3 is open too but stays empty. Poses are looked up by floor number minus one, so
    // floors 1, 2 and 5 use 2, 5 and 1.
    for (int i : {1, 2, 5}) {
        const std::string f = "PhotographArea/PhotoStudio_" + std::to_string(i);
        GameObject* stand = shop->Find(f + "/Root/StandPlace");
        if (!stand) continue;
        for (float side : {0.4f, -0.4f}) {
            GameObject* fig =
                Spawn(scene, side > 0 ? "Char_bride" : "Char_bridegroom", stand, {side, 0, 0}, 0);
            Outfit(fig, i + (side > 0 ? 0 : 2));
            Animator* a = Anim(fig);
            a->SetBool("Sex", side > 0);
            a->SetInteger("pose", poses[i - 1]);
            if (side > 0) {
                Show(fig, "Char/Body/Head/Voile", true);
                Show(fig, "Char/Body/ArmR/Arm", true);
            }
        }
    }
    if (GameObject* take = shop->Find("PhotographArea/PhotoStudio_1/Root/Camera/TakePlace")) {
        GameObject* p = Spawn(scene, "Char_cameraman", nullptr, take->position(), 0);
        Anim(p)->SetBool("Idle", true);
        Anim(p)->SetBool("Take", true);
    }
    if (GameObject* chair = shop->Find("RestRoom/Root/Chair/Chair_1")) {
        GameObject* p =
            Spawn(scene, "Char_cameraman", shop->Find("RestRoom/Root/aiParent"), {0, 0, 0}, 0);
        // He is a child of aiParent while the chair hangs elsewhere in the tree, so he is moved in
        // world space after spawning.
        p->SetPosition(chair->position());
        p->SetLocalEulerAngles({0, 180, 0});
        Anim(p)->SetBool("Sit", true);
    }
    // Dining: a couple at the first table.
    if (GameObject* table = shop->Find("DiningRoom/Root/Table/Group_1/Tables/Table_1")) {
        for (float dz : {1.0f, -1.0f}) {
            GameObject* f = Spawn(scene, dz > 0 ? "Char_bride" : "Char_bridegroom", nullptr,
                                  table->position() + glm::vec3(0, 0, dz), dz > 0 ? 180.0f : 0.0f);
            Outfit(f, 6);
            Anim(f)->SetBool("Eatting", true);
        }
        Show(table, "progressUI", true);
    }
    // Couples walking the corridors.
    const glm::vec3 routes[][2] = {
        {{-12, 0, -13}, {16, 0, -13}}, {{-20, 0, 2}, {18, 0, 2}}, {{21, 0, -26}, {21, 0, 14}}};
    int n = 0;
    for (const auto& r : routes) {
        for (int k = 0; k < 2; ++k) {
            const glm::vec3 side(0, 0, k == 0 ? 0.4f : -0.4f);
            GameObject* f =
                Spawn(scene, k == 0 ? "Char_bride" : "Char_bridegroom", nullptr, r[0], 90);
            // Skipping the whole entry keeps m_walkers, m_walkFrom and m_walkTo the same length;
            // Animate reads them with one index.
            if (!f) continue;
            // Route 0 wears Normal_1 and Normal_2, route 1 Wedding_2 and Wedding_4, route 2
            // Normal_3 and Normal_4.
            Outfit(f, n == 1 ? n + 2 * k : -n - k - 1);
            m_walkers.push_back(f);
            m_walkFrom.push_back(r[0] + side);
            m_walkTo.push_back(r[1] + side);
        }
        ++n;
    }
}

void TemplateView::Figures(Scene& scene) {
    Scene& s = scene;
    GameObject* floor = s.CreateObject("LineupFloor");
    floor->SetLocalScale({40, 0.1f, 40});
    floor->SetLocalPosition({0, -0.05f, 0});
    floor->AddComponent<MeshRenderer>()->Configure({{"mesh", "box"}, {"color", "#D9B38C"}});
    // Rows across the screen, every figure facing the camera.
    const glm::vec3 across(0.565f, 0, -0.825f), away(0.825f, 0, 0.565f);
    // The rig's heading plus 180 degrees, so the figures look back at the camera.
    const float face = 235.6f;
    // The two axes are the rig's heading laid on the ground: sin 55.6 = 0.825 and cos 55.6 =
    // 0.565. A larger x moves right on the screen, a larger row moves away from the camera.
    const auto at = [&](float x, float row) { return across * x + away * row; };
    // Front row: every gown and suit; back row: everyday clothes and the staff.
    for (int i = 0; i < 9; ++i) {
        GameObject* b = Spawn(s, "Char_bride", nullptr, at(-8.5f + 2.0f * i, -1.2f), face);
        Outfit(b, i);
        Anim(b)->SetBool("Sex", true);
        if (i == 0) {
            Show(b, "Char/Body/Head/Voile", true);
            Show(b, "Char/Body/ArmR/Arm", true);
        }
        Outfit(Spawn(s, "Char_bridegroom", nullptr, at(-7.7f + 2.0f * i, -1.2f), face), i);
    }
    for (int i = 0; i < 4; ++i) {
        Outfit(Spawn(s, "Char_bride", nullptr, at(-8.5f + 2.0f * i, 1.8f), face), -i - 1);
        Outfit(Spawn(s, "Char_bridegroom", nullptr, at(-7.7f + 2.0f * i, 1.8f), face), -i - 1);
    }
    Spawn(s, "Char_waiter", nullptr, at(0.5f, 1.8f), face);
    GameObject* p = Spawn(s, "Char_cameraman", nullptr, at(2.5f, 1.8f), face);
    Anim(p)->SetBool("Take", true);
    Spawn(s, "Char_dresser", nullptr, at(4.5f, 1.8f), face)
        ->Find("Dresser")
        ->GetComponent<Animator>()
        ->SetTrigger("Take");
    const char* moods[] = {"Face_Happy", "Face_Sad", "Face_Angry"};
    for (int m = 0; m < 3; ++m) {
        GameObject* f = Spawn(s, "Char_bride", nullptr, at(6.5f + 1.5f * m, 1.8f), face);
        Show(f, "FaceUI", true);
        for (int k = 0; k < 3; ++k)
            Show(f, std::string("FaceUI/Canvas/bg/") + moods[k], k == m);
        if (GameObject* bubble = f->Find("FaceUI")) bubble->SetEulerAngles({46, 50, 0});
    }
}

// Returns false for an unknown view or a template that does not load, in both cases before adding
// anything to the scene. Component registration and the animator asset root come before the first
// template is instanced.
bool TemplateView::Build(Scene& scene, const std::string& assetDir, const std::string& name,
                         const std::string& view) {
    m_dir = assetDir;
    RegisterEngineComponents();
    Engine::Get().System<AnimatorSystem>().SetAssetRoot(assetDir);
    const ViewSpec* spec = nullptr;
    for (const ViewSpec& v : kViews)
        if (view == v.name) spec = &v;
    if (!spec) {
        Log::Error("unknown --view {}", view);
        return false;
    }
    const std::string kind = spec->name;
    // A character template name just selects the lineup; the named figure is not singled out.
    if (kind == "figures" || kind == "closeup" || name.find("Prefab/Character/") == 0) {
        GameObject* sun = scene.CreateObject("Sun");
        sun->SetLocalEulerAngles({50, 191, 0});
        sun->AddComponent<Light>()->Configure({{"kind", "directional"}, {"color", "#FFF1DC"}});
        Figures(scene);
        Look(scene, spec->ground, spec->zoom);
        return true;
    }
    auto t = Load(assetDir, name);
    if (!t) return false;
    GameObject* shop = t->Instantiate(scene, nullptr);
    if (name.find("Prefab/Factory/") == 0) Showcase(scene, shop);
    Look(scene, spec->ground, spec->zoom, spec->height);
    return true;
}

void TemplateView::Animate(double t) {
    for (size_t i = 0; i < m_walkers.size(); ++i) {
        // Back and forth along the route, both figures side by side.
        const float len = glm::length(m_walkTo[i] - m_walkFrom[i]);
        // Distance covered in the current round trip at 2.2 units per second. The first route is
        // 28 units long, so its trip is 56 units and takes about 25.5 seconds.
        const float s = static_cast<float>(std::fmod(t * 2.2, 2.0 * len));
        // Past len the figure is on its way back: with len 28 and s 35, u = 2 - 35 / 28 = 0.75.
        const float u = s < len ? s / len : 2.0f - s / len;
        const glm::vec3 dir =
            glm::normalize(m_walkTo[i] - m_walkFrom[i]) * (s < len ? 1.0f : -1.0f);
        // Yaw 0 looks along +z, so x comes first in atan2: a walk towards +x gives 90.
        const float yaw = glm::degrees(std::atan2(dir.x, dir.z));
        const glm::vec3 p = glm::mix(m_walkFrom[i], m_walkTo[i], u);
        m_walkers[i]->SetPosition(p);
        m_walkers[i]->SetLocalEulerAngles({0, yaw, 0});
        Anim(m_walkers[i])->SetBool("Idle", false);
    }
    // About every 0.35 seconds a fifth of the eyes get the value 3 and the rest 0. The chosen
    // group shifts with t: at t = 1 the offset is 3, so eyes 2, 7 and 12 are picked.
    if (t >= m_nextBlink) {
        for (size_t i = 0; i < m_eyes.size(); ++i)
            m_eyes[i]->SetInteger("idleNum", (i + static_cast<size_t>(t * 3)) % 5 == 0 ? 3 : 0);
        m_nextBlink = t + 0.35;
    }
    if (t >= m_nextShot) {
        for (Animator* a : m_cameras)
            a->SetTrigger("photo");
        m_nextShot = t + 5.0;
    }
}
