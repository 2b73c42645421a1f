#pragma once
// A photographer of the staff lounge: sits on its chair, walks to the first floor whose shot
// waits, starts it, and walks back (or straight on to the next waiting floor).
#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/BoundChild.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "world/floors/PhotographerState.h"
#include "world/journey/ArrivalTest.h"
#include "world/rooms/ViewRef.h"

class FloorView;
class RestRoomInfo;
class RestRoomView;
class PhotographerProxy : public eng::Component {
  public:
    // Seconds between two looks for a waiting floor.
    static constexpr float checkTime = 0.2f;
    // Arrival distances in world units on the ground plane; ArrivalTest doubles them for a slow
    // figure.
    static constexpr float kPhotoDistance = 0.1f;
    static constexpr float kChairDistance = 0.5f;
    static constexpr eng::BoundChild kChildren[] = {{"cameraman", "Animator"}};
    std::span<const eng::BoundChild> BoundChildren() const override { return kChildren; }

    void Init();
    void SetData(RestRoomView* room, eng::GameObject* chair);
    void Recycle();
    void OnUpdate(float dt);
    void ChangeState(PhotographerState state);

    PhotographerState state() const { return m_state; }
    FloorView* TargetFloor() const;
    // Goes up whenever the figure is set up or recycled, which tells one use of a pooled object
    // from the next.
    uint32_t generation() const { return m_generation; }
    glm::vec3 targetPos{0.0f};
    float curTime = 0.0f;

  private:
    void LookForWork(float dt);
    bool Arrived(float d, float dt);
    void Go();
    void PlaceAt(eng::GameObject* spot);
    void Reset();

    RestRoomView* roomView = nullptr;
    RestRoomInfo* roomInfo = nullptr;
    eng::Handle<eng::Animator> m_anim;
    eng::Handle<eng::NavAgent> m_agent;
    PhotographerState m_state = PhotographerState::Idle;
    // A handle rather than a pointer, so it is tested before use.
    eng::ObjectHandle chair;
    ViewRef<FloorView> targetFloor;
    ArrivalWatchdog m_watchdog;
    // True while a walk has been asked for but the agent has not accepted it.
    bool m_pendingGo = false;
    uint32_t m_generation = 1;
    bool m_inited = false;
};
