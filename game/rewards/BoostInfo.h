#pragma once
// Boosts of one table row held in the backpack.
#include <string>

#include "refdata/RefBoost.h"

class BoostInfo {
  public:
    inline static const std::string BACKPACK_KEY = "BoostBackpack_";

    explicit BoostInfo(const RefBoost& row);

    // Takes count boosts out of the backpack and starts or extends their kind's timer.
    void Use(int count);
    void Add(bool showTip);

    int BoostBackpack() const { return m_backpack; }
    void SetBoostBackpack(int v);

    RefBoost refBoost;
    int index = 0;

  private:
    int m_backpack = 0;
};
