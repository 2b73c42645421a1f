#pragma once
// Offline earnings, told when the game stops and starts running.
#include <memory>

class IOfflineSeam {
  public:
    virtual ~IOfflineSeam() = default;
    // OfflineMgr.OnPause: paused on focus loss and quit, resumed on focus and StartBattle.
    virtual void OnPause(bool paused) = 0;

    static std::unique_ptr<IOfflineSeam> MakeNull();
};
