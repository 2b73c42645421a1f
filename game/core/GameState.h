/*
 * The GameState numbers double as the window groups, 0 to 4, that SwitchState closes.
 */
#pragma once
#include <string>

enum class GameState { None = 0, Loading = 1, Main = 2, Battle = 3, GameOver = 4 };
enum class BattleState { Wait = 0, Game = 1, Pause = 2, WaitRevive = 3, GameOver = 4 };

const char* GameStateName(GameState s);
