#include "economy/EconomyEvents.h"

#include "engine/base/Log.h"

std::string EconomyEvents::Describe(const std::string& name, const Payload& values) {
    std::string text = name + " [";
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) text += ", ";
        text += values[i].AsString();
    }
    return text + "]";
}

void EconomyEvents::Log(const std::string& name, const Payload& values) {
    auto& self = Instance();
    if (self.sink) {
        self.sink(name, values);
        return;
    }
    eng::Log::Info("event {}", Describe(name, values));
}
