#pragma once
// The five photo poses, each used once before any repeats.
#include <vector>

class PoseCycle {
  public:
    PoseCycle() { Reset(); }
    void Reset();
    int Next();
    std::vector<int> waitUsePoseList;
    std::vector<int> UsedPoseList;
};
