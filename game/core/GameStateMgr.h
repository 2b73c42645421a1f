/*
 * Keeps the current and previous state; assigning the fields directly would skip the window
 * changes that SwitchState makes.
 */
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

    GameState curState = GameState::None;
    GameState preState = GameState::None;
};
