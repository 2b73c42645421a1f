#pragma once
// The developer's look at the crowd: a label over every figure with its own step, its
// couple's step and how long it has stood still while a free place was waiting.
class ReceptionLogic;

class CrowdDebugView {
  public:
    // Labels follow the couples of the reception; off hides them all.
    static void Refresh(ReceptionLogic& reception, bool on);
};
