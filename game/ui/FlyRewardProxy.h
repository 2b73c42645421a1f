#pragma once
// The flying reward: an object that drifts in when the boost manager calls for one, swings
// from side to side, and either is tapped (the offer window opens) or flies away after 30 s.
// Its host constructs it with the UI object and runs OnOpen, OnClose and Update.
//
// Positions are in hover units (x -4..4, y -4..2), placed on the object's parent at
// kUnitScale canvas units each; the depth coordinate is kept for the path's shape only.
#include <glm/glm.hpp>

#include <functional>
#include <vector>

#include "core/SendValue.h"
#include "core/SubscriptionSet.h"
#include "engine/scene/GameObject.h"
#include "ui/RewardWindowRules.h"

namespace eng::ui {
class Button;
}

class FlyRewardProxy {
  public:
    static constexpr float kShowTime = 30.0f;
    static constexpr float kArriveTime = 2.0f;
    static constexpr float kHoverTime = 4.0f;
    static constexpr float kRepeatTime = 7.0f;
    static constexpr float kLeaveTime = 2.0f;
    static constexpr float kDepth = 102.0f;
    static constexpr float kUnitScale = 120.0f;

    explicit FlyRewardProxy(eng::GameObject* ui);
    ~FlyRewardProxy();
    FlyRewardProxy(const FlyRewardProxy&) = delete;
    FlyRewardProxy& operator=(const FlyRewardProxy&) = delete;

    void OnOpen();
    void OnClose();
    void Update(float dt);

    // The move path from s to e with n points; rnd(lo, hi) draws the wobble.
    static std::vector<glm::vec3> MovePath(glm::vec3 s, glm::vec3 e, int n,
                                           const std::function<float(float, float)>& rnd);

    void OnShowFlyReward(const Payload&);

    eng::GameObject* gameObject = nullptr;
    eng::ui::Button* button = nullptr;
    std::vector<eng::GameObject*> rewardModelList;
    std::vector<glm::vec3> posList;
    glm::vec3 spawnPos{4.0f, 0.0f, kDepth};
    glm::vec3 repePos{2.0f, 3.0f, kDepth};
    glm::vec3 offsetPos{0.0f, -1.0f, 0.0f};
    float dir = 1.0f;
    float startTime = 0.0f;
    bool isRecycle = false;
    double reward = 0.0;
    FlyRewardType curRewardType = FlyRewardType::Coin;
    glm::vec3 position{0.0f};  // current, in hover units

  private:
    struct Move {
        std::vector<glm::vec3> points;
        float duration = 0.0f;
        float t = 0.0f;
        std::function<void()> onArrive;
    };
    void Show();
    void PickHoverPoint();
    void Hover();
    void Leave();
    void Hide();
    void Tap();
    void StopMoves();
    void Place(glm::vec3 p);
    void StartMove(std::vector<glm::vec3> points, float duration, std::function<void()> onArrive);

    float m_now = 0.0f;
    Move m_move;
    bool m_moving = false;
    float m_repeat = -1.0f;  // seconds to the next swing; below 0 while none is due
    bool m_wired = false;
    int m_listener = 0;
    SubscriptionSet m_msgs;
};
