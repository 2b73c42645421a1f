#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/FrameTime.h"
#include "engine/tween/Tween.h"

namespace eng {

// Every running tween; Engine::Get().System<TweenManager>(). Moves first among the systems so a
// tween started by the game's step is seen by the systems after it.
class TweenManager : public EngineSystem {
  public:
    void Update(const FrameTime& time) override;
    int Order() const override { return -1000; }
    // Starts the tween; it first moves on the next Update.
    TweenPtr Add(TweenPtr tween);
    void Update(float scaledDt, float unscaledDt);

    // Every running tween on that target (or with that id); complete jumps them to the end.
    int KillTarget(const void* key, bool complete = false);
    int KillId(const std::string& id, bool complete = false);
    void KillAll();
    // Hands a tween over to another driver (a sequence); it no longer moves on its own.
    void Detach(const TweenPtr& tween);
    size_t Count() const;
    bool IsTweening(const void* key) const;

  private:
    std::vector<TweenPtr> m_tweens;
    bool m_updating = false;
};

}  // namespace eng
