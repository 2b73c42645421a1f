/*
 * Starting a battle resumes offline tracking and notifies the tutorial before the state becomes
 * Game.
 */
#include "core/BattleMgr.h"

#include "core/IOfflineSeam.h"
#include "core/ITutorialSeam.h"
#include "core/Seam.h"

void BattleMgr::StartBattle() {
    Seam<IOfflineSeam>::Get().OnPause(false);
    Seam<ITutorialSeam>::Get().StartBattle();
    state = BattleState::Game;
}
