/*
 * Hands the engine's start, frame, focus and quit callbacks to the Launch singleton, each wrapped
 * in Guarded so that a failure in one is logged and does not reach the engine.
 */
#include "core/GameApp.h"

#include <exception>

#include "core/Launch.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"

namespace {
// Runs f at once; what names the phase in the log. An exception abandons the rest of f, and work
// done before the throw is not rolled back.
template <typename F>
void Guarded(const char* what, F&& f) {
    // No exception escapes a frame: log it and carry on with the next one.
    try {
        f();
    } catch (const std::exception& e) {
        eng::Log::Error("{} failed: {}", what, e.what());
    } catch (...) {
        eng::Log::Error("{} failed with an unknown exception", what);
    }
}
}  // namespace

void GameApp::OnStart() {
    Guarded("start", [] {
        Launch::Instance();
        Launch::Instance().Start();
    });
}

void GameApp::OnFrame() {
    Guarded("frame", [] {
        Launch::Instance().Update(static_cast<float>(eng::Engine::Get().Time().deltaTime));
    });
}

void GameApp::OnFocusChanged(bool hasFocus) {
    Guarded("focus", [hasFocus] { Launch::Instance().OnApplicationFocus(hasFocus); });
}

void GameApp::OnQuit() {
    Guarded("quit", [] { Launch::Instance().OnApplicationQuit(); });
}
