#pragma once
// A floating cash label over a service: rises, fades and hides itself after 2 s, then waits
// hidden in its view's list for the next payment.
#include <glm/vec4.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/BoundChild.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace eng {
class Animator;
class ParticleSystem;
class WorldLabel;
}  // namespace eng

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
    eng::Animator* animEarn = nullptr;
    eng::WorldLabel* txtEarn = nullptr;
    eng::ParticleSystem* ps = nullptr;
    eng::TweenPtr cashCor;
    std::string m_text;
    glm::vec4 m_color{1.0f, 0.88f, 0.4f, 1.0f};  // the template's colour, for cash that is no tip
    bool m_inited = false;
};
