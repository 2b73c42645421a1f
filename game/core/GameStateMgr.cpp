#include "core/GameStateMgr.h"

#include "core/BattleMgr.h"
#include "core/GameHooks.h"
#include "core/LoadingGate.h"
#include "engine/base/Log.h"

const char* GameStateName(GameState s) {
    switch (s) {
        case GameState::None:
            return "None";
        case GameState::Loading:
            return "Loading";
        case GameState::Main:
            return "Main";
        case GameState::Battle:
            return "Battle";
        case GameState::GameOver:
            return "GameOver";
    }
    return "";
}

namespace {
void Open(const std::string& window) {
    eng::Log::Info("open window {}", window);
    auto& hooks = GameHooks::Instance();
    if (hooks.openWindow) hooks.openWindow(window);
    if (window == "LoadingWindow") LoadingGate::Instance().Open();
}
}  // namespace

void GameStateMgr::SwitchState(GameState state) {
    if (state == curState) eng::Log::Error("The Same State, Please Check Code");
    preState = curState;
    curState = state;
    auto& hooks = GameHooks::Instance();
    for (int group = 0; group <= 4; ++group)
        if (hooks.closeGroupWindow) hooks.closeGroupWindow(group);
    LoadingGate::Instance().Close();
    switch (state) {
        case GameState::None:
            break;
        case GameState::Loading:
            Open("LoadingWindow");
            break;
        case GameState::Main:
            Open("MainWindow");
            Open("TopDataWindow");
            if (hooks.inBaseTutorial && hooks.inBaseTutorial()) Open("GuideWindow");
            BattleMgr::Instance().StartBattle();
            break;
        case GameState::Battle:
            Open("BattleWindow");
            break;
        case GameState::GameOver:
            Open("GameOverWindow");
            break;
        default:
            eng::Log::Error("Undefined:{}", static_cast<int>(state));
            break;
    }
}
