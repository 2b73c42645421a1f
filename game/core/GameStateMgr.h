#pragma once
#include <string>
#include <vector>

#include "core/GameState.h"
#include "core/Singleton.h"

class GameStateMgr : public Singleton<GameStateMgr> {
  public:
    void Init() {}
    void Clear() {}
    void SwitchState(GameState state);
    // Opens the save notice when the save has a problem the player has not been told of.
    void TellSaveProblems();

    GameState curState = GameState::None;
    GameState preState = GameState::None;
};
