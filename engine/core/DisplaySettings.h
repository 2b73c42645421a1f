#pragma once

namespace eng {

// What the game asks of the display; a windowed host applies it, a headless one ignores it.
struct DisplaySettings {
    bool neverSleep = false;  // keep the screen awake
    int vSyncCount = 1;       // vertical blanks per frame; 0 = off
    bool changed = true;      // set by the game, cleared by the host once applied
};

}  // namespace eng
