/*
 * Forwards each tip to whichever IMsgTipSeam is current at the call, so callers need no window.
 */
#include "services/MsgTips.h"

#include "core/Seam.h"
#include "services/IMsgTipSeam.h"

void MsgTips::ShowTip(const std::string& titleStr, const Payload& objs) {
    Seam<IMsgTipSeam>::Get().ShowTip(titleStr, objs);
}

void MsgTips::ShowNoDiamondTip() {
    Seam<IMsgTipSeam>::Get().ShowNoDiamondTip();
}

void MsgTips::ShowNoCashTip() {
    Seam<IMsgTipSeam>::Get().ShowNoCashTip();
}
