#include "engine/anim/ProceduralMotion.h"

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <utility>

namespace eng {
namespace {

constexpr float kTau = glm::two_pi<float>();

// Arms and legs hang down their part's -y: x -90 swings one forward, z +90 lifts the right
// arm out to the side (z -90 the left).
struct Limbs {
    glm::vec3 armL{0.0f}, armR{0.0f}, head{0.0f}, body{0.0f};
};

// Photo poses, held while the camera shoots.
const Limbs kPoses[] = {
    {},                                                    // 0: unused
    {{0, 0, -150}, {0, 0, 150}, {-10, 0, 0}, {}},          // 1: both arms up
    {{-15, 0, -35}, {-15, 0, 35}, {0, 0, 8}, {0, 0, -4}},  // 2: hands on hips
    {{0, 0, -10}, {0, 0, 160}, {0, 0, 10}, {}},            // 3: one arm raised
    {{-60, 0, -10}, {0, 0, 15}, {0, 0, -10}, {0, 0, 8}},   // 4: leaning, pointing
    {{-150, 0, -20}, {-150, 0, 20}, {-5, 0, 0}, {}},       // 5: heart over the head
    {{-45, 0, 15}, {-45, 0, -15}, {-12, 0, 0}, {}},        // 6: admiring, hands together
};
const Limbs kMenPoses[] = {
    {},
    {{0, 0, -60}, {0, 0, 20}, {0, 0, 6}, {}},     // 11: arm out to the partner
    {{0, 0, -5}, {-90, 0, -10}, {}, {}},          // 12: thumbs up
    {{30, 0, -10}, {30, 0, 10}, {-5, 0, 0}, {}},  // 13: hands behind the back
    {{0, 0, -8}, {-120, 0, 30}, {}, {}},          // 14: salute
    {{0, 0, -95}, {0, 0, 95}, {}, {}},            // 15: arms out
};

void SetLimbs(Pose& p, const Limbs& l, float w) {
    p[BodyPart::ArmL].euler = l.armL * w;
    p[BodyPart::ArmR].euler = l.armR * w;
    p[BodyPart::Head].euler = l.head * w;
    p[BodyPart::Body].euler = l.body * w;
}

void Breathe(Pose& p, float u) {
    p[BodyPart::Body].position.y += 0.01f * std::sin(kTau * u);
}

void Seated(Pose& p) {
    p[BodyPart::Body].position.y = -0.45f;
    p[BodyPart::LegL].euler.x = -90.0f;
    p[BodyPart::LegR].euler.x = -90.0f;
    p[BodyPart::ArmL].euler.x = -30.0f;
    p[BodyPart::ArmR].euler.x = -30.0f;
}

}  // namespace

Pose ProceduralMotion::Evaluate(Motion motion, int variant, float u) {
    Pose p;
    u = glm::clamp(u, 0.0f, 1.0f);
    const float s = std::sin(kTau * u);
    switch (motion) {
        case Motion::None:
            break;
        case Motion::Idle:
            Breathe(p, u);
            p[BodyPart::Head].euler.x = 2.0f * s;
            p[BodyPart::ArmL].euler.z = -3.0f - 2.0f * s;
            p[BodyPart::ArmR].euler.z = 3.0f + 2.0f * s;
            break;
        case Motion::Walk:
            // One cycle is two steps: legs swing, arms counter-swing, the body bobs per step.
            p[BodyPart::LegL].euler.x = 25.0f * s;
            p[BodyPart::LegR].euler.x = -25.0f * s;
            p[BodyPart::ArmL].euler.x = -20.0f * s;
            p[BodyPart::ArmR].euler.x = 20.0f * s;
            p[BodyPart::Body].position.y = 0.04f * std::abs(s);
            p[BodyPart::Head].euler.z = 2.0f * s;
            break;
        case Motion::Sit:
            Seated(p);
            Breathe(p, u);
            break;
        case Motion::Eat:
            // Seated, the right hand goes to the mouth once per cycle.
            Seated(p);
            p[BodyPart::ArmR].euler.x = -70.0f - 40.0f * (0.5f - 0.5f * std::cos(kTau * u));
            p[BodyPart::Head].euler.x = 6.0f * (0.5f - 0.5f * std::cos(kTau * u));
            break;
        case Motion::Pose: {
            // Ease into the pose over the first fifth of the clip, then hold it.
            const float w = glm::smoothstep(0.0f, 0.2f, u);
            if (variant >= 1 && variant <= 6)
                SetLimbs(p, kPoses[variant], w);
            else if (variant >= 11 && variant <= 15)
                SetLimbs(p, kMenPoses[variant - 10], w);
            Breathe(p, u);
            if (variant == 6)
                p[BodyPart::Body].position.y += 0.03f * std::abs(std::sin(kTau * 2 * u));
            break;
        }
        case Motion::Shot: {
            // The camera dips, then kicks back at the shutter in the middle of the clip.
            const float kick = std::exp(-std::pow((u - 0.5f) * 12.0f, 2.0f));
            p[BodyPart::CameraLv].euler.x = 3.0f * s;
            p[BodyPart::CameraLv].position.z = -0.06f * kick;
            p[BodyPart::Body].position.z = -0.03f * kick;
            break;
        }
        case Motion::Makeup:
            // Brush strokes: the right arm up in front of the face, moving quickly.
            p[BodyPart::ArmR].euler = {-85.0f + 15.0f * std::sin(kTau * 4 * u), 0.0f,
                                       10.0f * std::sin(kTau * 2 * u)};
            p[BodyPart::ArmL].euler.x = -40.0f;
            p[BodyPart::Head].euler.x = 12.0f;
            p[BodyPart::Body].euler.x = 6.0f;
            break;
        case Motion::Wave:
            p[BodyPart::ArmR].euler.z = 150.0f + 25.0f * std::sin(kTau * 2 * u);
            p[BodyPart::Head].euler.z = 5.0f * s;
            Breathe(p, u);
            break;
        case Motion::Take:
            // Both hands hold the camera at the eye; a small settle as it is raised.
            p[BodyPart::ArmL].euler = {-80.0f, 0.0f, 20.0f};
            p[BodyPart::ArmR].euler = {-80.0f, 0.0f, -20.0f};
            p[BodyPart::Head].euler.x = 5.0f + 2.0f * s;
            p[BodyPart::Body].euler.x = 3.0f;
            break;
        case Motion::Blink: {
            const float shut = std::sin(glm::pi<float>() * u);
            p[BodyPart::EyeL].scale.y = 1.0f - 0.9f * shut;
            p[BodyPart::EyeR].scale.y = 1.0f - 0.9f * shut;
            break;
        }
    }
    return p;
}

Motion ProceduralMotion::FromName(const std::string& name, bool* ok) {
    static const std::pair<const char*, Motion> kNames[] = {
        {"none", Motion::None}, {"idle", Motion::Idle},     {"walk", Motion::Walk},
        {"sit", Motion::Sit},   {"eat", Motion::Eat},       {"pose", Motion::Pose},
        {"shot", Motion::Shot}, {"makeup", Motion::Makeup}, {"wave", Motion::Wave},
        {"take", Motion::Take}, {"blink", Motion::Blink}};
    for (auto& [n, m] : kNames)
        if (name == n) {
            if (ok) *ok = true;
            return m;
        }
    if (ok) *ok = false;
    return Motion::None;
}

const char* ProceduralMotion::Name(Motion motion) {
    static const char* kNames[] = {"none", "idle",   "walk", "sit",  "eat",  "pose",
                                   "shot", "makeup", "wave", "take", "blink"};
    return kNames[static_cast<int>(motion)];
}

}  // namespace eng
