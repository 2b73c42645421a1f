/*
 * Holds the battle phase in a public field, which starts as Wait and becomes Game through
 * StartBattle.
 */
#pragma once
#include "core/GameState.h"
#include "core/Singleton.h"

class BattleMgr : public Singleton<BattleMgr> {
  public:
    void Init() {}
    void Clear() {}
    void InitMsg() {}
    void ClearMsg() {}
    void StartBattle();

    BattleState state = BattleState::Wait;
};
