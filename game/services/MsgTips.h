#pragma once
// Short messages for the player, the one way every buy or skip button reports missing cash or
// diamonds. They go to the tip window through IMsgTipSeam.
#include <string>

#include "core/SendValue.h"

class MsgTips {
  public:
    static void ShowTip(const std::string& titleStr, const Payload& objs = {});
    static void ShowNoDiamondTip();
    static void ShowNoCashTip();
};
