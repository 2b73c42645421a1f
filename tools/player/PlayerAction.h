#pragma once
// One thing the player did, as it is recorded and replayed: when (the frame, and the game
// seconds since play began), what, on which area, line, research, mission or floor, and the
// current shop's cash just before and after.
#include <cstdint>
#include <string>

struct PlayerAction {
    int64_t frame = 0;
    double t = 0.0;
    // buy, rankup, build, skip, research, skipresearch, collect, groupreward, tips, tap,
    // nextshop
    std::string kind;
    int shop = 0;
    std::string area;  // AreaType name; empty when the action names no area
    int index = 0;     // the area's Index
    int line = -1;     // buy: the line type
    int target = -1;   // research index, mission index, floor index or shop id
    double cost = 0.0;
    double cashBefore = 0.0;
    double cashAfter = 0.0;
    std::string result;  // Done, NoCash, ...
};
