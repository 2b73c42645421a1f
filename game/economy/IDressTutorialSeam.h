#pragma once
// The tutorial steps that wait for a dress to be bought.
#include <memory>

class IDressTutorialSeam {
  public:
    virtual ~IDressTutorialSeam() = default;
    // A dress line was bought during the tutorial: the step waiting for it moves on.
    virtual void DressBought() = 0;

    static std::unique_ptr<IDressTutorialSeam> MakeNull();
};
