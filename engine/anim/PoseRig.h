#pragma once
// Puts a pose on the named child parts of an object: each found part keeps the placement it had
// when first found as its rest, and a pose is applied on top of that rest.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <memory>

#include "engine/anim/Pose.h"

namespace eng {

class GameObject;

class PoseRig {
  public:
    // Looks up the parts not found yet below root (children may come after the animator).
    void Bind(GameObject* root);
    bool bound() const { return m_root != nullptr; }
    int partCount() const;
    void Apply(const Pose& pose);
    // Every part back to rest.
    void Restore();
    // A copy of an object takes the original's rest, not its current (posed) placement.
    void CopyRestFrom(const PoseRig& other);

  private:
    struct Rest {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
    };
    struct Part {
        GameObject* object = nullptr;
        std::weak_ptr<void> alive;
        Rest rest;
        bool hasPreset = false;
        Rest preset;
        bool applied = false;
        PartPose last;
    };
    bool Live(const Part& p) const { return p.object && !p.alive.expired(); }

    GameObject* m_root = nullptr;
    std::array<Part, kBodyPartCount> m_parts{};
};

}  // namespace eng
