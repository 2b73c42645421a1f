#pragma once
// The game's analytics reports, handed unchanged to the bundle.
#include <map>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "services/EventValue.h"

class MyEventManager : public Singleton<MyEventManager> {
  public:
    void TrackCustomEvent(const std::string& eventName, const std::vector<EventValue>& values);
    void TrackCustomEvent(const std::string& eventName,
                          const std::map<std::string, EventValue>& properties);
};
