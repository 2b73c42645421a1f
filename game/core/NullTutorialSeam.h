/*
 * Tutorial null object whose battle start has no effect beyond a log entry.
 */
#pragma once
// No tutorial: never in it.
#include "core/ITutorialSeam.h"
#include "core/SeamSkipLog.h"

class NullTutorialSeam : public ITutorialSeam {
  public:
    bool InBaseTutorial() override;
    void StartBattle() override;

  private:
    SeamSkipLog m_log{"TutorialSeam"};
};
