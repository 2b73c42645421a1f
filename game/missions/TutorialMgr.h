#pragma once
// Progress of the first-run tutorial: a step machine advanced by events from all over the
// game. Offered on the first launch only; the steps are not stored.
#include <string>

#include "core/SendValue.h"
#include "core/Singleton.h"
#include "core/SubscriptionSet.h"
#include "missions/BaseTutorialState.h"
#include "missions/TutorialType.h"

class TutorialMgr : public Singleton<TutorialMgr> {
  public:
    inline static const std::string TUTORIAL_ID_KEY = "TutorialID";
    inline static const std::string GAME_COUNT_KEY = "GameCount";

    void Init();
    void Clear() { ClearMsg(); }
    void InitMsg();
    void ClearMsg();

    void StartBattle() { CheckTutorial(); }
    void CheckTutorial();
    // Moves on when the current step is state.
    void NextBaseTutorial(BaseTutorialState state);
    bool InBaseTutorial() const { return CurTutorial == TutorialType::BaseTutorial; }

    int TutorialID() const { return m_tutorialID; }
    void SetTutorialID(int id);
    int GameCount() const { return m_gameCount; }
    void SetGameCount(int v);

    TutorialType CurTutorial = TutorialType::Null;
    BaseTutorialState baseTutorialState = BaseTutorialState::Welcome;

  private:
    void OnGoldChange(const Payload&);
    void SetStep(BaseTutorialState state);
    void LeaveStep(BaseTutorialState state);

    int m_tutorialID = 1;
    int m_gameCount = 0;
    SubscriptionSet m_msgs;  // the handlers InitMsg adds and ClearMsg ends
};
