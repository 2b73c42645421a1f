#pragma once
// Names every window and UI component type so templates can attach them. Safe to call
// again (the window manager calls it before its first template).
void RegisterUiComponents();
