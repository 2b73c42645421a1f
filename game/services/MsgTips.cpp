#include "services/MsgTips.h"

#include "core/Util.h"
#include "engine/base/Log.h"

void MsgTips::ShowTip(const std::string& titleStr, const Payload& objs) {
    auto& t = Instance();
    if (t.showTip) {
        t.showTip(titleStr, objs);
        return;
    }
    std::string text = Util::TranslateFormat(titleStr, objs);
    if (text == titleStr)  // no language lookup yet: show the arguments beside the key
        for (auto& o : objs)
            text += " | " + o.AsString();
    eng::Log::Info("Tip: {}", text);
}

void MsgTips::ShowNoDiamondTip() {
    auto& t = Instance();
    if (t.showNoDiamondTip) {
        t.showNoDiamondTip();
        return;
    }
    eng::Log::Info("Tip: Not much diamonds");
}

void MsgTips::ShowNoCashTip() {
    auto& t = Instance();
    if (t.showNoCashTip) {
        t.showNoCashTip();
        return;
    }
    eng::Log::Info("Tip: Not much cash");
}
