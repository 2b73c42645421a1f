#pragma once
// No tip window: tips go to the log, so a headless run still shows them.
#include "services/IMsgTipSeam.h"

class NullMsgTipSeam : public IMsgTipSeam {
  public:
    void ShowTip(const std::string& titleStr, const Payload& objs) override;
    void ShowNoDiamondTip() override;
    void ShowNoCashTip() override;
};
