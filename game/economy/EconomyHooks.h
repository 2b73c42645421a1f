#pragma once
// Calls the economy makes into higher layers (research, boosts, tutorial, host, interface).
// Each layer plugs itself in when it initializes; an unset hook falls back to a neutral value.
#include <functional>

#include "core/GameHooks.h"
#include "core/Singleton.h"
#include "economy/AreaResearch.h"

namespace eng {
class GameObject;
}

class EconomyHooks : public Singleton<EconomyHooks> {
  public:
    // ResearchMgr.GetCurFactoryResearchGroupWithAreaType(area, factoryID); -1 = current shop.
    std::function<const AreaResearch*(AreaType area, int factoryID)> researchGroup;
    // BoostMgr.GetTotalMul.
    std::function<float()> boostTotalMul;
    // A dress was bought: the tutorial moves on when it waits at one of its dress steps
    // (NextBaseTutorial(UnlockWedding) or NextBaseTutorial(UnlockSuit)).
    std::function<void()> tutorialDressBought;
    // Host housekeeping after an unlock: drop loaded assets nothing refers to.
    std::function<void()> releaseUnusedAssets;
    // Parent of the flying icons (the normal interface layer); the object pool's root if unset.
    std::function<eng::GameObject*()> flyParent;

    static const AreaResearch* ResearchGroup(AreaType area, int factoryID = -1) {
        auto& h = Instance();
        return h.researchGroup ? h.researchGroup(area, factoryID) : nullptr;
    }
    // Largest completed reward of a type in the current shop's group for that area kind.
    static float CurrentBest(AreaType area, ResearchType type) {
        const AreaResearch* g = ResearchGroup(area, -1);
        return g ? g->GetResearchRewardWithResearchType(type) : 0.0f;
    }
    static float BoostTotalMul() {
        auto& h = Instance();
        return h.boostTotalMul ? h.boostTotalMul() : 1.0f;
    }
    static bool InBaseTutorial() {
        auto& g = GameHooks::Instance();
        return g.inBaseTutorial ? g.inBaseTutorial() : false;
    }
    static void ReleaseUnusedAssets() {
        auto& h = Instance();
        if (h.releaseUnusedAssets) h.releaseUnusedAssets();
    }
};
