#pragma once
// One figure in the scene: the agent that walks it, the animator that poses it, its looks
// (hair, head, everyday and wedding outfits, veil), its bar and its mood bubble. Its clip
// events go to the figure it currently plays (a pooled body serves many couples in turn).
#include <memory>
#include <string>
#include <vector>

#include <span>

#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/BoundChild.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "world/FaceType.h"
#include "world/FaceUI.h"
#include "world/ProgressSlider.h"

class CustomerFigure;

class FigureProxy : public eng::Component {
  public:
    // The children a figure binds (uicheck and the template tests hold templates to them).
    static constexpr eng::BoundChild kChildren[] = {
        {"Char", "Animator"},
        {"Char", "AnimEventRelay"},
        {"progressUI", ""},
        {"progressUI/Root/FillBG/BG/fill", "WorldBar"},
        {"FX_Smoke", "ParticleSystem"},
        {"VipCircle", ""},
        {"FaceUI", ""},
        {"Char/Body/Head/Heads", ""},
        {"Char/Body/Head/Hair", ""},
        {"Char/Body/Normal", ""},
        {"Char/Body/Wedding", ""},
    };
    std::span<const eng::BoundChild> BoundChildren() const override { return kChildren; }
    static constexpr float kDefaultAdmireSeconds = 2.0f;

    // Finds its parts the first time; every call sets the figure its events go to.
    void Init(CustomerFigure* figure, bool female);
    // Back to the pool; its events go nowhere until the next Init.
    void Recycle();

    void RandomOutfit();
    void ChangeClothes(int standIndex);
    void ShowVoile(bool show);
    void ShowFace(FaceType type);
    float AdmireSeconds() const;

    CustomerFigure* figure = nullptr;
    eng::Handle<eng::Animator> m_anim;
    eng::Handle<eng::NavAgent> m_agent;
    float baseSpeed = 1.0f;
    bool isFemale = false;
    std::unique_ptr<ProgressSlider> imgFill;
    std::vector<eng::GameObject*> HeadList;
    eng::GameObject* HairTr = nullptr;
    std::vector<eng::GameObject*> HairList;
    std::vector<eng::GameObject*> NormalClothesList;
    std::vector<eng::GameObject*> WeddingClothesList;
    eng::GameObject* armTr = nullptr;
    eng::GameObject* voileTr = nullptr;
    eng::Handle<eng::ParticleSystem> psSmoke;
    eng::GameObject* vipPS = nullptr;
    std::unique_ptr<FaceUI> faceUI;

  private:
    bool m_inited = false;
    bool m_warnedWedding = false;
};
