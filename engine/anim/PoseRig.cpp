#include "engine/anim/PoseRig.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"

namespace eng {
namespace {

// The named part below root, depth first, leaving out every object that has an animator of its
// own: a figure standing in a room is posed by its animator alone, never by the room's.
GameObject* FindPart(GameObject* root, std::string_view name) {
    for (GameObject* c : root->children()) {
        if (c->GetComponent<Animator>()) continue;
        if (c->name() == name) return c;
        if (GameObject* found = FindPart(c, name)) return found;
    }
    return nullptr;
}

}  // namespace

void PoseRig::Bind(GameObject* root) {
    m_root = root;
    if (!root) return;
    for (int i = 0; i < kBodyPartCount; ++i) {
        Part& p = m_parts[i];
        if (Live(p)) continue;
        p.object = FindPart(root, kBodyPartNames[i]);
        if (!p.object) continue;
        p.alive = p.object->AliveToken();
        p.applied = false;
        if (p.hasPreset) {
            p.rest = p.preset;
        } else {
            p.rest = {p.object->localPosition(), p.object->localRotation(), p.object->localScale()};
        }
    }
}

int PoseRig::partCount() const {
    int n = 0;
    for (auto& p : m_parts)
        n += Live(p) ? 1 : 0;
    return n;
}

void PoseRig::Apply(const Pose& pose) {
    for (int i = 0; i < kBodyPartCount; ++i) {
        Part& p = m_parts[i];
        if (!Live(p)) continue;
        const PartPose& pp = pose.parts[i];
        // Held poses change nothing from frame to frame: skip the quaternion work.
        if (p.applied && pp.position == p.last.position && pp.euler == p.last.euler &&
            pp.scale == p.last.scale)
            continue;
        p.object->SetLocalPosition(p.rest.position + pp.position);
        p.object->SetLocalRotation(pp.euler == glm::vec3(0.0f)
                                       ? p.rest.rotation
                                       : p.rest.rotation * EulerToQuat(pp.euler));
        p.object->SetLocalScale(p.rest.scale * pp.scale);
        p.last = pp;
        p.applied = true;
    }
}

void PoseRig::Restore() {
    for (auto& p : m_parts)
        p.applied = false;  // someone may have moved a part meanwhile
    Apply(Pose{});
}

void PoseRig::CopyRestFrom(const PoseRig& other) {
    for (int i = 0; i < kBodyPartCount; ++i) {
        const Part& o = other.m_parts[i];
        if (!other.Live(o) && !o.hasPreset) continue;
        m_parts[i].hasPreset = true;
        m_parts[i].preset = other.Live(o) ? o.rest : o.preset;
    }
}

}  // namespace eng
