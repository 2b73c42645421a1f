#include "ui/FlyRewardProxy.h"

#include <algorithm>

#include "core/Send.h"
#include "core/ToolMgr.h"
#include "economy/FactoryMgr.h"
#include "engine/base/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "rewards/BoostMgr.h"
#include "ui/FlyRewardWindow.h"

FlyRewardProxy::FlyRewardProxy(eng::GameObject* ui) : gameObject(ui) {
    if (!gameObject) {
        eng::Log::Error("FlyRewardProxy: no object to fly");
        return;
    }
    eng::GameObject* b = gameObject->Find("Button");
    button = b ? b->GetComponent<eng::ui::Button>() : nullptr;
    if (!button) eng::Log::Warning("FlyRewardProxy: {} has no Button child", gameObject->name());
    if (eng::GameObject* looks = gameObject->Find("Button/fly"))
        rewardModelList = looks->children();
    posList = {{2.0f, 3.0f, kDepth}, {0.0f, 0.0f, kDepth}, {2.0f, -3.0f, kDepth}};
    // Every point gets the same shift, because PickHoverPoint compares repePos with the list
    // exactly. Both repePos and the first entry go from (2, 3) to (2, 2).
    spawnPos += offsetPos;
    repePos += offsetPos;
    for (glm::vec3& p : posList)
        p += offsetPos;
    gameObject->SetActive(false);
}

// The button listener and the message subscription refer to this object, so they must go before it
// does.
FlyRewardProxy::~FlyRewardProxy() {
    OnClose();
}

void FlyRewardProxy::OnOpen() {
    if (!gameObject) return;
    gameObject->SetActive(false);
    if (button && !m_wired) {
        m_listener = button->AddListener([this] { Tap(); });
        m_wired = true;
    }
    m_msgs.Add<&FlyRewardProxy::OnShowFlyReward>(SendType::ShowFlyReward, this);
}

void FlyRewardProxy::OnClose() {
    if (gameObject) gameObject->SetActive(false);
    StopMoves();
    if (button && m_wired) button->RemoveListener(m_listener);
    m_wired = false;
    m_msgs.Clear();
}

// Middle points advance x by 1/n of the distance and stay near the start's height, with the wobble
// going up on odd points and down on even ones. For n 5 from x 0 to 5 they lie at 1, 2 and 3; the
// last step covers the rest, the change of height included.
std::vector<glm::vec3> FlyRewardProxy::MovePath(glm::vec3 s, glm::vec3 e, int n,
                                                const std::function<float(float, float)>& rnd) {
    n = std::max(2, n);
    std::vector<glm::vec3> pts(static_cast<size_t>(n));
    pts[0] = {s.x, 1.2f * s.y, s.z};
    for (int i = 1; i <= n - 2; ++i) {
        const float r = (i % 2 == 1) ? rnd(0.05f, 0.15f) : rnd(-0.15f, -0.05f);
        pts[static_cast<size_t>(i)] = {pts[static_cast<size_t>(i - 1)].x + (e.x - s.x) / n,
                                       1.2f * s.y + r, kDepth};
    }
    pts[static_cast<size_t>(n - 1)] = e;
    return pts;
}

void FlyRewardProxy::OnShowFlyReward(const Payload&) {
    isRecycle = false;
    Show();
}

void FlyRewardProxy::Show() {
    if (!gameObject) return;
    PickHoverPoint();
    isRecycle = false;
    Place(spawnPos);
    startTime = m_now;
    dir = 1.0f;
    StartMove({spawnPos, repePos}, kArriveTime, [this] { Hover(); });
    // Seconds of what play earns, as every reward reckoned in income.
    const double income = FactoryMgr::Instance().RewardPerSecondIncome();
    if (income <= 0.0) {
        // Nothing to offer: the boost manager counts towards the next one instead of waiting
        // for a reward that can never show.
        Hide();
        return;
    }
    // Coin, speed boost or an income boost of a kind picked now; only cash while the speed
    // boost runs.
    const bool boostRuns = FactoryMgr::Instance().BoostOpen;
    const int pick = boostRuns ? 0 : ToolMgr::Range(0, 3);
    curRewardType = pick == 2   ? FlyRewardType::Double
                    : pick == 1 ? FlyRewardType::Boost
                                : FlyRewardType::Coin;
    const char* look = curRewardType == FlyRewardType::Coin ? "Bonus_3" : "Bonus_2";
    if (curRewardType == FlyRewardType::Coin) reward = income * RewardWindowRules::kFlyCoinSeconds;
    if (curRewardType == FlyRewardType::Double) reward = BoostMgr::Instance().PickFlyBoost();
    for (eng::GameObject* m : rewardModelList)
        m->SetActive(m->name() == look);
    gameObject->SetActive(true);
}

// Draws until the point differs from the current one, so two stops in a row are not the same. The
// limit of 64 tries ends the loop even when the list holds no other point.
void FlyRewardProxy::PickHoverPoint() {
    if (posList.empty()) return;
    glm::vec3 p = repePos;
    for (int tries = 0; tries < 64 && p == repePos; ++tries)
        p = posList[static_cast<size_t>(ToolMgr::Range(0, static_cast<int>(posList.size())))];
    repePos = p;
}

// dir flips on each swing and mirrors x: on the first swing after Show it is -1, so (2, 2) becomes
// (-2, 2). The swing takes 4 s and the next is due after 7, which leaves about 3 s of rest.
void FlyRewardProxy::Hover() {
    PickHoverPoint();
    dir = -dir;
    const glm::vec3 end{repePos.x * dir, repePos.y, repePos.z};
    StartMove(MovePath(position, end, 5, [](float lo, float hi) { return ToolMgr::Range(lo, hi); }),
              kHoverTime, nullptr);
    m_repeat = kRepeatTime;
}

// Exits on the side of the last swing, at x 4 or -4. StopMoves clears the repeat timer first;
// otherwise a due swing would replace the exit move and its Hide.
void FlyRewardProxy::Leave() {
    isRecycle = true;
    StopMoves();
    const glm::vec3 end{spawnPos.x * dir, spawnPos.y, spawnPos.z};
    StartMove(MovePath(position, end, 5, [](float lo, float hi) { return ToolMgr::Range(lo, hi); }),
              kLeaveTime, [this] { Hide(); });
}

void FlyRewardProxy::Hide() {
    Send::SendMsg(SendType::HideFlyReward);
    StopMoves();
    if (gameObject) gameObject->SetActive(false);
}

void FlyRewardProxy::Tap() {
    // Copied before Hide, whose message can run other code.
    const FlyRewardType type = curRewardType;
    const double amount = reward;
    Hide();
    FlyRewardWindow::OpenWindow(type, amount);
}

// The dropped move does not run its arrival callback.
void FlyRewardProxy::StopMoves() {
    m_moving = false;
    m_move = Move{};
    m_repeat = -1.0f;
}

// The depth stays in position but not on the object; x 4 lands at 480 canvas units.
void FlyRewardProxy::Place(glm::vec3 p) {
    position = p;
    if (gameObject) gameObject->SetLocalPosition({p.x * kUnitScale, p.y * kUnitScale, 0.0f});
}

void FlyRewardProxy::StartMove(std::vector<glm::vec3> points, float duration,
                               std::function<void()> onArrive) {
    m_move = Move{std::move(points), duration, 0.0f, std::move(onArrive)};
    m_moving = true;
}

void FlyRewardProxy::Update(float dt) {
    if (!gameObject) return;
    m_now += dt;
    if (m_moving) {
        m_move.t = std::min(m_move.duration, m_move.t + dt);
        const float k = m_move.duration > 0.0f ? m_move.t / m_move.duration : 1.0f;
        Place(eng::tw::PathPoint(m_move.points, eng::EaseValue(eng::Ease::InOutQuad, k),
                                 eng::PathType::CatmullRom));
        if (m_move.t >= m_move.duration) {
            // The move is ended and its callback taken out before the call: Hover starts a new
            // move from inside it, which overwrites m_move and would destroy the function while it
            // runs.
            m_moving = false;
            auto arrive = std::move(m_move.onArrive);
            m_move.onArrive = nullptr;
            if (arrive) arrive();
        }
    }
    if (m_repeat >= 0.0f) {
        m_repeat -= dt;
        if (m_repeat < 0.0f) Hover();
    }
    // Read after the move step, which may just have hidden the object.
    const bool shown = gameObject->activeSelf();
    // The boost manager still wants one on screen (a hidden one after an interruption).
    if (!shown && BoostMgr::Instance().IsShowFly() && !m_moving && m_repeat < 0.0f) {
        Show();
        return;
    }
    // The 30 s count from Show, arrival included; isRecycle keeps Leave from restarting each
    // frame.
    if (shown && !isRecycle && m_now - startTime >= kShowTime) Leave();
}
