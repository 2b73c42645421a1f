#include "PlayerOptions.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace {
// The whole text must be a number, so "2h" and an empty text fail. from_chars also accepts "inf"
// and "nan", which the isfinite test turns away.
bool ToDouble(std::string_view s, double& out) {
    const auto* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end && std::isfinite(out);
}
// A minus sign, a fraction or a number too large for 64 bits fails, because from_chars for an
// unsigned type takes none of them.
bool ToU64(std::string_view s, uint64_t& out) {
    const auto* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}
}  // namespace

const char* PlayerUsage() {
    return "usage: bridal-player [options]\n"
           "  --hours H           game hours to play (default 1)\n"
           "  --strategy NAME     greedy | idle | pointer | scripted (default greedy)\n"
           "  --seed N            seed of the game's state random stream (default 1)\n"
           "  --step SECONDS      fixed frame step (default 0.25; 0.016667 is 60 Hz)\n"
           "  --diamonds MODE     never | skips: skip countdowns with diamonds (default never)\n"
           "  --out DIR           write the pacing report (summary.json) and the record there\n"
           "  --record FILE       where the action record goes (default DIR/actions.jsonl)\n"
           "  --replay FILE       play a record again and compare the cash at every action\n"
           "  --script FILE       scripted: lines of \"SECONDS COMMAND ARGS\"\n"
           "  --idle-minutes M    idle: minutes between one-minute visits (default 10)\n"
           "  --save FILE         play on an SQLite save file instead of a memory store\n"
           "  --quiet             no progress lines\n";
}

PlayerOptions ParsePlayerOptions(int argc, char** argv) {
    PlayerOptions o;
    auto fail = [&o](std::string why) {
        if (o.error.empty()) o.error = std::move(why);
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        auto value = [&](std::string_view name) -> std::string_view {
            if (i + 1 >= argc) {
                fail(std::string(name) + " needs a value");
                return {};
            }
            return argv[++i];
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--hours") {
            const auto v = value(a);
            if (!ToDouble(v, o.hours) || o.hours <= 0 || o.hours > 24 * 30)
                fail("--hours wants a number of hours above 0 and at most 720");
        } else if (a == "--strategy") {
            o.strategy = value(a);
            if (o.strategy != "greedy" && o.strategy != "idle" && o.strategy != "pointer" &&
                o.strategy != "scripted")
                fail("--strategy is greedy, idle, pointer or scripted");
        } else if (a == "--seed") {
            if (!ToU64(value(a), o.seed)) fail("--seed wants a whole number");
        } else if (a == "--step") {
            const auto v = value(a);
            if (!ToDouble(v, o.step) || o.step < 0.001 || o.step > 1.0)
                fail("--step wants seconds between 0.001 and 1");
        } else if (a == "--diamonds") {
            o.diamonds = value(a);
            if (o.diamonds != "never" && o.diamonds != "skips")
                fail("--diamonds is never or skips");
        } else if (a == "--out") {
            o.out = value(a);
        } else if (a == "--record") {
            o.record = value(a);
        } else if (a == "--replay") {
            o.replay = value(a);
        } else if (a == "--script") {
            o.script = value(a);
        } else if (a == "--save") {
            o.save = value(a);
        } else if (a == "--idle-minutes") {
            const auto v = value(a);
            if (!ToDouble(v, o.idleMinutes) || o.idleMinutes <= 0)
                fail("--idle-minutes wants a number above 0");
        } else if (a == "--quiet") {
            o.quiet = true;
        } else {
            fail("unknown option " + std::string(a));
        }
    }
    if (o.error.empty() && o.strategy == "scripted" && o.script.empty() && o.replay.empty())
        fail("--strategy scripted needs --script FILE");
    return o;
}
