#pragma once
// Desktop habits in a window: Escape goes back (BackKey), F11 and Alt+Enter toggle full
// screen, Ctrl+Q quits.
namespace eng {
class WindowHost;
}

void InstallDesktopKeys(eng::WindowHost& host);
