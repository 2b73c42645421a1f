#include "core/GameStateMgr.h"

#include "core/BattleMgr.h"
#include "core/ITutorialSeam.h"
#include "core/IWindowSeam.h"
#include "core/LoadingGate.h"
#include "core/LocalSave.h"
#include "core/Seam.h"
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
    Seam<IWindowSeam>::Get().OpenWindow(window);
    if (window == "LoadingWindow") LoadingGate::Instance().Open();
}
}  // namespace

void GameStateMgr::TellSaveProblems() {
    // In the studio only: the loading screen would hide it.
    if (curState == GameState::Main && LocalSave::TakeUntoldProblem()) Open("SaveNoticeWindow");
}

void GameStateMgr::SwitchState(GameState state) {
    if (state == curState) eng::Log::Error("The Same State, Please Check Code");
    preState = curState;
    curState = state;
    for (int group = 0; group <= 4; ++group)
        Seam<IWindowSeam>::Get().CloseGroupWindow(group);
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
            if (Seam<ITutorialSeam>::Get().InBaseTutorial()) Open("GuideWindow");
            TellSaveProblems();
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
