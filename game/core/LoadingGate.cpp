/*
 * Counts time while the gate is open and switches to Main once both the minimum wait and the boot
 * are over.
 */
#include "core/LoadingGate.h"

#include "core/GameStateMgr.h"

void LoadingGate::Open() {
    curTime = 0.0f;
    complete = false;
    outTime = false;
    m_open = true;
}

void LoadingGate::Close() {
    m_open = false;
}

void LoadingGate::Update(float dt, bool bootDone) {
    if (!m_open || complete) return;
    curTime += dt;
    // Time keeps adding up during a slow boot: if that ends after 5 s, the next Update passes
    // without a further wait.
    if (curTime >= limitTime && bootDone) {
        complete = true;
        outTime = true;
        limitTime = 1.5f;
        // The gate is shut before SwitchState, which itself calls Close and may run other code.
        m_open = false;
        GameStateMgr::Instance().SwitchState(GameState::Main);
    }
}
