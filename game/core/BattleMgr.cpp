#include "core/BattleMgr.h"

#include "core/GameHooks.h"

void BattleMgr::StartBattle() {
    auto& hooks = GameHooks::Instance();
    if (hooks.offlinePause) hooks.offlinePause(false);
    if (hooks.tutorialStartBattle) hooks.tutorialStartBattle();
    state = BattleState::Game;
}
