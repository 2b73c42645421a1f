// bridal-player: plays the real game headless with a strategy and writes the pacing report.
#include <cstdio>

#include "PlayerOptions.h"
#include "PlayerRun.h"
#include "engine/base/Log.h"

int main(int argc, char** argv) {
    const PlayerOptions o = ParsePlayerOptions(argc, argv);
    if (o.help) {
        std::fputs(PlayerUsage(), stdout);
        return 0;
    }
    if (!o.error.empty()) {
        std::fprintf(stderr, "bridal-player: %s\n\n%s", o.error.c_str(), PlayerUsage());
        return 2;
    }
    // The game's own lines would drown the report; its errors still show.
    eng::Log::Init("", true);
    eng::Log::SetConsoleLevel(eng::LogLevel::Error);
    PlayerRun run(o);
    const int rc = run.Run();
    if (!run.Error().empty()) std::fprintf(stderr, "bridal-player: %s\n", run.Error().c_str());
    return rc;
}
