#pragma once
// Developer console buttons that reach into the game (cash, diamonds, shop maintenance).
void RegisterDevCommands();
