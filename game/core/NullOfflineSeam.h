/*
 * Declares a pause handler whose only effect is a log entry.
 */
#pragma once
#include "core/IOfflineSeam.h"
#include "core/SeamSkipLog.h"

class NullOfflineSeam : public IOfflineSeam {
  public:
    void OnPause(bool paused) override;

  private:
    SeamSkipLog m_log{"OfflineSeam"};
};
