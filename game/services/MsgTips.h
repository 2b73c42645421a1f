#pragma once
// Short messages for the player (the message tip window plugs in). Until a window is there,
// tips go to the log so a headless run still shows them.
#include <functional>
#include <string>

#include "core/SendValue.h"
#include "core/Singleton.h"

class MsgTips : public Singleton<MsgTips> {
  public:
    // titleStr is a language key, formatted with objs by the window.
    std::function<void(const std::string& titleStr, const Payload& objs)> showTip;
    std::function<void()> showNoDiamondTip;
    std::function<void()> showNoCashTip;

    static void ShowTip(const std::string& titleStr, const Payload& objs = {});
    static void ShowNoDiamondTip();
    static void ShowNoCashTip();
};
