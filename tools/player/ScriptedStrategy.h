#pragma once
// Plays a script: lines of "SECONDS COMMAND ARGS" ('#' starts a comment), each command run
// once when play has reached its time. Commands:
//   buy AREA INDEX LINE | rankup AREA INDEX | build AREA INDEX | skip AREA INDEX
//   research INDEX | skipresearch INDEX | nextshop SHOP
//   collect (every reached mission) | tap (every waiting photo) | spend (one greedy pass)
// AREA is an area type name (Reception, Wedding, PhotoStudio, MakeUpRoom, Vault, ...).
#include <string>
#include <vector>

#include "Strategy.h"

class ScriptedStrategy : public Strategy {
  public:
    struct Command {
        double at = 0.0;
        std::string verb;
        PlayerAction action;  // for the pressing verbs
        int line = 0;         // script line, for the log
    };
    // Reads the script; false with why set on a line it cannot read.
    bool Load(const std::string& path, std::string& why);
    bool Parse(const std::string& text, std::string& why);
    void Tick(StudioDriver& driver, const ActionSink& press) override;

    std::vector<Command> commands;

  private:
    size_t m_next = 0;
};
