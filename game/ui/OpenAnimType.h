#pragma once
// How a window enters and leaves the screen.
enum class OpenAnimType {
    None = 0,
    Position = 1,
    Scale = 2,
    Alpha = 3,
    ScaleAndAlpha = 4,
    Custom = 5
};
