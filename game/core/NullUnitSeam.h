#pragma once
// No units table: amounts above 1000 show without a unit.
#include "core/IUnitSeam.h"
#include "core/SeamSkipLog.h"

class NullUnitSeam : public IUnitSeam {
  public:
    int UnitCount() override;
    std::string UnitPart(int key) override;

  private:
    SeamSkipLog m_log{"UnitSeam"};
};
