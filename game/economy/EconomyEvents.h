#pragma once
// Analytics events of the economy, sent through the event seam (the services answer it; until
// then they are written to the log).
#include <string>

#include "core/SendValue.h"

class EconomyEvents {
  public:
    static void Log(const std::string& name, const Payload& values);
    // "name [a, b, c]" as the log shows an event.
    static std::string Describe(const std::string& name, const Payload& values);
};
