#pragma once
// No research model: no area has completed research.
#include "core/SeamSkipLog.h"
#include "economy/IResearchSeam.h"

class NullResearchSeam : public IResearchSeam {
  public:
    const AreaResearch* ResearchGroup(AreaType area, int factoryID) override;

  private:
    SeamSkipLog m_log{"ResearchSeam"};
};
