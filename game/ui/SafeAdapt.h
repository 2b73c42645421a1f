#pragma once
// Put on screen elements that must clear a display cut-out: on tall phones with an operating
// system level of 27 or lower, moves the element by AdaptMoveY when it is created.
//   {"type": "SafeAdapt", "AdaptMoveY": -88}
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

class SafeAdapt : public eng::Component {
  public:
    enum class Device { Phone = 0, PhoneX = 1, Ipad = 2 };

    int _sdkVersion = -1;
    Device device = Device::Phone;
    float AdaptMoveY = -88.0f;

    // The level after the description's first "-" (three characters), -1 when there is none.
    static int ParseSdkVersion(const std::string& osDescription);
    static Device DeviceFor(float aspect);
    // Runs the adaptation for an operating-system description and a screen aspect.
    void Adapt(const std::string& osDescription, float aspect);

    void Awake() override;
    void Configure(const nlohmann::json& settings) override;
    bool ConfigKeys(std::vector<std::string_view>& out) const override {
        out.push_back("AdaptMoveY");
        return true;
    }
    void CopyTo(eng::Component& target) const override;
};
