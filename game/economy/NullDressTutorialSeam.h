/*
 * Declares the do-nothing dress tutorial seam with its own labelled skip log.
 */
#pragma once
#include "core/SeamSkipLog.h"
#include "economy/IDressTutorialSeam.h"

class NullDressTutorialSeam : public IDressTutorialSeam {
  public:
    void DressBought() override;

  private:
    SeamSkipLog m_log{"DressTutorialSeam"};
};
