#pragma once
// The first-run tutorial, as the core and the models ask it.
#include <memory>

class ITutorialSeam {
  public:
    virtual ~ITutorialSeam() = default;
    // TutorialMgr.InBaseTutorial: the first-run tutorial is in progress.
    virtual bool InBaseTutorial() = 0;
    // TutorialMgr.StartBattle: the game entered Main.
    virtual void StartBattle() = 0;

    static std::unique_ptr<ITutorialSeam> MakeNull();
};
