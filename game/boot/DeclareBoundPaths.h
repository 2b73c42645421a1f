#pragma once
// Every window and view class that binds child paths of its template, in one list: the boot
// fills the game's registry with it and uicheck holds the shipped templates against it.
#include "engine/scene/BoundPathRegistry.h"

void DeclareBoundPaths(eng::BoundPathRegistry& registry);
