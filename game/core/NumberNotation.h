#pragma once
// How amounts are written: the game's letter units (1.23K, 4.5aa) or scientific (1.23e15).
// Stored as its number: never renumber.
enum class NumberNotation : int { Letters = 0, Scientific = 1 };
