/*
 * Builds a JSON snapshot of the open windows and their buttons. ToJson walks the window manager's
 * open list, collects each window's buttons and uses PathBelow and ShownText to describe them;
 * Write puts that text in a file. Everything is read from the live interface, so the result holds
 * for the moment of the call.
 */
#include "ui/UiDump.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "ui/BaseWindow.h"
#include "ui/WindowMgr.h"

namespace {

// Climbs from the object to top, both included, then joins the names in reverse. A button under
// Root/Bottom gives "Win_MainWindow/Root/Bottom/btnSpin". If top is not an ancestor, the path
// starts at the outermost parent.
std::string PathBelow(const eng::GameObject* go, const eng::GameObject* top) {
    std::vector<const eng::GameObject*> chain;
    for (const eng::GameObject* o = go; o; o = o->parent()) {
        chain.push_back(o);
        if (o == top) break;
    }
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        path += (path.empty() ? "" : "/") + (*it)->name();
    return path;
}

// The first shown text on or below the button.
std::string ShownText(eng::GameObject* go) {
    std::vector<eng::ui::Text*> texts;
    go->GetComponentsInChildren<eng::ui::Text>(texts);
    for (eng::ui::Text* t : texts)
        if (t->enabled() && !t->text().empty()) return t->text();
    return {};
}

}  // namespace

std::string UiDump::ToJson() {
    auto& ui = eng::Engine::Get().System<eng::ui::UiSystem>();
    // Layout must be current before any rectangle is read, or the positions could be those of an
    // earlier state.
    ui.EnsureLayout();
    const glm::vec2 screen = ui.ScreenSize();
    nlohmann::json windows = nlohmann::json::array();
    auto& mgr = WindowMgr::Instance();
    for (const std::string& name : mgr.openList) {
        BaseWindow* w = mgr.FindWindow(name);
        // A name in the open list may have no window object to find; it is left out of the output.
        if (!w) continue;
        eng::GameObject* root = w->gameObject();
        nlohmann::json buttons = nlohmann::json::array();
        std::vector<eng::ui::Button*> found;
        root->GetComponentsInChildren<eng::ui::Button>(found);  // shown ones only
        for (eng::ui::Button* b : found) {
            eng::GameObject* go = b->gameObject();
            auto* rt = go->GetComponent<eng::ui::RectTransform>();
            // A button without a computed rectangle has no position to report.
            if (!rt || !rt->laidOut() || !go->activeInHierarchy()) continue;
            const eng::ui::Rect& r = rt->rect();
            // All four corners are converted because a rotated or mirrored button may have its
            // screen extremes at any of them; the loop takes the box around them.
            const glm::vec2 corners[4] = {ui.LocalToScreen(*rt, r.min),
                                          ui.LocalToScreen(*rt, r.max),
                                          ui.LocalToScreen(*rt, {r.min.x, r.max.y}),
                                          ui.LocalToScreen(*rt, {r.max.x, r.min.y})};
            glm::vec2 lo = corners[0], hi = corners[0];
            for (const glm::vec2& c : corners) {
                lo = glm::min(lo, c);
                hi = glm::max(hi, c);
            }
            // nlohmann reads a braced list of pairs that start with strings as an object, and the
            // four floats as an array.
            buttons.push_back({{"path", PathBelow(go, root)},
                               {"text", ShownText(go)},
                               {"enabled", b->IsInteractable()},
                               {"rect", {lo.x, lo.y, hi.x, hi.y}}});
        }
        windows.push_back({{"name", name}, {"buttons", buttons}});
    }
    nlohmann::json out{{"screen", {screen.x, screen.y}}, {"windows", windows}};
    return out.dump(1);
}

bool UiDump::Write(const std::string& path) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (f) f << ToJson() << "\n";
    // Tested after the output, so one branch handles both a failed open and a failed write.
    if (!f) {
        eng::Log::Error("ui dump: cannot write {}", path);
        return false;
    }
    eng::Log::Info("ui dump written to {}", path);
    return true;
}
