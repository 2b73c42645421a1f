// Fuzz target: any bytes as a scene or window template: parsed, checked and instantiated with
// the engine's components into a scene of its own.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>

#include "engine/base/Log.h"
#include "engine/host/EngineComponents.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        eng::Log::Init("", false);
        eng::RegisterEngineComponents();
        return true;
    }();
    (void)ready;
    nlohmann::json j = nlohmann::json::parse(data, data + size, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return 0;
    auto tpl = eng::Template::FromJson(std::move(j), "fuzz.json");
    (void)tpl->name();
    (void)tpl->Check();
    eng::Scene scene;
    tpl->Instantiate(scene, nullptr);
    return 0;
}
