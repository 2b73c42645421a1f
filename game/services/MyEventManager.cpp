/*
 * Forwards each report to the bundle and keeps nothing itself; a plain list of values and a map of
 * named properties stay separate overloads throughout.
 */
#include "services/MyEventManager.h"

#include "services/Orvane/SDKBundle.h"

void MyEventManager::TrackCustomEvent(const std::string& eventName,
                                      const std::vector<EventValue>& values) {
    Orvane::SDKBundle::TrackCustomEvent(eventName, values);
}

void MyEventManager::TrackCustomEvent(const std::string& eventName,
                                      const std::map<std::string, EventValue>& properties) {
    Orvane::SDKBundle::TrackCustomEvent(eventName, properties);
}
