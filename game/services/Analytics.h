#pragma once
// Where custom and design events go.
#include <map>
#include <string>
#include <vector>

#include "services/EventValue.h"

class Analytics {
  public:
    virtual ~Analytics() = default;
    virtual void TrackCustomEvent(const std::string& eventName,
                                  const std::vector<EventValue>& values) = 0;
    virtual void TrackCustomEvent(const std::string& eventName,
                                  const std::map<std::string, EventValue>& properties) = 0;
    // A "category:name" event for the game-analytics side.
    virtual void TrackDesignEvent(const std::string& eventId) = 0;
};
