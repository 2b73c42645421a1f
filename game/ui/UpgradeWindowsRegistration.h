#pragma once
// Names the room upgrade, vault, build, world and loading windows so their templates can
// attach them. Safe to call again.
void RegisterUpgradeWindows();
