#pragma once
// One figure of a couple (the bride or the groom): its own state, where it walks, when it
// counts as arrived, the clothes change and the admiring pose. Effects go through its body;
// the couple (Couple) owns it and is told of every arrival.
#include <glm/glm.hpp>

#include <memory>

#include "world/CustomerState.h"
#include "world/FaceType.h"
#include "world/journey/ArrivalTest.h"
#include "world/journey/FigureBody.h"
#include "world/journey/Spot.h"

class Couple;

class CustomerFigure {
  public:
    static constexpr float WaitTime = 3.0f;
    static constexpr float kSide = 0.4f;
    // Slack on top of the admiring clip before its event is given up on.
    static constexpr float kEventMargin = 1.0f;

    CustomerFigure(Couple& group, bool female, std::unique_ptr<FigureBody> body);

    void Spawn(const glm::vec3& position, const glm::vec3& exit, bool isVip);
    void ChangeState(CustomerState state, bool isForce);
    void OnUpdate(float dt);
    // The character clip's event at the end of the admiring pose.
    void AnimEvent();
    void ChangePose(int poseID);
    void ShowVoile(bool show);
    void ShowFace(FaceType type);
    // Arrived at the exit: hidden, handed back to the couple.
    void ClearDate();
    void Recycle();

    CustomerState state() const { return m_state; }
    bool isFemale() const { return m_female; }
    glm::vec3 Position() const;
    const glm::vec3& targetPos() const { return m_targetPos; }
    FigureBody* body() const { return m_body && m_body->Alive() ? m_body.get() : nullptr; }
    // +0.4 for the bride, -0.4 for the groom: side by side at desks, sofas and floors.
    float side() const { return m_female ? kSide : -kSide; }
    int selectDress() const { return m_selectDress; }
    int waitPlace() const { return m_waitPlace; }
    float curTime = 0.0f;
    float DressChangingSpeed = 1.0f;

  private:
    CustomerFigure& Partner() const;
    void SetTarget(const glm::vec3& p);
    void Go();
    void Stop();
    void ReleaseWaitPlace();
    void LeaveSeat();
    void FaceTowards(const glm::vec3& from, const glm::vec3& to);
    void Place(const Spot& spot, const glm::vec3& local);
    bool Arrived(float d) const;
    // The arrival step of the current walking state.
    void OnArrived();
    static float ArrivalDistance(CustomerState s);
    void ApplySpeed();

    Couple& m_group;
    bool m_female;
    std::unique_ptr<FigureBody> m_body;
    CustomerState m_state = CustomerState::Idle;
    glm::vec3 m_targetPos{0.0f};
    glm::vec3 m_reach{0.0f};  // where a walk to targetPos really ends
    glm::vec3 m_exit{0.0f};
    bool m_pendingGo = false;
    bool m_walking = false;
    bool m_repathed = false;
    ArrivalWatchdog m_watchdog;
    float m_admireLeft = 0.0f;
    float m_speedMul = 1.0f;
    int m_selectDress = -1;
    glm::vec3 m_standPos{0.0f};
    bool m_dressFemaleRoom = true;  // room of the wait place held
    int m_waitPlace = -1;
};
