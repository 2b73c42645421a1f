#pragma once
#include <string>

#include "Options.h"
#include "engine/host/Host.h"
#include "engine/platform/WindowHost.h"

// The game in a window: the host, the camera, the interface hook and the script's shots.
// Held on the heap by the browser run, whose frames go on after main has returned.
class WindowedRun {
  public:
    WindowedRun(const Options& o, eng::HostApp& app);
    ~WindowedRun();
    WindowedRun(const WindowedRun&) = delete;
    WindowedRun& operator=(const WindowedRun&) = delete;

    // Opens the window (false, logged, when none can be opened) and wires the game to it.
    bool Open(bool inBrowser);
    // Desktop: runs until quit (or the bounded run's end); the exit code.
    int Loop();
    // Writes what the run still owes (last shot, interface dump) and closes the window.
    void Finish();
    eng::WindowHost& Host() { return m_host; }

  private:
    void WriteShot();

    Options m_o;
    eng::HostApp& m_app;
    eng::WindowHost m_host;
    std::string m_pendingShot;
    bool m_screenshotRun = false;
};

// Runs the game in a window. Returns false (having logged why) when no window can be opened,
// so the caller can run headless instead.
bool RunWindowed(const Options& o, eng::HostApp& app, int& exitCode);
