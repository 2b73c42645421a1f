#pragma once
#include "Options.h"
#include "engine/host/Host.h"

// Runs the game in a window. Returns false (having logged why) when no window can be opened,
// so the caller can run headless instead.
bool RunWindowed(const Options& o, eng::HostApp& app, int& exitCode);
