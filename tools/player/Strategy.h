#pragma once
// How a player decides: called once a game second while the game plays; presses through the
// sink, which performs and records each action.
#include <functional>

#include "PlayerAction.h"

class StudioDriver;

using ActionSink = std::function<PlayerAction(const PlayerAction&)>;

class Strategy {
  public:
    virtual ~Strategy() = default;
    virtual void Tick(StudioDriver& driver, const ActionSink& press) = 0;
    // Whether the player is at the game at play second t (the checks of what there is to buy
    // count the time the player looks).
    virtual bool Present(double /*t*/) const { return true; }
    // Seconds to close the game for at play second t (0: it stays open); the run then comes
    // back that much later on the wall clock and collects the offline window.
    virtual double CloseFor(double /*t*/) const { return 0.0; }
};
