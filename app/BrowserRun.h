#pragma once
#include <memory>

#include "Options.h"
#include "PseudoLanguage.h"
#include "engine/host/Host.h"

// The web build's windowed run: the browser drives the frames after main has returned, so the
// run takes over what the frames use (the app, the test language) and ends it at a quit.
// 0 once the loop runs; 1 when no window (WebGL 2 context) could be opened.
int RunInBrowser(const Options& o, std::unique_ptr<eng::HostApp> app,
                 std::unique_ptr<PseudoLanguage> pseudo);
