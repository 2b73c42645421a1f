#include "world/FigureProxy.h"

#include "core/ObjectPool.h"
#include "core/ToolMgr.h"
#include "engine/anim/AnimEventRelay.h"
#include "engine/anim/Animator.h"
#include "engine/base/Guard.h"
#include "engine/base/Log.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "world/Eyes.h"
#include "world/journey/CustomerFigure.h"

namespace {
void Children(eng::GameObject* parent, std::vector<eng::GameObject*>& out,
              const char* nameContains = nullptr) {
    out.clear();
    if (!parent) return;
    for (eng::GameObject* c : parent->children())
        if (!nameContains || c->name().find(nameContains) != std::string::npos) out.push_back(c);
}
void ShowOne(std::vector<eng::GameObject*>& list, int index) {
    for (size_t i = 0; i < list.size(); ++i)
        list[i]->SetActive(static_cast<int>(i) == index);
}
}  // namespace

void FigureProxy::Init(CustomerFigure* f, bool female) {
    figure = f;
    isFemale = female;
    if (m_inited) return;
    m_inited = true;
    eng::GameObject* go = gameObject();
    m_agent = eng::Handle<eng::NavAgent>(go->GetComponent<eng::NavAgent>());
    if (m_agent)
        baseSpeed = m_agent->speed();
    else
        eng::Log::Error("figure {} has no NavAgent; it cannot walk", go->name());
    eng::GameObject* ch = go->Find("Char");
    m_anim = eng::Handle<eng::Animator>(ch ? ch->GetComponent<eng::Animator>() : nullptr);
    imgFill = std::make_unique<ProgressSlider>(go->Find("progressUI"));
    imgFill->Show(false);
    HairTr = go->Find("Char/Body/Head/Hair");
    Children(HairTr, HairList, "Hairs");
    Children(go->Find("Char/Body/Head/Heads"), HeadList);
    Children(go->Find("Char/Body/Normal"), NormalClothesList);
    Children(go->Find("Char/Body/Wedding"), WeddingClothesList);
    // Empty look lists leave that part as the template has it.
    if (HairList.empty() || HeadList.empty() || NormalClothesList.empty())
        eng::Log::Warning("figure {}: {} hair, {} head and {} everyday outfit variants", go->name(),
                          HairList.size(), HeadList.size(), NormalClothesList.size());
    armTr = go->Find("Char/Body/ArmR/Arm");
    voileTr = go->Find("Char/Body/Head/Voile");
    if (eng::GameObject* s = go->Find("FX_Smoke"))
        psSmoke = eng::Handle<eng::ParticleSystem>(s->GetComponent<eng::ParticleSystem>());
    vipPS = go->Find("VipCircle");
    if (vipPS) vipPS->SetActive(false);
    faceUI = std::make_unique<FaceUI>(go->Find("FaceUI"));
    // One handler for the life of the body; it plays whichever figure is current.
    if (ch)
        if (auto* relay = ch->GetComponent<eng::AnimEventRelay>())
            relay->AddEventHandler([this] {
                eng::Guard::Run("FigureProxy.AnimEvent", [this] {
                    if (figure) figure->AnimEvent();
                });
            });
    if (eng::GameObject* eyes = go->FindDeep("eyes")) {
        Eyes* e = eyes->GetComponent<Eyes>();
        if (!e) e = eyes->AddComponent<Eyes>();
        e->Begin();
    }
}

void FigureProxy::RandomOutfit() {
    auto pick = [](std::vector<eng::GameObject*>& list) {
        if (list.empty()) return;
        ShowOne(list, ToolMgr::Range(0, static_cast<int>(list.size()), RandomStream::Looks));
    };
    pick(HairList);
    pick(HeadList);
    pick(NormalClothesList);
    ShowOne(WeddingClothesList, -1);
    if (voileTr) voileTr->SetActive(false);
    if (armTr) armTr->SetActive(false);
}

void FigureProxy::ChangeClothes(int standIndex) {
    ShowOne(NormalClothesList, -1);
    int i = standIndex;
    if (i < 0 || i >= static_cast<int>(WeddingClothesList.size())) {
        if (!m_warnedWedding)
            eng::Log::Warning(
                "figure {} has {} wedding outfits, none for stand {}; wearing the first",
                gameObject()->name(), WeddingClothesList.size(), standIndex);
        m_warnedWedding = true;
        i = 0;
    }
    ShowOne(WeddingClothesList, i);
    if (isFemale && armTr) armTr->SetActive(true);
    if (psSmoke) psSmoke->Play();
}

void FigureProxy::ShowVoile(bool show) {
    if (!isFemale) return;
    if (voileTr) voileTr->SetActive(show);
    if (armTr) armTr->SetActive(show);
}

void FigureProxy::ShowFace(FaceType type) {
    if (faceUI) faceUI->ShowFace(type);
}

float FigureProxy::AdmireSeconds() const {
    float len = kDefaultAdmireSeconds;
    if (m_anim && m_anim->controller())
        for (const auto& c : m_anim->controller()->clips())
            if (c.name == "admire") len = c.length;
    const float speed = m_anim && m_anim->speed() > 0.0f ? m_anim->speed() : 1.0f;
    return len / speed;
}

void FigureProxy::Recycle() {
    figure = nullptr;
    if (imgFill) imgFill->Show(false);
    if (faceUI) faceUI->Hide();
    if (m_agent) m_agent->SetEnabled(false);
    ObjectPool::Instance().Recycle(gameObject(), true);
}
