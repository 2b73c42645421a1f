/*
 * Looks up the analytics service on each call instead of keeping a reference, so a replacement put
 * into Services receives the next event. Nothing is queued or throttled here; callers that need
 * limits apply them first.
 */
#include "services/Orvane/SDKBundle.h"

#include "services/Services.h"

namespace Orvane {

void SDKBundle::TrackCustomEvent(const std::string& eventName,
                                 const std::vector<EventValue>& values) {
    Services::Instance().Events().TrackCustomEvent(eventName, values);
}

void SDKBundle::TrackCustomEvent(const std::string& eventName,
                                 const std::map<std::string, EventValue>& properties) {
    Services::Instance().Events().TrackCustomEvent(eventName, properties);
}

void SDKBundle::TrackDesignEvent(const std::string& eventId) {
    Services::Instance().Events().TrackDesignEvent(eventId);
}

}  // namespace Orvane
