#pragma once
// Turns a refused press into what the player sees: the busy window for builders or a message
// tip. One place, so every buy, build, rank-up, skip and unlock button reports alike.
#include "ui/PressResult.h"

class PressReport {
  public:
    static void Show(PressResult result);
};
