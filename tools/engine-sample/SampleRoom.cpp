/*
 * Builds a furnished showroom out of simple meshes, lights, particles, labels and cameras, then
 * moves it as a function of time. Build creates the objects, keeps pointers to those that move or
 * play, and ends by calling Animate for time 0. Animate places the moving objects for a given time
 * and fires the repeating effects from stored due times. Probes returns points in the room with
 * the colours expected there. Build has to come before Animate and Probes, which use the kept
 * pointers unchecked, while AddCash and PlayBurst test theirs first.
 */
#include "SampleRoom.h"

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/WorldBar.h"
#include "engine/render/WorldLabel.h"
#include "engine/render/WorldMarker.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

using namespace eng;

namespace {

// The sign on the back wall: unlit, so the screenshot check can expect its exact colour.
constexpr const char* kSignColor = "#FF2D95";
// The sign is 0.1 thick, so its front face is at z 5.85; Probes samples at 5.84, just in front of
// it. Build and Probes share this constant so that the two stay together.
const glm::vec3 kSignPos(-1.5f, 3.2f, 5.9f);
// Height of the progress bar above the bride's feet, clear of her head. Probes adds the same
// offset to find the bar again.
const glm::vec3 kBarOffset(0.0f, 2.1f, 0.0f);

// An ellipse around (1.5, -0.5), the centre of the carpet, with radii 2.6 along x and 1.8 along z.
// The angle grows by half a radian per second, so a lap takes about 12.6 s. Negative times are
// fine, and the groom uses them at the start.
glm::vec3 BridePath(double t) {
    const double a = t * 0.5;
    return {static_cast<float>(1.5 + 2.6 * std::cos(a)), 0.0f,
            static_cast<float>(-0.5 + 1.8 * std::sin(a))};
}

}  // namespace

// Position, scale and angles are local to the parent, so a child of a scaled object is given in
// fractions of that object's size. Without a parent they are world values.
GameObject* SampleRoom::Add(Scene& scene, const char* name, const char* mesh, glm::vec3 pos,
                            glm::vec3 scale, const char* color, GameObject* parent,
                            glm::vec3 euler) {
    GameObject* o = scene.CreateObject(name, parent);
    o->SetLocalPosition(pos);
    o->SetLocalScale(scale);
    o->SetLocalEulerAngles(euler);
    auto* mr = o->AddComponent<MeshRenderer>();
    mr->Configure({{"mesh", mesh}, {"color", color}});
    return o;
}

void SampleRoom::Build(Scene& scene) {
    // Camera rig high above the room, looking down at a slant like the game's.
    GameObject* rig = scene.CreateObject("CameraRig");
    rig->SetLocalPosition({-8.2f, 14.9f, -15.3f});  // the room sits left of the interface window
    rig->SetLocalEulerAngles({40.0f, 45.0f, 0.0f});
    GameObject* camObj = scene.CreateObject("Camera", rig);
    m_camera = camObj->AddComponent<Camera>();
    m_camera->Configure(
        {{"fieldOfView", 38}, {"near", 0.3}, {"far", 200}, {"background", "#1E2433"}});
    // A tall screen sees less across: centre the room and widen the view so it fits.
    if (m_camera->aspect() < 1.0f) {
        // With the 45 degree yaw, equal x and z aim at the middle of the room: from 14.9 up at a
        // 40 degree pitch the view meets the floor about 12.6 further along both axes, near (0.9,
        // 0.9).
        rig->SetLocalPosition({-11.7f, 14.9f, -11.7f});
        m_camera->SetFieldOfView(62);
    }

    GameObject* sun = scene.CreateObject("Sun");
    sun->SetLocalEulerAngles({50.0f, 45.0f, 0.0f});
    sun->AddComponent<Light>()->Configure({{"color", "#FFF1DC"}, {"intensity", 0.9}});
    GameObject* lamp = scene.CreateObject("LampLight");
    lamp->SetLocalPosition({-3.5f, 2.5f, -2.0f});
    lamp->AddComponent<Light>()->Configure(
        {{"kind", "point"}, {"color", "#FFC27A"}, {"intensity", 0.9}, {"range", 6}});

    // The room: floor, carpet, two walls with skirting.
    Add(scene, "Floor", "box", {0, -0.1f, 0}, {12, 0.2f, 12}, "#C9A47E");
    // The floor's top is at y 0. The carpet lies at 0.01 and the ring at 0.02, because faces at
    // the same height would flicker through each other.
    Add(scene, "Carpet", "plane", {1.5f, 0.01f, -0.5f}, {6.5f, 1, 4.5f}, "#B5475C");
    Add(scene, "CarpetRing", "ring", {1.5f, 0.02f, -0.5f}, {3.2f, 1, 3.2f}, "#F2C14E");
    Add(scene, "WallBack", "box", {0, 2, 6.1f}, {12, 4, 0.2f}, "#EFE3D6");
    Add(scene, "WallRight", "box", {6.1f, 2, 0}, {0.2f, 4, 12}, "#E4D3C3");
    Add(scene, "SkirtBack", "box", {0, 0.15f, 5.95f}, {12, 0.3f, 0.1f}, "#8C6A50");
    Add(scene, "SkirtRight", "box", {5.95f, 0.15f, 0}, {0.1f, 0.3f, 12}, "#8C6A50");
    m_sign = Add(scene, "Sign", "box", kSignPos, {3.0f, 0.9f, 0.1f}, kSignColor);
    m_sign->GetComponent<MeshRenderer>()->SetUnlit(true);
    Add(scene, "Window", "box", {3.0f, 2.4f, 5.98f}, {3.0f, 1.6f, 0.05f}, "#9FD3F0");

    // Reception desk with a lamp.
    GameObject* desk =
        Add(scene, "Desk", "box", {-3.5f, 0.55f, -2.0f}, {2.6f, 1.1f, 0.9f}, "#7A4E35");
    // Sized in the desk's scaled space: 1.06 of 2.6 gives a slight overhang, and 0.53 of 1.1 puts
    // the slab's centre at y 1.133, so its underside rests on the desk's top at 1.1.
    Add(scene, "DeskTop", "box", {0, 0.53f, 0}, {1.06f, 0.06f, 1.1f}, "#E9D8C4", desk);
    Add(scene, "LampFoot", "cylinder", {-4.4f, 1.25f, -2.0f}, {0.12f, 0.3f, 0.12f}, "#303030");
    Add(scene, "LampShade", "cone", {-4.4f, 1.55f, -2.0f}, {0.45f, 0.35f, 0.45f}, "#FFE2A8");

    // Sofa under the window, its back to the wall.
    GameObject* sofa = Add(scene, "Sofa", "box", {2.6f, 0.35f, 5.1f}, {1.2f, 0.5f, 3.0f}, "#5B7DB5",
                           nullptr, {0, 90, 0});
    // The sofa's 90 degree yaw turns its local -x towards the back wall, which is why the backrest
    // is offset along x and not z.
    Add(scene, "SofaBack", "box", {-0.42f, 0.8f, 0}, {0.3f, 1.2f, 1.0f}, "#4C6BA0", sofa);
    Add(scene, "Cushion", "capsule", {1.6f, 0.75f, 5.0f}, {0.5f, 0.5f, 0.5f}, "#F4D35E", nullptr,
        {0, 0, 90});

    // Round table with stools.
    Add(scene, "Table", "cylinder", {-1.0f, 0.4f, 3.0f}, {1.6f, 0.8f, 1.6f}, "#F1E9DC");
    // The stools stand 120 degrees apart, 1.3 from the table's centre; for i = 1 that is about
    // (-1.65, 4.13).
    for (int i = 0; i < 3; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / 3.0f;
        Add(scene, "Stool", "cylinder",
            {-1.0f + 1.3f * std::cos(a), 0.25f, 3.0f + 1.3f * std::sin(a)}, {0.5f, 0.5f, 0.5f},
            "#C07A5A");
    }

    // Plants in the corners.
    for (glm::vec3 p : {glm::vec3(-5.2f, 0, 5.2f), glm::vec3(5.2f, 0, 5.2f)}) {
        Add(scene, "Pot", "cylinder", p + glm::vec3(0, 0.3f, 0), {0.6f, 0.6f, 0.6f}, "#A0522D");
        Add(scene, "Leaves", "sphere", p + glm::vec3(0, 1.0f, 0), {1.0f, 1.1f, 1.0f}, "#4E9A52");
    }
    Add(scene, "Tree", "cone", {5.0f, 1.0f, -4.8f}, {1.0f, 2.0f, 1.0f}, "#3F8A4A");

    // Photo corner: backdrop, tripod camera, and the preview camera behind it.
    Add(scene, "Backdrop", "box", {5.3f, 1.6f, 1.5f}, {0.1f, 3.2f, 3.4f}, "#FAFAF5");
    Add(scene, "PhotoSpot", "ring", {4.0f, 0.02f, 1.5f}, {1.4f, 1, 1.4f}, "#FFFFFF");
    // An empty, unscaled parent: the leg, body and lens keep their own sizes, and the flash and
    // the preview camera turn along with them.
    GameObject* tripod = scene.CreateObject("Tripod");
    tripod->SetLocalPosition({1.2f, 0, 2.6f});
    tripod->SetLocalEulerAngles({0, 15, 0});
    Add(scene, "Leg", "cylinder", {0, 0.7f, 0}, {0.08f, 1.4f, 0.08f}, "#2A2A2A", tripod);
    Add(scene, "Body", "box", {0, 1.55f, 0}, {0.5f, 0.35f, 0.3f}, "#1C1C1C", tripod);
    Add(scene, "Lens", "cylinder", {0.3f, 1.55f, 0}, {0.2f, 0.25f, 0.2f}, "#444444", tripod,
        {0, 0, 90});
    GameObject* fx = scene.CreateObject("FX_light", tripod);
    fx->SetLocalPosition({0.45f, 1.55f, 0});
    m_flash = fx->AddComponent<ParticleSystem>();
    // Nothing starts this effect here; Animate plays it when it is due, unlike the sparkles below,
    // which start by themselves.
    m_flash->Configure({{"preset", "flash"}});
    GameObject* marker = scene.CreateObject("PhotoMarker");
    marker->SetLocalPosition({4.0f, 0, 1.5f});
    marker->AddComponent<WorldMarker>()->Configure(
        {{"shape", "pin"}, {"color", "#FF5A5A"}, {"offset", {0, 3.6, 0}}, {"size", 0.55}});

    GameObject* previewObj = scene.CreateObject("PreviewCamera", tripod);
    previewObj->SetLocalPosition({0.2f, 1.55f, 0});
    // A yaw of 90 looks along the tripod's local +x, the side the lens is on. Together with the
    // tripod's own 15 degrees that is 105 in the room, roughly towards the photo spot.
    previewObj->SetLocalEulerAngles({8.0f, 90.0f, 0.0f});
    m_previewCamera = previewObj->AddComponent<Camera>();
    m_previewCamera->Configure({{"fieldOfView", 50}, {"background", "#FAFAF5"}});
    m_preview = std::make_shared<RenderTexture>(256, 192);
    m_previewCamera->SetTargetTexture(m_preview);
    m_previewCamera->SetEnabled(false);  // drawn only when asked

    // Ring display on a pedestal, with sparkles.
    Add(scene, "Pedestal", "cylinder", {-3.5f, 0.5f, 4.5f}, {0.8f, 1.0f, 0.8f}, "#DDD5CC");
    // These angles last only until the Animate call at the end of Build, which tilts the ring to
    // 70 and starts its spin.
    m_ringDisplay = Add(scene, "RingDisplay", "torus", {-3.5f, 1.6f, 4.5f}, {0.9f, 0.9f, 0.9f},
                        "#FFC83D", nullptr, {90, 0, 0});
    GameObject* sparkles = scene.CreateObject("FX_sparkles");
    sparkles->SetLocalPosition({-3.5f, 1.6f, 4.5f});
    sparkles->AddComponent<ParticleSystem>()->Configure(
        {{"preset", "sparkles"}, {"playOnAwake", true}});

    // Dressing spot with a smoke puff now and then.
    Add(scene, "Mirror", "box", {5.9f, 1.2f, -2.0f}, {0.1f, 2.0f, 1.0f}, "#B8D8E8");
    GameObject* smoke = scene.CreateObject("FX_Smoke");
    smoke->SetLocalPosition({4.8f, 0.4f, -2.0f});
    m_smoke = smoke->AddComponent<ParticleSystem>();
    m_smoke->Configure({{"preset", "smoke"}});
    GameObject* burst = scene.CreateObject("FX_up2");
    burst->SetLocalPosition({-3.5f, 1.2f, -2.0f});
    m_burst = burst->AddComponent<ParticleSystem>();
    m_burst->Configure({{"preset", "burst"}});

    // The couple walking a loop over the carpet; the bride carries a progress bar.
    m_bride = scene.CreateObject("Bride");
    Add(scene, "Dress", "cone", {0, 0.55f, 0}, {0.9f, 1.1f, 0.9f}, "#FFFFFF", m_bride);
    Add(scene, "Body", "capsule", {0, 1.2f, 0}, {0.6f, 0.7f, 0.6f}, "#FFF4F0", m_bride);
    Add(scene, "Head", "sphere", {0, 1.75f, 0}, {0.4f, 0.4f, 0.4f}, "#F2C7A5", m_bride);
    m_bar = m_bride->AddComponent<WorldBar>();
    m_bar->Configure(
        {{"offset", {kBarOffset.x, kBarOffset.y, kBarOffset.z}}, {"size", {1.3, 0.2}}});
    m_groom = scene.CreateObject("Groom");
    Add(scene, "Body", "capsule", {0, 0.85f, 0}, {0.65f, 1.6f, 0.65f}, "#2E3440", m_groom);
    Add(scene, "Head", "sphere", {0, 1.85f, 0}, {0.4f, 0.4f, 0.4f}, "#E8B894", m_groom);

    m_ball = Add(scene, "Ball", "sphere", {0.5f, 0.4f, 4.0f}, {0.6f, 0.6f, 0.6f}, "#4FC3F7");

    m_cashLabelObject = scene.CreateObject("FlyTxt");
    m_cashLabelObject->SetLocalPosition({-3.5f, 1.6f, -2.0f});
    m_cashLabel = m_cashLabelObject->AddComponent<WorldLabel>();
    m_cashLabel->Configure(
        {{"text", "+$120"}, {"height", 0.55}, {"color", "#FFE066"}, {"offset", {0, 0.6, 0}}});

    // A template-built stand, to show templates name render components too.
    auto stand = Template::FromJson(nlohmann::json::parse(R"({
        "name": "DressStand", "position": [2.5, 1.0, -4.5],
        "components": [{"type": "MeshRenderer", "mesh": "cylinder", "color": "#9E9E9E"}],
        "scale": [0.1, 2.0, 0.1],
        "children": [{"name": "Rail", "position": [0, 0.45, 0], "scale": [18, 0.04, 0.9],
                      "components": [{"type": "MeshRenderer", "mesh": "box", "color": "#BDBDBD"}]}]
    })"),
                                    "sample");
    // The rail's numbers are fractions of the stand's scale: 18 x 0.1 makes it 1.8 wide, and 0.45
    // x 2.0 raises it 0.9 above the stand's centre, to y 1.9.
    stand->Instantiate(scene, nullptr);
    // The gowns stand at x 1.9 to 3.1, within the rail's span of 1.6 to 3.4, in two alternating
    // colours.
    for (int i = 0; i < 4; ++i)
        Add(scene, "Gown", "cone", {1.9f + 0.4f * static_cast<float>(i), 0.75f, -4.5f},
            {0.45f, 1.2f, 0.45f}, i % 2 ? "#FFF8F2" : "#F7E1E8");

    // Puts the moving objects in their starting poses before a first frame is drawn. It has to
    // stay last, since Animate uses the pointers set throughout Build.
    Animate(0.0);
}

// Poses depend on t alone, so a caller may skip ahead freely. The due times only move forward:
// after a jump back in t, the effects wait until t reaches the stored times again.
void SampleRoom::Animate(double t) {
    const glm::vec3 p = BridePath(t);
    const glm::vec3 ahead = BridePath(t + 0.05);
    const glm::vec3 dir = ahead - p;
    // The heading comes from the point 0.05 s ahead on the path. atan2(x, z) measures it from +z,
    // so at t = 0, where the path runs along +z, the yaw is about 0.
    const float yaw = glm::degrees(std::atan2(dir.x, dir.z));
    m_bride->SetLocalPosition(p);
    m_bride->SetLocalEulerAngles({0, yaw, 0});
    // The groom walks the same path 0.45 s behind the bride, and his heading uses the same 0.05 s
    // look ahead.
    const glm::vec3 g = BridePath(t - 0.45);
    const glm::vec3 gd = BridePath(t - 0.4) - g;
    m_groom->SetLocalPosition(g);
    m_groom->SetLocalEulerAngles({0, glm::degrees(std::atan2(gd.x, gd.z)), 0});
    // Fills from 0.2 to 1 every 4 s and starts over; at t = 2 it is 0.5 x 0.8 + 0.2 = 0.6. Probes
    // relies on the lower limit of 0.2.
    m_bar->SetFill(static_cast<float>(std::fmod(t * 0.25, 1.0)) * 0.8f + 0.2f);

    m_ringDisplay->SetLocalEulerAngles({70, static_cast<float>(t * 60.0), 0});
    // The absolute sine makes sharp bounces, one about every 1.05 s. The lowest height, 0.3, is
    // half the ball's size, so it touches the floor without sinking in.
    m_ball->SetLocalPosition(
        {0.5f, 0.3f + 0.8f * static_cast<float>(std::abs(std::sin(t * 3.0))), 4.0f});

    // The label climbs 1.0 in 2 s, then jumps back to its start.
    const float rise = static_cast<float>(std::fmod(t, 2.0));
    m_cashLabelObject->SetLocalPosition({-3.5f, 1.6f + rise * 0.5f, -2.0f});

    // The next time is counted from t and not from the missed due time, so a long gap between
    // calls gives one flash and not a series to catch up. The other timers below work the same
    // way.
    if (t >= m_nextFlash) {
        m_flash->Play();
        m_nextFlash = t + 2.0;
    }
    if (t >= m_nextSmoke) {
        m_smoke->Play();
        m_nextSmoke = t + 3.0;
    }
    if (t >= m_nextBurst) {
        m_burst->Play();
        // Adds to the same total as AddCash, so the label shows both together.
        m_cash += 120;
        m_cashLabel->SetText("+$" + std::to_string(m_cash));
        m_nextBurst = t + 2.5;
    }
    if (t >= m_nextPreview) {
        // The preview camera is disabled, so this call is what updates its texture, at most every
        // 0.5 s. It comes after the moves above so that the picture shows the poses for this t.
        m_previewCamera->Render();
        m_nextPreview = t + 0.5;
    }
}

void SampleRoom::AddCash(int amount) {
    m_cash += amount;
    // The amount counts even before Build has made the label; the next text update then includes
    // it.
    if (m_cashLabel) m_cashLabel->SetText("+$" + std::to_string(m_cash));
}

void SampleRoom::PlayBurst() {
    // An extra burst: it adds no cash and leaves the due time of the regular one as it was.
    if (m_burst) m_burst->Play();
}

// The bar's point follows the bride's current position, so ask for the probes after the Animate
// call whose frame is to be checked.
std::vector<SampleProbe> SampleRoom::Probes() const {
    glm::vec4 sign;
    ParseColor(kSignColor, sign);
    std::vector<SampleProbe> out;
    // The sign's front face, a little in front of its centre.
    out.push_back(
        {"unlit sign on the back wall", kSignPos + glm::vec3(0, 0, -0.06f), sign, 0.03f, 0.0f});
    // Near the bar's left end: the fill colour (the fill never drops below a fifth).
    const float shift = -0.4f * m_bar->size().x;
    // With a bar 1.3 wide the shift is -0.52 from its centre. The smallest fill covers -0.65 to
    // -0.39, so the sample falls in the middle of it whatever the progress.
    out.push_back(
        {"world bar fill", m_bride->position() + kBarOffset, m_bar->fillColor(), 0.12f, shift});
    return out;
}
