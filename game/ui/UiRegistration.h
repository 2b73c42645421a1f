#pragma once
// Names every window and UI component type so templates can attach them; part of
// RegisterGameComponents. Safe to call again.
void RegisterUiComponents();
