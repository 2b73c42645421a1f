#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Raster.h"

struct IconDef {
    std::string path;  // under the atlas folder, without ".png"
    std::function<void(Raster&)> draw;
};

// Every sprite the game names, plus the generic icons its tables and windows pick from.
std::vector<IconDef> AllIcons();

// The game's own icon (launcher, window), drawn on the same 128-unit square.
void AppIcon(Raster& r);
