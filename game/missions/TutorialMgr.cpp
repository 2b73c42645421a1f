#include "missions/TutorialMgr.h"

#include <limits>

#include "core/LocalSave.h"
#include "core/Seam.h"
#include "core/Send.h"
#include "core/ToolMgr.h"
#include "engine/base/Log.h"
#include "missions/IGuideWindowSeam.h"
#include "missions/ITutorialCameraSeam.h"
#include "services/MyAdManager.h"

void TutorialMgr::Init() {
    m_tutorialID = LocalSave::GetInt(TUTORIAL_ID_KEY, 1);
    // Past the last tutorial there is only "none left"; anything else stored is no tutorial.
    constexpr int kAfterLast = static_cast<int>(TutorialType::ClickVip) + 1;
    // ClickVip is 2, so kAfterLast is 3: a stored 7 or -1 becomes 3 and is written back, while 0
    // to 3 are kept.
    if (m_tutorialID < 0 || m_tutorialID > kAfterLast) {
        eng::Log::Warning("stored tutorial id {} is out of 0..{}, using {}", m_tutorialID,
                          kAfterLast, kAfterLast);
        m_tutorialID = kAfterLast;
        LocalSave::SetInt(TUTORIAL_ID_KEY, m_tutorialID);
    }
    // The id 3 has no named TutorialType; the cast keeps the number, and InBaseTutorial is false
    // for it.
    CurTutorial = static_cast<TutorialType>(m_tutorialID);
    const int count = LocalSave::GetInt(GAME_COUNT_KEY, 0);
    if (count < 0) eng::Log::Warning("stored game count {} is negative, counting from 0", count);
    // Saturates: a count at its top stays there.
    SetGameCount(count < 0 ? 1 : count < std::numeric_limits<int>::max() ? count + 1 : count);
    // A later launch with the tutorial unfinished does not offer it again.
    if (m_tutorialID == 1 && m_gameCount > 1) SetTutorialID(2);
    InitMsg();
}

void TutorialMgr::InitMsg() {
    m_msgs.Add<&TutorialMgr::OnGoldChange>(SendType::GoldChange, this);
}

void TutorialMgr::ClearMsg() {
    m_msgs.Clear();
}

// The guard matters: with id 1, CheckTutorial would put the player back at Welcome on each gold
// change, including the one LeaveStep sends.
void TutorialMgr::OnGoldChange(const Payload&) {
    if (!InBaseTutorial()) CheckTutorial();
}

// An unchanged id returns early, so nothing is saved and no TutorialChange is sent.
void TutorialMgr::SetTutorialID(int id) {
    if (id == m_tutorialID) return;
    m_tutorialID = id;
    CurTutorial = static_cast<TutorialType>(id);
    LocalSave::SetInt(TUTORIAL_ID_KEY, id);
    Send::SendMsg(SendType::TutorialChange);
}

void TutorialMgr::SetGameCount(int v) {
    m_gameCount = v;
    LocalSave::SetInt(GAME_COUNT_KEY, v);
}

void TutorialMgr::SetStep(BaseTutorialState state) {
    baseTutorialState = state;
    Send::SendMsg(SendType::BaseTutorialStateChange);
}

void TutorialMgr::CheckTutorial() {
    if (m_tutorialID == 1) {
        SetStep(BaseTutorialState::Welcome);  // Welcome has no actions of its own
    } else {
        // Set directly instead of through SetStep, so listeners get no BaseTutorialStateChange
        // from here.
        baseTutorialState = BaseTutorialState::None;
    }
}

void TutorialMgr::NextBaseTutorial(BaseTutorialState state) {
    if (state != baseTutorialState || state == BaseTutorialState::None) return;
    eng::Log::Info("Tutorial step {} done", EnumName(state));
    LeaveStep(state);
    // After the last step the tutorial is over: listeners hear None, not a step past the end.
    const bool last = state == BaseTutorialState::FastToTask;
    SetStep(last ? BaseTutorialState::None
                 : static_cast<BaseTutorialState>(static_cast<int>(state) + 1));
    if (last) {
        SetTutorialID(static_cast<int>(CurTutorial) + 1);
        CheckTutorial();
        Seam<IGuideWindowSeam>::Get().CloseGuideWindow();
        MyAdManager::Instance().StartGuideGrace();
    }
}

void TutorialMgr::LeaveStep(BaseTutorialState state) {
    auto& guide = Seam<IGuideWindowSeam>::Get();
    auto& camera = Seam<ITutorialCameraSeam>::Get();
    switch (state) {
        case BaseTutorialState::WaitCustomer:
            guide.NextHint();
            break;
        case BaseTutorialState::UnlockWedding:
            guide.ClearFocus(false);
            camera.LookAtTarget(std::nullopt, 15.0f);
            // Two nested delays: the camera goes to the marker after 0.8 and the spotlight follows
            // 0.5 later. The seams are fetched again inside the callbacks instead of capturing the
            // references above.
            ToolMgr::DelayCallBack(
                [] {
                    auto& cam = Seam<ITutorialCameraSeam>::Get();
                    const auto marker = cam.TargetPosition(TutorialTarget::SuitUnlockMarker);
                    cam.LookAtTarget(marker, 15.0f);
                    ToolMgr::DelayCallBack(
                        [marker] {
                            // The marker may not have been found; then no spotlight is set.
                            if (marker) Seam<IGuideWindowSeam>::Get().Focus(false, *marker, 150.0f);
                        },
                        0.5f);
                },
                0.8f);
            break;
        case BaseTutorialState::UnlockSuit:
            guide.ClearFocus(false);
            camera.LookAtTarget(std::nullopt, 15.0f);
            ToolMgr::DelayCallBack(
                [] {
                    auto& cam = Seam<ITutorialCameraSeam>::Get();
                    const auto floor = cam.TargetPosition(TutorialTarget::PhotoFloor0);
                    cam.LookAtTarget(floor, 0.0f);
                    // The hint advances together with the camera move, ahead of the spotlight.
                    Seam<IGuideWindowSeam>::Get().NextHint();
                    ToolMgr::DelayCallBack(
                        [floor] {
                            if (floor) Seam<IGuideWindowSeam>::Get().Focus(false, *floor, 270.0f);
                        },
                        0.5f);
                },
                0.8f);
            break;
        case BaseTutorialState::LookMale:
            camera.LookAtTarget(camera.TargetPosition(TutorialTarget::PhotoFloor0), 10.0f);
            guide.NextHint();
            break;
        case BaseTutorialState::TakePhoto:
        case BaseTutorialState::CompleteTask:
            guide.ClearFocus(true);
            guide.NextHint();
            break;
        default:
            break;
    }
    // The HUD redraws what the tutorial hides or shows.
    Send::SendMsg(SendType::GoldChange);
}
