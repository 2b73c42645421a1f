/*
 * Turns each tracked event into one info log line; the name and values are formatted by
 * EconomyEvents::Describe, and nothing is kept between calls.
 */
#include "economy/NullEconomyEventSeam.h"

#include "economy/EconomyEvents.h"
#include "engine/base/Log.h"

std::unique_ptr<IEconomyEventSeam> IEconomyEventSeam::MakeNull() {
    return std::make_unique<NullEconomyEventSeam>();
}

void NullEconomyEventSeam::TrackEvent(const std::string& name, const Payload& values) {
    eng::Log::Info("EconomyEventSeam: no implementation, event {} skipped",
                   EconomyEvents::Describe(name, values));
}
