#pragma once
// The headless player's command line.
#include <cstdint>
#include <string>

struct PlayerOptions {
    double hours = 1.0;
    std::string strategy = "greedy";  // greedy | idle | casual | scripted
    uint64_t seed = 1;
    double step = 0.25;              // seconds of game time per frame
    std::string diamonds = "never";  // never | skips | spend | rich
    std::string out;                 // report folder; empty: none
    std::string replay;              // a record to play again instead of a strategy
    std::string script;              // scripted: the command file
    std::string save;                // empty: a memory store; else an SQLite file
    std::string record;              // where the action record goes (default: out/actions.jsonl)
    double idleMinutes = 10.0;       // idle: minutes between one-minute visits
    bool flyRewards = false;         // collect the flying reward (and so use boosts)
    bool quiet = false;
    bool help = false;
    std::string error;
};

PlayerOptions ParsePlayerOptions(int argc, char** argv);
const char* PlayerUsage();
