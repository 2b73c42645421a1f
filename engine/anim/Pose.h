#pragma once
// A pose of the primitive figures: offsets of named body parts from their rest placement.
// Rotations are about each part's own origin, so templates put a part's origin at its joint
// (an arm's at the shoulder) and hang the visible shape below it.
#include <glm/glm.hpp>

#include <array>

namespace eng {

enum class BodyPart { Body, Head, ArmL, ArmR, LegL, LegR, EyeL, EyeR, CameraLv, Count };
constexpr int kBodyPartCount = static_cast<int>(BodyPart::Count);

// Child object names the parts are looked up by.
constexpr std::array<const char*, kBodyPartCount> kBodyPartNames = {
    "Body", "Head", "ArmL", "ArmR", "LegL", "LegR", "EyeL", "EyeR", "CameraLv"};

struct PartPose {
    glm::vec3 position{0.0f};  // added to the rest position (local units)
    glm::vec3 euler{0.0f};     // degrees, applied after the rest rotation
    glm::vec3 scale{1.0f};     // multiplies the rest scale
};

struct Pose {
    std::array<PartPose, kBodyPartCount> parts{};

    PartPose& operator[](BodyPart p) { return parts[static_cast<size_t>(p)]; }
    const PartPose& operator[](BodyPart p) const { return parts[static_cast<size_t>(p)]; }

    // w = 0 gives a, w = 1 gives b.
    static Pose Blend(const Pose& a, const Pose& b, float w) {
        Pose out;
        for (size_t i = 0; i < out.parts.size(); ++i) {
            out.parts[i].position = glm::mix(a.parts[i].position, b.parts[i].position, w);
            out.parts[i].euler = glm::mix(a.parts[i].euler, b.parts[i].euler, w);
            out.parts[i].scale = glm::mix(a.parts[i].scale, b.parts[i].scale, w);
        }
        return out;
    }
};

}  // namespace eng
