#pragma once
#include <string>

#include "core/GameState.h"
#include "core/Singleton.h"

// Scene loading with the loading state in between; the game runs in one scene, so only the
// state switches matter.
class LoadSceneMgr : public Singleton<LoadSceneMgr> {
  public:
    void Init() {}
    void Clear() {}
    void LoadScene(const std::string& sceneName, GameState nextState, bool syn);
};
