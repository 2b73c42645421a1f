#pragma once
// The whole game on a headless host, as tests, benchmarks and the headless player boot it: a
// second start on the shipped tables (the first-run tutorial was offered before), run until
// it plays, with helpers to open a shop fully and to tap the floors whose shot waits.
#include <cstdint>
#include <functional>

#include "economy/FactoryInfo.h"
#include "engine/host/Host.h"

class HeadlessStudio {
  public:
    // Engine components, the animators' clips and the second-start mark; call on a fresh
    // world (singletons rebuilt, clock and store set), before the host's first frame.
    static void PrepareSecondStart();
    // Runs frames until the game is in Main (at most maxFrames); true when it got there.
    static bool RunToMain(eng::HeadlessHost& host, uint64_t maxFrames = 600);
    // Every area of the shop open at rank `rank` with every line at its cap, then the studio
    // bound again from scratch.
    static void OpenShop(FactoryInfo& shop, int rank);
    // Taps every floor of the current shop whose shot waits with no photographer, for which
    // `which(floor index)` holds; returns how many were tapped.
    static int TapWaitingFloors(const std::function<bool(int)>& which);
};
