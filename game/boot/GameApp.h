#pragma once
// Connects a host to the boot component: start, frames, focus and quit.
#include "engine/host/Host.h"

class GameApp : public eng::HostApp {
  public:
    void OnStart() override;
    void OnFrame() override;
    void OnFocusChanged(bool hasFocus) override;
    void OnQuit() override;
};
