#pragma once
// One tip gem flying from a leaving couple into the jar; pooled ("Prop" / "gem").
#include <glm/vec3.hpp>

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class TipsProxy : public eng::Component {
  public:
    // Flies from where the gem is through points given in its parent's space (Catmull-Rom,
    // linear pace) over time seconds, then runs action. A flight under way is stopped first.
    void MoveLocalPath(const std::vector<glm::vec3>& path, float time,
                       std::function<void()> action);
    // Stops the flight and gives the gem back to the pool.
    void Recycle();
    bool Flying() const { return m_tween && m_tween->IsActive(); }
    void OnDestroy() override;

  private:
    void Stop();

    std::function<void()> m_action;
    eng::TweenPtr m_tween;
};
