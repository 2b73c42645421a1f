#pragma once
// The record of a run: a header line (seed, step, strategy) and one JSON line per action,
// written as the run goes, so a run that stops early leaves what it did.
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "PlayerAction.h"

struct RunHeader {
    uint64_t seed = 1;
    double step = 0.25;
    std::string strategy;
    std::string diamonds = "never";
    double hours = 0.0;
    int64_t startMs = 0;
};

class ActionLog {
  public:
    // Starts a record at path (replacing it); false when the file cannot be written.
    bool Open(const std::string& path, const RunHeader& header);
    void Add(const PlayerAction& a);
    void Close();

    struct Record {
        RunHeader header;
        std::vector<PlayerAction> actions;
    };
    // Reads a record; nullopt with why set when the file is missing or malformed.
    static std::optional<Record> Read(const std::string& path, std::string& why);

  private:
    std::ofstream m_out;
};
