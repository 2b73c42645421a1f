#pragma once
// A receptionist in the scene: stands at its spot, idles, shows the service bar. Its service
// (WaiterLogic) decides when.
#include <memory>
#include <string>
#include <vector>

#include <span>

#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/BoundChild.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "world/ProgressSlider.h"
#include "world/journey/Spot.h"

class WaiterProxy : public eng::Component {
  public:
    static constexpr eng::BoundChild kChildren[] = {
        {"waiter", "Animator"},
        {"FX_waiter", ""},
        {"progressUI", ""},
        {"progressUI/Root/FillBG/BG/fill", "WorldBar"},
    };
    std::span<const eng::BoundChild> BoundChildren() const override { return kChildren; }

    // Finds its parts the first time.
    void Init();
    // Placed at its spot with the spot's rotation, idle, bar hidden.
    void SetData(const Spot& spawnTr);
    void Recycle();

    eng::Handle<eng::Animator> m_anim;
    eng::Handle<eng::ParticleSystem> spawnPs;
    std::unique_ptr<ProgressSlider> imgTR;

  private:
    bool m_inited = false;
};
