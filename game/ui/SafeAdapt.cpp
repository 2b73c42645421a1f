/*
 * Moves a UI element by AdaptMoveY on tall screens unless the system level is above 27. Awake
 * hands the screen's aspect to Adapt, which parses the level and picks a device class before
 * moving anything.
 */
#include "ui/SafeAdapt.h"

#include <charconv>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiJson.h"

// The whole trimmed text must be a number: "x-27 (a" gives 27, while "x-9/b" leaves characters
// over and gives -1.
int SafeAdapt::ParseSdkVersion(const std::string& os) {
    const size_t dash = os.find('-');
    if (dash == std::string::npos) return -1;
    const std::string three = os.substr(dash + 1, 3);
    // Three characters, read as a number the way the platform writes it ("27 " is 27).
    size_t b = 0, e = three.size();
    while (b < e && three[b] == ' ')
        ++b;
    while (e > b && three[e - 1] == ' ')
        --e;
    int v = -1;
    auto r = std::from_chars(three.data() + b, three.data() + e, v);
    if (r.ec != std::errc() || r.ptr != three.data() + e) return -1;
    return v;
}

// The aspect is width over height: 1080 by 2400 is 0.45 and so PhoneX, 9 by 16 is 0.56 and Phone,
// 3 by 4 is 0.75 and Ipad.
SafeAdapt::Device SafeAdapt::DeviceFor(float aspect) {
    if (aspect > 0.7f) return Device::Ipad;
    if (aspect > 0.5f) return Device::Phone;
    return Device::PhoneX;
}

void SafeAdapt::Adapt(const std::string& os, float aspect) {
    if (_sdkVersion == -1) _sdkVersion = ParseSdkVersion(os);
    // An unknown level, -1, passes this test, so the aspect alone decides.
    if (_sdkVersion > 27) return;
    device = DeviceFor(aspect);
    auto* rt = gameObject() ? gameObject()->GetComponent<eng::ui::RectTransform>() : nullptr;
    if (!rt) {
        eng::Log::Error("RectTransfrom is null!");
        return;
    }
    // The move adds to the current position, so a second call would shift the element again.
    if (device == Device::PhoneX)
        rt->SetAnchoredPosition(rt->anchoredPosition() + glm::vec2(0.0f, AdaptMoveY));
}

void SafeAdapt::Awake() {
    const glm::vec2 screen = eng::Engine::Get().System<eng::InputSystem>().ScreenSize();
    // A desktop has no cut-out and no phone system level: its description has no level.
    Adapt("Linux", screen.y > 0 ? screen.x / screen.y : 1.0f);
}

void SafeAdapt::Configure(const nlohmann::json& j) {
    AdaptMoveY = eng::ui::UiJson::Float(j, "AdaptMoveY", AdaptMoveY);
}

// The cast is unchecked, so target must be a SafeAdapt.
void SafeAdapt::CopyTo(eng::Component& target) const {
    auto& t = static_cast<SafeAdapt&>(target);
    t._sdkVersion = _sdkVersion;
    t.device = device;
    t.AdaptMoveY = AdaptMoveY;
}
