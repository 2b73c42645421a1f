/*
 * Connects the core and economy hooks to the managers behind them and puts the boost update into
 * the battle steps. The lambdas look up their singleton when called, so they hold no pointers.
 * Registering again replaces the hooks and leaves a single boost step.
 */
#include "rewards/RewardsBoot.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/GameHooks.h"
#include "economy/EconomyEvents.h"
#include "economy/EconomyHooks.h"
#include "missions/TutorialMgr.h"
#include "rewards/BoostMgr.h"
#include "rewards/OfflineMgr.h"
#include "services/EventValue.h"
#include "services/MyEventManager.h"

namespace {
bool StartsWith(const std::string& s, const char* prefix) {
    // Searching backwards from position 0 can match only at the start, so the rest of the string
    // is not scanned.
    return s.rfind(prefix, 0) == 0;
}

// The boost step runs after the shops and before research, views and camera, whichever of
// them have registered already.
void AddBoostUpdate(GameHooks& hooks) {
    auto& steps = hooks.battleUpdates;
    const std::string name = "BoostMgr.Update";
    for (auto& s : steps)
        if (s.first == name) return;
    auto at = steps.end();
    for (auto it = steps.begin(); it != steps.end(); ++it) {
        // No break here: the last matching step decides, so the boost step follows all the shop
        // steps.
        if (StartsWith(it->first, "FactoryMgr")) at = std::next(it);
    }
    if (at == steps.end()) {
        // With no shop step registered, it goes before the first of these, or at the end if there
        // are none.
        at = std::find_if(steps.begin(), steps.end(), [](const auto& s) {
            return StartsWith(s.first, "ResearchMgr") || StartsWith(s.first, "FactoryViewMgr") ||
                   StartsWith(s.first, "CameraViewMgr");
        });
    }
    steps.insert(at, {name, [](float dt) { BoostMgr::Instance().Update(dt); }});
}
}  // namespace

void RegisterRewardsBoot() {
    auto& hooks = GameHooks::Instance();
    hooks.offlinePause = [](bool paused) { OfflineMgr::Instance().OnPause(paused); };
    hooks.tutorialStartBattle = [] { TutorialMgr::Instance().StartBattle(); };
    hooks.inBaseTutorial = [] { return TutorialMgr::Instance().InBaseTutorial(); };
    AddBoostUpdate(hooks);

    auto& economy = EconomyHooks::Instance();
    economy.boostTotalMul = [] { return BoostMgr::Instance().GetTotalMul(); };
    economy.tutorialDressBought = [] {
        // The else matters, since NextBaseTutorial may change the state that the second test
        // reads.
        auto& t = TutorialMgr::Instance();
        // Only the step waiting for a dress moves on, never both in one purchase.
        if (t.baseTutorialState == BaseTutorialState::UnlockWedding)
            t.NextBaseTutorial(BaseTutorialState::UnlockWedding);
        else if (t.baseTutorialState == BaseTutorialState::UnlockSuit)
            t.NextBaseTutorial(BaseTutorialState::UnlockSuit);
    };
    EconomyEvents::Instance().sink = [](const std::string& name, const Payload& values) {
        // Values are converted in payload order, into a list the tracker can take.
        std::vector<EventValue> out;
        out.reserve(values.size());
        for (auto& v : values)
            out.push_back(EventValue::From(v));
        MyEventManager::Instance().TrackCustomEvent(name, out);
    };
}
