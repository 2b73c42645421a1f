#include "boot/GameApp.h"

#include "boot/GameComponents.h"
#include "boot/Launch.h"
#include "engine/base/Guard.h"
#include "engine/core/Engine.h"

// Launch contains each of its steps; these guards catch what is left (creating the boot
// object itself), so no exception escapes to the host.
void GameApp::OnStart() {
    eng::Guard::Run("start", [] {
        RegisterGameComponents();  // before the first template loads
        Launch::Instance().Start();
    });
}

void GameApp::OnFrame() {
    eng::Guard::Run("frame", [] {
        Launch::Instance().Update(static_cast<float>(eng::Engine::Get().Time().deltaTime));
    });
}

void GameApp::OnFocusChanged(bool hasFocus) {
    eng::Guard::Run("focus", [hasFocus] { Launch::Instance().OnApplicationFocus(hasFocus); });
}

void GameApp::OnQuit() {
    eng::Guard::Run("quit", [] { Launch::Instance().OnApplicationQuit(); });
}
