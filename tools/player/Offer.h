#pragma once
// Something the player could press now or later: a line level, a build, a rank-up, a research
// or the next shop, with its price and what it adds to the income per second.
#include <string>

class BaseAreaInfo;
class ResearchInfo;
class FactoryInfo;

struct Offer {
    std::string kind;  // buy, rankup, build, research, nextshop
    BaseAreaInfo* area = nullptr;
    int line = -1;
    ResearchInfo* research = nullptr;
    FactoryInfo* shop = nullptr;  // nextshop: the shop to open
    double cost = 0.0;
    // Builder or research slot busy: not pressable until it frees.
    bool blocked = false;
    bool affordable = false;
    // Income per second the offer adds as the game reckons it (profit lines, new areas);
    // 0 when it changes the studio's pace but not that figure.
    double gain = 0.0;
    // Does something for the shop as it stands: a research for an area kind none of whose
    // areas is built yet waits (building research excepted).
    bool useful = true;
    // Names the offer across ticks (area, line and level), for "something new to buy".
    std::string key;
};
