/*
 * Writes tips to the log in place of a window and supplies the object that IMsgTipSeam::MakeNull
 * hands out.
 */
#include "services/NullMsgTipSeam.h"

#include "core/Util.h"
#include "engine/base/Log.h"

std::unique_ptr<IMsgTipSeam> IMsgTipSeam::MakeNull() {
    return std::make_unique<NullMsgTipSeam>();
}

void NullMsgTipSeam::ShowTip(const std::string& titleStr, const Payload& objs) {
    std::string text = Util::TranslateFormat(titleStr, objs);
    // Unchanged text means the lookup found nothing: key "A" with arguments "3" and "5" logs "A |
    // 3 | 5".
    if (text == titleStr)  // no language lookup yet: show the arguments beside the key
        for (auto& o : objs)
            text += " | " + o.AsString();
    eng::Log::Info("Tip: {}", text);
}

void NullMsgTipSeam::ShowNoDiamondTip() {
    eng::Log::Info("Tip: Not much diamonds");
}

void NullMsgTipSeam::ShowNoCashTip() {
    eng::Log::Info("Tip: Not much cash");
}
