#pragma once
// A floating cash label over a service: rises, fades and hides itself after 2 s, then waits
// hidden in its view's list for the next payment.
#include <cstdint>
#include <string>

#include <vector>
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
    // The children this label binds (checked against its template).
    static const std::vector<std::string>& ChildPaths();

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
    bool m_inited = false;
};
