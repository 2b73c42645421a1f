#pragma once
// Developer console actions on the studio: a couple now, every countdown done, every area
// open, the crowd's debug labels.
#include "core/Singleton.h"

class WorldCheats : public Singleton<WorldCheats> {
  public:
    // false when no shop is shown.
    bool SpawnCoupleNow();
    // Every build and rank-up countdown of the current shop ends now; the count finished.
    int FinishAllCountdowns();
    void UnlockEveryArea();
    void ToggleCrowdDebug() { crowdDebug = !crowdDebug; }
    // Per frame from the world view.
    void Update();

    bool crowdDebug = false;

  private:
    bool m_shown = false;
};
