#pragma once
// Analytics events of the economy. Until the services layer takes them over (by setting
// sink), they are written to the log at info level.
#include <functional>
#include <string>

#include "core/SendValue.h"
#include "core/Singleton.h"

class EconomyEvents : public Singleton<EconomyEvents> {
  public:
    using Sink = std::function<void(const std::string& name, const Payload& values)>;
    Sink sink;

    static void Log(const std::string& name, const Payload& values);
    // "name [a, b, c]" as the log shows an event.
    static std::string Describe(const std::string& name, const Payload& values);
};
