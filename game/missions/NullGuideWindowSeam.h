/*
 * Declares a guide window seam with no window behind it, so tutorial code can call it without
 * testing for one.
 */
#pragma once
#include "core/SeamSkipLog.h"
#include "missions/IGuideWindowSeam.h"

class NullGuideWindowSeam : public IGuideWindowSeam {
  public:
    void NextHint() override;
    void FocusTarget(bool isUI, glm::vec3 targetPos, float radius, bool needFinger,
                     glm::vec3 clientPos, float radius2) override;
    void CloseGuideWindow() override;

  private:
    SeamSkipLog m_log{"GuideWindowSeam"};
};
