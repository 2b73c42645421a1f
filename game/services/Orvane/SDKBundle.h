#pragma once
// The bundle's analytics entry points; they hand events to the analytics service unchanged.
#include <map>
#include <string>
#include <vector>

#include "services/EventValue.h"

namespace Orvane {

class SDKBundle {
  public:
    static void TrackCustomEvent(const std::string& eventName,
                                 const std::vector<EventValue>& values = {});
    static void TrackCustomEvent(const std::string& eventName,
                                 const std::map<std::string, EventValue>& properties);
    static void TrackDesignEvent(const std::string& eventId);
};

}  // namespace Orvane
