/*
 * Plays a text file of timed commands. Parse turns each line into a Command holding a ready action
 * and sorts them by time; Tick walks that list with m_next and presses whatever has come due. The
 * verbs collect, tap and spend hand over to Spender, which may press several actions, while the
 * others press the one prepared action.
 */
#include "ScriptedStrategy.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "Spender.h"
#include "StudioDriver.h"
#include "engine/base/Log.h"

bool ScriptedStrategy::Load(const std::string& path, std::string& why) {
    std::ifstream in(path);
    if (!in) {
        why = "cannot read script " + path;
        return false;
    }
    std::stringstream s;
    s << in.rdbuf();
    return Parse(s.str(), why);
}

bool ScriptedStrategy::Parse(const std::string& text, std::string& why) {
    std::istringstream lines(text);
    std::string raw;
    int n = 0;
    while (std::getline(lines, raw)) {
        ++n;
        // Without a "#", find returns npos and substr keeps the whole line.
        const std::string body = raw.substr(0, raw.find('#'));
        std::istringstream in(body);
        Command c;
        c.line = n;
        if (!(in >> c.at)) {
            std::string rest;
            // A second stream is needed because the first is in a failed state. It tells a blank
            // line, which is skipped, from text that does not start with a time.
            if (std::istringstream(body) >> rest) {
                why = "script line " + std::to_string(n) + ": no time";
                return false;
            }
            continue;  // blank or comment
        }
        if (!(in >> c.verb)) {
            why = "script line " + std::to_string(n) + ": no command";
            return false;
        }
        PlayerAction& a = c.action;
        a.kind = c.verb;
        bool ok = true;
        if (c.verb == "buy") {
            ok = static_cast<bool>(in >> a.area >> a.index >> a.line);
        } else if (c.verb == "rankup" || c.verb == "build" || c.verb == "skip") {
            ok = static_cast<bool>(in >> a.area >> a.index);
        } else if (c.verb == "research" || c.verb == "skipresearch" || c.verb == "nextshop") {
            ok = static_cast<bool>(in >> a.target);
        } else if (c.verb != "collect" && c.verb != "tap" && c.verb != "spend") {
            why = "script line " + std::to_string(n) + ": unknown command " + c.verb;
            return false;
        }
        if (!ok || c.at < 0) {
            why = "script line " + std::to_string(n) + ": bad arguments for " + c.verb;
            return false;
        }
        commands.push_back(std::move(c));
    }
    // The sort is stable, so commands with the same time run in the order they were written.
    std::stable_sort(commands.begin(), commands.end(),
                     [](const Command& x, const Command& y) { return x.at < y.at; });
    return true;
}

void ScriptedStrategy::Tick(StudioDriver& d, const ActionSink& press) {
    // Everything due runs in one call, so with ticks a second apart a command at 12.5 is pressed
    // at 13.
    while (m_next < commands.size() && commands[m_next].at <= d.PlaySeconds() + 1e-9) {
        // The index moves on before the press, so a refused command is logged and not tried again.
        const Command& c = commands[m_next++];
        if (c.verb == "collect") {
            Spender::Collect(d, press);
        } else if (c.verb == "tap") {
            Spender::Tap(d, press);
        } else if (c.verb == "spend") {
            Spender::Spend(d, press, Spender::Rules{}, 0.0);
        } else {
            const PlayerAction a = press(c.action);
            if (a.result != "Done")
                eng::Log::Info("player: script line {} ({}) came to {}", c.line, c.verb, a.result);
        }
    }
}
