#pragma once
// A soak run of the crowd: agents walk between random points of a furnished room for a span
// of simulated time, through the real frame loop. The engine sample prints its result; tests
// run it shorter.
#include <string>

#include "engine/nav/NavAgent.h"

namespace eng {

struct CrowdDemoOptions {
    int agents = 60;
    double seconds = 60.0;
    unsigned seed = 1;
    double step = 1.0 / 60.0;
    ObstacleAvoidance quality = ObstacleAvoidance::Low;
};

struct CrowdDemoResult {
    int agents = 0;
    double seconds = 0.0;
    int arrivals = 0;
    double maxStuckSeconds = 0.0;  // longest stretch an agent on its way made no headway
    int offSurface = 0;            // agents seen off the walkable surface at least once
    bool ok = false;               // false when the room could not be set up

    // {"agents":N,"seconds":S,"arrivals":A,"max_stuck_s":X,"off_surface":K}
    std::string ToJson() const;
};

class CrowdDemo {
  public:
    // Uses the engine's scene and navigation; leaves no objects behind.
    static CrowdDemoResult Run(const CrowdDemoOptions& options);
    // The furnished room, as a scene template.
    static const char* RoomTemplate();
};

}  // namespace eng
