#pragma once
// Calls the runtime core makes into higher layers (economy, rewards, missions, world, ui),
// which plug themselves in when they initialize. Unset hooks do nothing.
#include <functional>
#include <string>
#include <vector>

#include "core/SendValue.h"
#include "core/Singleton.h"

class GameHooks : public Singleton<GameHooks> {
  public:
    // Window manager: close one window group, open a window by class name.
    std::function<void(int group)> closeGroupWindow;
    std::function<void(const std::string& className)> openWindow;
    // First-run tutorial in progress (GuideWindow opens with the main windows).
    std::function<bool()> inBaseTutorial;
    // OfflineMgr.OnPause(paused).
    std::function<void(bool paused)> offlinePause;
    // TutorialMgr.StartBattle.
    std::function<void()> tutorialStartBattle;
    // Per-frame steps once the game runs, in order (shops, boosts, research, views, camera).
    std::vector<std::pair<std::string, std::function<void(float dt)>>> battleUpdates;
    // Shop income per second, for the play-minute counter.
    std::function<double()> incomePerSecond;
    // The units table (row count, text of a row by key) for amount texts.
    std::function<int()> unitCount;
    std::function<std::string(int key)> unitPart;
    // The language lookup: a key's text, and a key's text formatted with arguments.
    std::function<std::string(const std::string& key)> translate;
    std::function<std::string(const std::string& key, const Payload& args)> translateFormat;
};
