#pragma once
// The spin wheel's segments and the weighted draw.
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "rewards/SpinInfo.h"

class SpinMgr : public Singleton<SpinMgr> {
  public:
    void Init();
    void Clear() {}

    // Index of the drawn row; 0 when nothing can be drawn.
    int GetSpinIndex() const;
    // The row a draw of r (1..totalProbability) lands on.
    int GetSpinIndexFor(int r) const;
    SpinInfo* GetSpinInfo(int index);

    std::vector<std::unique_ptr<SpinInfo>> infoList;
    int totalProbability = 0;
};
