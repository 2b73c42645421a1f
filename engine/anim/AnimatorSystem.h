#pragma once
// Moves every animator once per frame (after the figures have walked) and keeps the loaded
// controllers, shared by name. Engine::Get().System<AnimatorSystem>().
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"

namespace eng {

class Animator;

class AnimatorSystem : public EngineSystem {
  public:
    ~AnimatorSystem() override;
    int Order() const override { return 10; }
    void Update(const FrameTime& time) override;
    void Step(float scaledDt, float unscaledDt);

    // The assets folder; controllers are read from <root>/anim/<name>.json.
    void SetAssetRoot(std::string root);
    const std::string& assetRoot() const { return m_root; }
    // Loaded once per name; nullptr (reported once) when missing or broken.
    std::shared_ptr<const AnimatorController> LoadController(const std::string& name);

    void Register(Animator* a);
    void Unregister(Animator* a);
    size_t animatorCount() const;

    static void RegisterComponents();

  private:
    std::string m_root;
    std::map<std::string, std::shared_ptr<const AnimatorController>> m_cache;
    std::vector<Animator*> m_animators;
    bool m_compactPending = false;
};

}  // namespace eng
