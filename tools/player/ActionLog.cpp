/*
 * Stores a run as lines of JSON and loads it back. Open writes the header as the first line, Add
 * appends one object per action, and Read expects that same order. Add leaves out fields that hold
 * their default and Read puts the default back, so the keys and defaults of the two must change
 * together.
 */
#include "ActionLog.h"

#include <nlohmann/json.hpp>

// Call Close before reusing a log that is open: opening an open stream fails and gives false.
bool ActionLog::Open(const std::string& path, const RunHeader& h) {
    m_out.open(path, std::ios::trunc);
    if (!m_out) return false;
    const nlohmann::json j = {
        {"record", "bridal-player"}, {"seed", h.seed},         {"step", h.step},
        {"strategy", h.strategy},    {"diamonds", h.diamonds}, {"hours", h.hours},
        {"start_ms", h.startMs}};
    m_out << j.dump() << '\n';
    return true;
}

void ActionLog::Add(const PlayerAction& a) {
    // After a failed open or write the stream stays in its error state, and further actions are
    // dropped silently.
    if (!m_out) return;
    nlohmann::json j = {{"frame", a.frame},     {"t", a.t},
                        {"do", a.kind},         {"shop", a.shop},
                        {"cash", a.cashBefore}, {"after", a.cashAfter},
                        {"result", a.result}};
    // The index is written only together with an area; without one it reads back as 0.
    if (!a.area.empty()) {
        j["area"] = a.area;
        j["index"] = a.index;
    }
    // Line and target use negative for "none", since 0 is a valid value that must be written. Read
    // restores a missing one as -1.
    if (a.line >= 0) j["line"] = a.line;
    if (a.target >= 0) j["target"] = a.target;
    if (a.cost != 0.0) j["cost"] = a.cost;
    m_out << j.dump() << '\n';
}

void ActionLog::Close() {
    if (m_out.is_open()) m_out.close();
}

// All or nothing: one bad line discards the actions read before it. A file with only a header
// gives a record with no actions.
std::optional<ActionLog::Record> ActionLog::Read(const std::string& path, std::string& why) {
    std::ifstream in(path);
    if (!in) {
        why = "cannot read " + path;
        return std::nullopt;
    }
    Record r;
    std::string line;
    int n = 0;
    try {
        while (std::getline(in, line)) {
            // Blank lines are counted too, so the number in an error message matches the file.
            ++n;
            if (line.empty()) continue;
            const auto j = nlohmann::json::parse(line);
            if (n == 1) {
                if (j.value("record", "") != "bridal-player") {
                    why = path + " is not a bridal-player record";
                    return std::nullopt;
                }
                // Seed and step are required, and `at` throws when one is missing; the other
                // header fields fall back to defaults.
                r.header.seed = j.at("seed").get<uint64_t>();
                r.header.step = j.at("step").get<double>();
                r.header.strategy = j.value("strategy", "");
                r.header.diamonds = j.value("diamonds", "never");
                r.header.hours = j.value("hours", 0.0);
                r.header.startMs = j.value("start_ms", int64_t{0});
                continue;
            }
            PlayerAction a;
            a.frame = j.at("frame").get<int64_t>();
            a.t = j.value("t", 0.0);
            a.kind = j.at("do").get<std::string>();
            a.shop = j.value("shop", 0);
            a.area = j.value("area", "");
            a.index = j.value("index", 0);
            a.line = j.value("line", -1);
            a.target = j.value("target", -1);
            a.cost = j.value("cost", 0.0);
            a.cashBefore = j.value("cash", 0.0);
            a.cashAfter = j.value("after", 0.0);
            a.result = j.value("result", "");
            r.actions.push_back(std::move(a));
        }
    } catch (const std::exception& e) {
        // Broken JSON, missing required keys and values of the wrong type all throw and end here,
        // with n at the line being read.
        why = path + " line " + std::to_string(n) + ": " + e.what();
        return std::nullopt;
    }
    if (n == 0) {
        why = path + " is empty";
        return std::nullopt;
    }
    return r;
}
