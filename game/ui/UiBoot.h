#pragma once
// Joins the window manager to the boot: the game-state switch opens and closes windows
// through it, the message tips show in OVMsgTipWindow, and WindowMgr::Update runs every frame
// (in every game state: the loading window and the tips animate while loading too).
void RegisterUiBoot();
