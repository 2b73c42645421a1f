/*
 * Writes an event as one line of text, or hands it to the event service behind the seam.
 */
#include "economy/EconomyEvents.h"

#include "core/Seam.h"
#include "economy/IEconomyEventSeam.h"

std::string EconomyEvents::Describe(const std::string& name, const Payload& values) {
    std::string text = name + " [";
    for (size_t i = 0; i < values.size(); ++i) {
        // The separator goes before each value but the first; an empty payload gives "name []".
        if (i) text += ", ";
        text += values[i].AsString();
    }
    return text + "]";
}

void EconomyEvents::Log(const std::string& name, const Payload& values) {
    Seam<IEconomyEventSeam>::Get().TrackEvent(name, values);
}
