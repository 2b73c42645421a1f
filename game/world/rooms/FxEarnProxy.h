#pragma once
// A floating cash label over a service: rises, fades and hides itself after 2 s, then waits
// hidden in its view's list for the next payment.
#include <glm/vec4.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/WorldLabel.h"
#include "engine/scene/BoundChild.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"

class FxEarnProxy : public eng::Component {
  public:
    static constexpr float kShowSeconds = 2.0f;
    static constexpr float kRiseUnits = 1.0f;  // how far the text floats up while shown
    static constexpr eng::BoundChild kChildren[] = {{"Text (TMP)", "WorldLabel"},
                                                    {"FX_money", "ParticleSystem"}};
    std::span<const eng::BoundChild> BoundChildren() const override { return kChildren; }

    void Init();
    void SetData(const std::string& gainStr);
    void ClearData();

    const std::string& text() const { return m_text; }
    bool shown() const;

  private:
    eng::Handle<eng::Animator> animEarn;
    eng::Handle<eng::WorldLabel> txtEarn;
    eng::Handle<eng::ParticleSystem> ps;
    eng::TweenPtr cashCor;
    std::string m_text;
    glm::vec4 m_color{1.0f, 0.88f, 0.4f, 1.0f};  // the template's colour, for cash that is no tip
    bool m_inited = false;
};
