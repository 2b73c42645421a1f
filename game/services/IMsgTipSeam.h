#pragma once
// The message tip window (OVMsgTipWindow): short messages for the player.
#include <memory>
#include <string>

#include "core/SendValue.h"

class IMsgTipSeam {
  public:
    virtual ~IMsgTipSeam() = default;
    // titleStr is a language key, formatted with objs by the window.
    virtual void ShowTip(const std::string& titleStr, const Payload& objs) = 0;
    virtual void ShowNoDiamondTip() = 0;
    virtual void ShowNoCashTip() = 0;

    static std::unique_ptr<IMsgTipSeam> MakeNull();
};
