#include "core/LoadingGate.h"

#include "core/GameStateMgr.h"
#include "core/Launch.h"

void LoadingGate::Open() {
    curTime = 0.0f;
    complete = false;
    outTime = false;
    m_open = true;
}

void LoadingGate::Close() {
    m_open = false;
}

void LoadingGate::Update(float dt) {
    if (!m_open || complete) return;
    curTime += dt;
    if (curTime >= limitTime && Launch::HasInstance() && Launch::Instance().isInit) {
        complete = true;
        outTime = true;
        limitTime = 1.5f;
        m_open = false;
        GameStateMgr::Instance().SwitchState(GameState::Main);
    }
}
