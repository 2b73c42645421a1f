#include "core/LoadSceneMgr.h"

#include "core/CoDelegator.h"
#include "core/GameStateMgr.h"
#include "core/Send.h"
#include "engine/base/Log.h"

namespace {
eng::Routine LoadAsync(std::string sceneName, GameState next) {
    // One scene holds the whole game: the load is done at once, reported like a real one.
    float progress = 0.0f;
    while (progress < 1.0f) {
        Send::SendMsg(SendType::LoadingProgress, {SendValue(progress)});
        co_await eng::NextFrame();
        progress += 0.5f;
    }
    eng::Log::Info("scene {} loaded", sceneName);
    GameStateMgr::Instance().SwitchState(next);
}
}  // namespace

void LoadSceneMgr::LoadScene(const std::string& sceneName, GameState nextState, bool syn) {
    GameStateMgr::Instance().SwitchState(GameState::Loading);
    if (syn) {
        eng::Log::Info("scene {} loaded", sceneName);
        GameStateMgr::Instance().SwitchState(nextState);
        return;
    }
    CoDelegator::Instance().Coroutine(LoadAsync(sceneName, nextState), "LoadScene");
}
