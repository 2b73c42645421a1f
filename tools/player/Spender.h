#pragma once
// The shared spending rules of the strategies: builds and rank-ups first (they gate
// progress), then research, then the line with the shortest payback; optionally saving for
// a build that is close.
#include "Strategy.h"

class StudioDriver;

class Spender {
  public:
    struct Rules {
        // Seconds of income within which an unaffordable build, rank-up or research is saved
        // for (only small lines are bought meanwhile); 0: never save.
        double saveWithin = 0.0;
        // While saving, a line is bought only when it costs at most this share of the goal.
        double smallShare = 0.02;
    };
    // Presses until nothing affordable is left (at most `limit` presses); returns the count.
    static int Spend(StudioDriver& d, const ActionSink& press, const Rules& rules, double earnRate,
                     int limit = 200);
    // Collects every reached mission and the group reward.
    static int Collect(StudioDriver& d, const ActionSink& press);
    // Takes every waiting photo by tap.
    static int Tap(StudioDriver& d, const ActionSink& press);
    // Skips every countdown the diamonds pay for.
    static int SkipWithDiamonds(StudioDriver& d, const ActionSink& press);
    // Buys the time warps and boosts for sale today (boosts only while the vault has room
    // for what they bring), the dearest first; keeps `reserve` diamonds.
    static int BuyShopItems(StudioDriver& d, const ActionSink& press, double reserve = 0.0);
};
