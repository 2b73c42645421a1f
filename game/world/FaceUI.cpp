#include "world/FaceUI.h"

#include "core/ToolMgr.h"
#include "engine/anim/Animator.h"

namespace {
const char* FaceChild(FaceType t) {
    switch (t) {
        case FaceType::Sad:
            return "Canvas/bg/Face_Sad";
        case FaceType::Angry:
            return "Canvas/bg/Face_Angry";
        default:
            return "Canvas/bg/Face_Happy";
    }
}
}  // namespace

FaceUI::FaceUI(eng::GameObject* go) : faceGo(go) {
    if (go) go->SetActive(false);
}

void FaceUI::ShowFace(FaceType type) {
    eng::GameObject* go = faceGo.Get();
    if (!go) return;
    go->SetActive(true);
    if (auto* anim = go->GetComponent<eng::Animator>()) anim->Rebind();
    std::vector<int>& list =
        type == FaceType::Sad ? sadList : (type == FaceType::Angry ? angryList : happyList);
    m_lastEmoji = ToolMgr::RandomAndRemove(list, false, RandomStream::Looks);
    for (FaceType t : {FaceType::Happy, FaceType::Sad, FaceType::Angry})
        if (eng::GameObject* c = go->Find(FaceChild(t))) c->SetActive(t == type);
    // The bubble keeps the world rotation that faces the camera.
    go->SetEulerAngles({46.0f, 50.0f, 0.0f});
    const uint32_t id = ++m_showId;
    eng::ObjectHandle ref = faceGo;
    ToolMgr::DelayCallBack(
        [this, id, ref] {
            if (ref && id == m_showId) Hide();
        },
        kShowSeconds);
}

void FaceUI::Hide() {
    if (eng::GameObject* go = faceGo.Get()) go->SetActive(false);
}
