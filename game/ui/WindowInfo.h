#pragma once
// A window template's settings: canvas, open and close animations, mask, tap-outside close,
// group. In a template: {"type": "WindowInfo", "windowType": "Modal", "openAnimType": "Scale",
// "animTime": 0.3, "closeOnEmpty": true, "mask": true, "color": [0, 0, 0, 0.5], "group": 2,
// "defaultPos": [0, -2000, 0], "openPos": [0, 0, 0], "inEaseType": "OutBack"}.
#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "ui/OpenAnimType.h"
#include "ui/WindowType.h"

class WindowInfo : public eng::Component {
  public:
    WindowType windowType = WindowType::Normal;
    OpenAnimType openAnimType = OpenAnimType::None;
    OpenAnimType closeAnimType = OpenAnimType::None;
    float animTime = 0.3f;
    bool closeOnEmpty = false;
    bool mask = false;
    glm::vec4 color{0.0f, 0.0f, 0.0f, 0.3f};
    glm::vec3 defaultPos{0.0f};
    glm::vec3 openPos{0.0f};
    eng::Ease inEaseType = eng::Ease::Linear;
    eng::Ease outEaseType = eng::Ease::Linear;
    int group = 0;

    // Unknown names and bad values are logged with the window's object and keep the default.
    void Configure(const nlohmann::json& settings) override;
    bool ConfigKeys(std::vector<std::string_view>& out) const override;
    void CopyTo(eng::Component& target) const override;

    static bool ParseEase(const std::string& name, eng::Ease& out);
};
